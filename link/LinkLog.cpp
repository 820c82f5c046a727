#include "LinkLog.h"

// Only warnings show unless the rules ask for more.
Q_LOGGING_CATEGORY(lcLink, "varelo.link", QtWarningMsg)
