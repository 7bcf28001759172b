#pragma once
#include "common/Fout.h"

#include <QFileDevice>
#include <QString>

// A file of the tool's own that cannot be opened or read, described in Dutch with its path:
// not found, a folder, no permission, or otherwise unreadable. `reden` is what the file
// device reported, where there is one.
Fout bestandsfout(const QString& pad, QFileDevice::FileError reden = QFileDevice::UnspecifiedError);
