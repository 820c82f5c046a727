#pragma once

#include <optional>

namespace varelo {

inline constexpr double FeetPerNm = 6076.12;

/// How the aircraft comes down: at a vertical speed the pilot holds, or on a path angle whose
/// vertical speed follows the ground speed (on 3 degrees about five times the ground speed).
enum class DescentBasis {
    Rate,
    Angle,
};

struct DescentRule
{
    DescentBasis basis = DescentBasis::Rate;
    double rateFpm = 0; // with Rate: all the way down, or above the limit altitude
    /// With Rate, the rate below the speed limit's altitude where it differs: an idle descent
    /// comes down slower at the lower speed (a 737 at idle: about 2,100 fpm at 280 kt, 1,700 fpm
    /// at 250 kt).
    std::optional<double> rateBelowLimitFpm;
    double pathAngleDeg = 3.0; // with Angle

    bool operator==(const DescentRule&) const = default;
};

/// The vertical speed, in feet per minute, that the rule gives at a ground speed, below the speed
/// limit's altitude or above it.
double rateFpmAt(const DescentRule& rule, double groundSpeedKt, bool belowLimit = false);

/// The ground speed's feet per minute: a rate of this many fpm per knot is a path of 45 degrees.
inline constexpr double FpmPerKt = FeetPerNm / 60;

// Whether a descent can be flown: one rule for the plan and for every answer that asks for a
// rate. An airliner's descent is limited by its drag, that is by the angle it comes down at
// through the air (the rate against the true air speed), not by the rate alone. The 737's
// descent planning figures give the rates at idle and with the speedbrakes out: idle 2,100 /
// 1,700 / 1,400 fpm and speedbrakes 3,000 / 2,400 / 1,900 fpm at M.74-280 / 250 / 210 kt (Boeing
// 737 FCOM, Descent Planning, as quoted in the "B737 FCOM1 extract for VNAV",
// scribd.com/document/500237548). Taken at about FL200, 8,000 ft and 2,000 ft (true air speeds
// of about 380, 280 and 216 kt), idle is 3.1 to 3.7 degrees through the air, the speedbrakes 4.5
// to 5.0 degrees; steeper needs more drag than a clean airliner has. A rate beyond 6,000 fpm is
// an emergency descent (the aircraft at its maximum speed, speedbrakes out), never one to plan,
// however fast the aircraft flies.

/// The steepest flyable angle through the air: the speedbrakes' figures above.
inline constexpr double SteepestFlyableDeg = 5.0;
/// The fastest flyable rate, whatever the speed.
inline constexpr double FastestFlyableFpm = 6000;

/// The angle a rate comes down at through the air at a true air speed; 90 degrees where the rate
/// reaches or passes the air speed, or the air speed is not positive.
double airPathAngleDeg(double rateFpm, double tasKt);

/// True when the rate at the true air speed is within both limits above.
bool isFlyable(double rateFpm, double tasKt);

} // namespace varelo
