#pragma once
#include <QString>
#include <stdexcept>

// The error a failing step raises: a reading that does not fit, a field beyond the line,
// a database call that fails. Its text is what an operator may see after
// "Er is een fout opgetreden!", so it never carries a password or a connection string.
class Fout : public std::runtime_error {
public:
    // `gevonden`: the text that did not fit (a value that is no number, a text too long),
    // kept apart from the reason so that reasons stay few and can be totalled.
    explicit Fout(const QString& beschrijving, QString gevonden = {})
        : std::runtime_error(beschrijving.toStdString()), tekst_(beschrijving), gevonden_(std::move(gevonden)) {}
    const QString& beschrijving() const { return tekst_; }
    const QString& gevonden() const { return gevonden_; }

private:
    QString tekst_;
    QString gevonden_;
};

// A failure of the surroundings rather than of a line's data: the database cannot be
// written at all, the source file changed or cannot be read. It is never counted as a
// failing step: it ends the run.
class Omgevingsfout : public Fout {
public:
    using Fout::Fout;
};

// The operator asked to stop (Stop, closing the window, a signal in batch) while the database
// kept the tool waiting: the wait is given up. Not a failure: the run ends as a stop. It
// passes every step like an Omgevingsfout, so nothing counts it.
class Onderbreking : public Omgevingsfout {
public:
    Onderbreking() : Omgevingsfout(QStringLiteral("Onderbroken tijdens het wachten op de database")) {}
};
