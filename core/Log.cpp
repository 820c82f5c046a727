#include "Log.h"

namespace varelo {

// Warnings would be on by default; the program only ever logs below them, so nothing is written
// unless the user asks for it.
Q_LOGGING_CATEGORY(lcFiles, "varelo.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlan, "varelo.plan", QtWarningMsg)

} // namespace varelo
