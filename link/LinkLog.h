#pragma once

#include <QLoggingCategory>

// The link's log: connects, disconnects, subscriptions and what it refuses. Off by default;
// QT_LOGGING_RULES="varelo.link.debug=true" (or "varelo.*=true") turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcLink)
