// Every object of the core linked without Qt Widgets or Qt Gui: a widget or a font that the
// core used would leave this program unlinked. It prints the window title of a program
// folder, which takes the start-up, the settings and the version of the core.
#include "app/Installatie.h"
#include "app/Opstart.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const Installatie inst = Installatie::lees(args.size() > 1 ? args[1] : QCoreApplication::applicationDirPath());
    const Opstart opstart(inst);
    QTextStream(stdout) << opstart.titel(opstart.voerUit()) << "\n";
    return 0;
}
