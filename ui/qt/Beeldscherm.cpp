/*
 * Judges from environment variables whether a window can open, and turns Qt's fatal platform
 * plugin message into a hint on stderr. vangGeenBeeldscherm(true) installs bijQtMelding, which
 * holds non-fatal messages in opgehouden; vangGeenBeeldscherm(false) puts the earlier handler back
 * and replays them. The two calls belong as a pair around the making of the application object.
 */
#include "ui/qt/Beeldscherm.h"

#include <QList>
#include <QStringList>
#include <utility>
#include <cstdio>
#include <cstdlib>

namespace {

// Platforms that draw without a display server.
const char* const zonderScherm[] = {"offscreen", "minimal", "minimalegl", "linuxfb", "eglfs", "vnc", "vkkhrdisplay"};

QtMessageHandler vorigeAfhandeling = nullptr;

// Qt's messages while the application object is made: passed on once it stands, dropped
// when the hint replaces them.
struct Qtmelding {
    QtMsgType soort;
    // Only the pointer is kept, so the name must still exist at the replay.
    const char* categorie;
    QString tekst;
};
QList<Qtmelding> opgehouden;

void bijQtMelding(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    if (soort != QtFatalMsg) {
        opgehouden.append({soort, context.category, tekst});
        return;
    }
    if (tekst.contains(QLatin1String("platform plugin"))) {
        const QByteArray hint =
            geenBeeldschermMelding(QStringLiteral("er is geen verbinding met het beeldscherm")).toLocal8Bit();
        std::fwrite(hint.constData(), 1, size_t(hint.size()), stderr);
        // _Exit runs no exit handlers or static destructors and need not flush streams, so the
        // hint is flushed first.
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (vorigeAfhandeling) vorigeAfhandeling(soort, context, tekst);
}

} // namespace

bool beeldschermBeschikbaar() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true; // the desktop is always there
#else
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString gekozen = qEnvironmentVariable("QT_QPA_PLATFORM").trimmed();
    if (gekozen.isEmpty()) return x11 || wayland;
    // "naam:opties", several separated by ";" and tried in turn.
    for (const QString& p : gekozen.split(u';', Qt::SkipEmptyParts)) {
        // With "wayland;xcb:opt" and only DISPLAY set, the first entry fails and the second, cut
        // to "xcb", gives true.
        const QString naam = p.section(u':', 0, 0).trimmed();
        if (naam == QLatin1String("xcb") && x11) return true;
        // A prefix match, so "wayland-egl" counts too.
        if (naam.startsWith(QLatin1String("wayland")) && wayland) return true;
        for (const char* z : zonderScherm)
            if (naam == QLatin1String(z)) return true;
    }
    return false;
#endif
}

QString geenBeeldschermMelding(const QString& reden) {
    return QStringLiteral("Geen beeldscherm: het venster van artikelimport kan hier niet openen (%1).\n"
                          "Importeer zonder venster met: artikelimport --batch BESTAND [opties]\n"
                          "(zie artikelimport --help)\n")
        .arg(reden);
}

void vangGeenBeeldscherm(bool aan) {
    if (aan) {
        vorigeAfhandeling = qInstallMessageHandler(bijQtMelding);
        return;
    }
    // Restored before the replay, so a message raised meanwhile is not held again.
    qInstallMessageHandler(vorigeAfhandeling);
    // The exchange empties the list, so a later round does not repeat these messages.
    for (const Qtmelding& m : std::exchange(opgehouden, {}))
        if (vorigeAfhandeling) vorigeAfhandeling(m.soort, QMessageLogContext(nullptr, 0, nullptr, m.categorie), m.tekst);
}
