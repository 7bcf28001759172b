#pragma once
class QCoreApplication;

// Qt's own texts (the file dialog, the standard buttons) in Dutch, from Qt's translation
// files. The program's messages are its own and need none. False when no file was found.
bool laadQtVertaling(QCoreApplication& app);
