#pragma once

namespace varelo {

/// How the aircraft comes down: at a vertical speed the pilot holds, or on a path angle whose
/// vertical speed follows the ground speed (on 3 degrees about five times the ground speed).
enum class DescentBasis {
    Rate,
    Angle,
};

struct DescentRule
{
    DescentBasis basis = DescentBasis::Rate;
    double rateFpm = 0;        // with Rate
    double pathAngleDeg = 3.0; // with Angle
};

/// The vertical speed, in feet per minute, that the rule gives at a ground speed.
double rateFpmAt(const DescentRule& rule, double groundSpeedKt);

} // namespace varelo
