#pragma once
#include <QString>

// "Decimaalteken: ','" for the regional settings in effect.
QString decimaaltekenregel();
