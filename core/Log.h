#pragma once

#include <QLoggingCategory>

namespace varelo {

/// The program's log, one category a subject, each off until QT_LOGGING_RULES turns it on:
/// QT_LOGGING_RULES="varelo.*=true" varelo 2>varelo.log
Q_DECLARE_LOGGING_CATEGORY(lcFiles) // "varelo.files": every file written, and what could not be
Q_DECLARE_LOGGING_CATEGORY(lcPlan)  // "varelo.plan": each plan made, the planner's settings kept

} // namespace varelo
