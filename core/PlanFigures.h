#pragma once

#include <QChar>
#include <QString>

namespace varelo {

/// How the planner writes its figures, so that each can be trusted at a glance: every figure in
/// fixed decimals, never an exponent, never "-0", and no thousands separator anywhere, as a
/// separator that is also the other locale's decimal point ("2.050" for 2,050 where the comma is
/// the decimal separator) reads as another number, which is why typed figures refuse it too.
/// A figure with no value (not finite) is "no figure".

/// A distance in nautical miles to a tenth: "25.4", "100.7" (0.1 nm is 600 ft, finer than any
/// pilot flies a descent).
QString DistanceText(double distanceNm, QChar decimalSeparator);

/// The distance as DistanceText shows it.
double ShownDistance(double distanceNm);

/// The change from `baseNm` to `distanceNm` as the difference of the two figures as shown, signed
/// with one decimal: "+6.4", "-4.2"; "0.0" where the figures are the same.
QString DistanceChangeText(double distanceNm, double baseNm, QChar decimalSeparator);

/// Minutes and seconds, "16:35", also beyond an hour ("75:00").
QString TimeText(double minutes);

/// Whole feet, "10000".
QString FeetText(double feet, QChar decimalSeparator);

/// A vertical speed to 10 fpm, "2050": finer than a pilot sets or reads.
QString RateText(double rateFpm, QChar decimalSeparator);

/// The rate as RateText shows it.
double ShownRate(double rateFpm);

/// Whole knots, "280".
QString SpeedText(double knots, QChar decimalSeparator);

/// Degrees to a tenth, "3.0".
QString AngleText(double degrees, QChar decimalSeparator);

/// A Mach number to a hundredth, "0.78".
QString MachText(double mach, QChar decimalSeparator);

} // namespace varelo
