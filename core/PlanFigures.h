#pragma once

#include <QChar>
#include <QString>

namespace varelo {

/// How the planner writes its figures, so that each can be trusted at a glance.

/// A distance in fixed decimals: two below 100, one from 100 up (decided after rounding, so
/// 99.996 is "100.0"), never an exponent, never "-0.00".
QString DistanceText(double distanceNm, QChar decimalSeparator);

/// The distance as DistanceText shows it.
double ShownDistance(double distanceNm);

/// The change from `baseNm` to `distanceNm` as the difference of the two figures as shown,
/// signed ("+6.35", "-4.24", "0.00"), with the finer of their decimals.
QString DistanceChangeText(double distanceNm, double baseNm, QChar decimalSeparator);

/// Minutes and seconds, "16:35", also beyond an hour ("75:00").
QString TimeText(double minutes);

/// Whole feet, "10000".
QString FeetText(double feet, QChar decimalSeparator);

/// What a late-descent rate means for the pilot.
enum class LateVerdict {
    WithinRate, // at or below the desired rate: no warning
    AboveRate,  // steeper than desired, but flyable
    NotFlyable, // steeper than 6 degrees or faster than 6,000 fpm
};

inline constexpr double SteepestFlyableDeg = 6;
inline constexpr double FastestFlyableFpm = 6000;
inline constexpr const char* NotFlyableText =
    "not flyable: start down now / ask for more track miles";

LateVerdict JudgeLateDescent(double neededFpm, double pathAngleDeg, double desiredFpm);

/// The altitude now against the planned path: "1200 ft above the planned path", "300 ft below
/// the planned path" or "On the planned path" within half a foot.
QString PathOffsetText(double aboveFt, QChar decimalSeparator);

} // namespace varelo
