#pragma once

#include "DescentRule.h"

#include <QString>
#include <optional>
#include <vector>

namespace varelo {

/// The wind at one altitude of a winds-aloft table.
struct WindLevel
{
    double AltitudeFt = 0;
    double FromDeg = 0; // true, where the wind blows from
    double SpeedKt = 0;
};

/// A level slow-down takes 1 nm for every 10 kt of indicated air speed lost: the one rule of
/// thumb for every slow-down planned, at the speed limit's altitude, before a route's speed
/// restriction and before its final approach fix.
inline constexpr double KnotsLostPerNm = 10;

/// How the aircraft is flown on the way down, and the air it flies through.
struct FlightConditions
{
    double CourseDeg = 0;
    double IasKt = 0;           // the descent speed
    std::optional<double> Mach; // flown from the top until the descent speed is reached
    double SpeedLimitKt = 250;  // flown below the limit altitude where the descent speed is higher
    double SpeedLimitAltitudeFt = 10000;
    double IsaDeviationC = 0;
    std::vector<WindLevel> Winds; // by altitude, lowest first; at least one level
};

/// The indicated air speed flown at the altitude: the descent speed, or the limit below its
/// altitude.
double ScheduledIasKt(const FlightConditions& c, double altitudeFt);

/// The true air speed of an indicated air speed, held back by the descent Mach where one is set.
double TasAtIasKt(const FlightConditions& c, double iasKt, double altitudeFt);

/// The indicated (calibrated) air speed the aircraft has at the altitude: the schedule's, or less
/// where the descent Mach holds it back.
double casFlownKt(const FlightConditions& c, double altitudeFt);

/// The speed a slow-down at the limit altitude starts from: the descent speed, or the lower one
/// the descent Mach gives there when the Mach governs down to the limit altitude.
double slowDownFromKt(const FlightConditions& c);

/// Where the descent Mach and the descent speed give the same true air speed, when a Mach is set:
/// above it the Mach is flown, below it the indicated air speed.
std::optional<double> crossoverFt(const FlightConditions& c);

/// The true air speed of the schedule at the altitude.
double TasKt(const FlightConditions& c, double altitudeFt);

/// The table's wind at the altitude: north and east components interpolated between levels,
/// the nearest level's wind beyond the ends.
WindLevel WindAt(const std::vector<WindLevel>& winds, double altitudeFt);

/// The wind triangle; zero or less, or NaN, where the wind leaves no ground speed.
double GroundSpeedKt(double courseDeg, double tasKt, const WindLevel& wind);

/// A wind as where it blows to: its north and east components in knots.
struct WindVector
{
    double northKt = 0;
    double eastKt = 0;
};

/// A course as its unit vector, north and east.
struct CourseVector
{
    double north = 1;
    double east = 0;
};
CourseVector courseVector(double courseDeg);

/// The winds aloft as components, made once for the many look-ups of a flight along legs:
/// interpolated between the levels as WindAt does.
class WindField
{
public:
    explicit WindField(const std::vector<WindLevel>& winds);
    WindVector at(double altitudeFt) const;

private:
    std::vector<WindLevel> m_levels;
    std::vector<WindVector> m_vectors;
};

/// The wind triangle with the wind as components, the same rule as GroundSpeedKt.
double GroundSpeedKt(const CourseVector& course, double tasKt, const WindVector& wind);

/// The wind with a component along the course added: positive from behind, negative ahead.
WindLevel WithTailWind(const WindLevel& wind, double courseDeg, double tailWindKt);

/// Where the aircraft is on the way down, counted back from the fix.
struct PathPoint
{
    double AltitudeFt = 0;
    double DistanceNm = 0; // before the fix
    double MinutesToGo = 0;
    double TasKt = 0;
    double GsKt = 0;
    double casKt = 0;
    double rateFpm = 0; // the rule's rate there, on the way down
};

/// Why a descent could not be flown.
enum class FlightFailure {
    None,
    NoGroundSpeed, // the wind leaves no ground speed
    NoRate,        // the rule gives no descent rate
};

/// The descent by a rule (a rate, rates by phase or a path angle) through a speed schedule and
/// winds aloft.
struct FlownDescent
{
    FlightFailure failure = FlightFailure::None;
    double failureAtFt = 0; // where the failure shows
    DescentRule rule;
    std::vector<PathPoint> Path; // the fix first, the top of descent last; bends where the
                                 // ground speed changes; the slow-down as two points
    bool SlowsDown = false;
    PathPoint SlowDownStart; // at the limit altitude, still at the descent speed
    PathPoint SlowDownEnd;   // at the limit altitude, at the limit speed

    bool Flown() const { return failure == FlightFailure::None; }
    const PathPoint& Top() const { return Path.back(); }
    double SlowDownNm() const { return SlowDownStart.DistanceNm - SlowDownEnd.DistanceNm; }
};

/// Flies the descent from `startFt` down to `targetFt` by the rule (start above the target, rates
/// above zero): the distance is the integral of the ground speed over the time, that is of the
/// ground speed over the rate for every foot lost, plus a level slow-down of 1 nm per 10 kt at the
/// limit altitude where the descent passes it from a faster speed.
FlownDescent FlyDescent(const FlightConditions& c, double startFt, double targetFt,
                        const DescentRule& rule);

/// Why a descent was not flown, in words: "no positive ground speed at 12000 ft"; empty when it
/// was.
QString flightFailureText(FlightFailure failure, double atFt);

/// The point of a flown descent at an altitude between its ends; at the limit altitude, where
/// the slow-down begins.
PathPoint PointAt(const FlightConditions& c, const FlownDescent& d, double altitudeFt);

} // namespace varelo
