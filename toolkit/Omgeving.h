#pragma once
#include <QString>
#include <optional>

// The toolkit's services besides the controls: the file-open dialog, message boxes,
// questions, repainting, letting pending events run, and ending the program.
namespace tk {

struct Bestandsdialoog {
    QString startmap;
    QString filter;      // empty: all files
    int filterindex = 0;
    QString bestandsnaam;
    int vlaggen = 0;     // 4: hide the read-only check box; a typed name need not exist
};

struct Dialooguitkomst {
    enum Soort { Gekozen, Geannuleerd, Fout } soort = Geannuleerd;
    QString pad;          // with Gekozen: the full path
    QString beschrijving; // with Fout: the system's description of the error
};

enum class Icoon { Geen, Informatie };

// The answer a question gives under Enter. Each question names its own: the one that
// stores nothing the operator did not expect.
enum class Antwoord { Ja, Nee };

class Omgeving {
public:
    virtual ~Omgeving() = default;
    virtual Dialooguitkomst toonBestandsdialoog(const Bestandsdialoog& d) = 0;
    // Modal: returns when the operator has closed it. The caption is the program's title.
    virtual void toonBericht(const QString& tekst, Icoon icoon) = 0;
    // A modal question with the buttons Ja and Nee, `standaard` under Enter; true for Ja.
    // Caption as toonBericht.
    virtual bool vraagJaNee(const QString& tekst, Antwoord standaard) = 0;
    // Asks for a line of text, the field holding `voorstel` at first; nothing when the
    // operator cancels.
    virtual std::optional<QString> vraagTekst(const QString& vraag, const QString& voorstel) = 0;
    // Shows every changed caption at once.
    virtual void herteken() = 0;
    // Lets pending window events run (Stop, typing, header clicks), then returns.
    virtual void verwerkGebeurtenissen() = 0;
    // Whether a stop was asked from outside the window (in batch: SIGINT or SIGTERM). Looked
    // at while the database keeps the tool waiting, also before a run has begun.
    virtual bool stopVanBuiten() const { return false; }
    // Ends the program: no further events run.
    virtual void beeindig() = 0;
    virtual bool beeindigd() const = 0;
    // The folder the file dialog starts in when "C:\" does not exist here.
    virtual QString thuismap() const;
};

} // namespace tk
