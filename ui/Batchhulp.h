#pragma once
#include <QString>

// The help text of the command line, grouped and wrapped at 80 columns.
QString batchHulp();

// The answer to --version.
QString versieregel();
