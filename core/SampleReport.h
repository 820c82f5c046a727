#pragma once

#include <QChar>
#include <QString>

namespace varelo {

/// The example report the save help shows: three descents worked out by the calculator's own
/// computation and laid out by the report writer, so the example can never drift from a real
/// report.
QString SampleReport(QChar decimalSeparator);

} // namespace varelo
