#pragma once

#include "GreatCircle.h"

#include <QString>
#include <optional>
#include <vector>

namespace varelo {

/// What a chart asks of the altitude at a waypoint.
enum class AltitudeKind {
    None,
    At,        // exactly the one altitude
    AtOrAbove, // not lower than the lower altitude
    AtOrBelow, // not higher than the upper altitude
    Between,   // from the lower to the upper altitude
};

struct AltitudeRestriction
{
    AltitudeKind kind = AltitudeKind::None;
    double lowerFt = 0; // At, AtOrAbove, Between; At holds the same altitude in both
    double upperFt = 0; // At, AtOrBelow, Between

    static AltitudeRestriction at(double altitudeFt)
    {
        return {AltitudeKind::At, altitudeFt, altitudeFt};
    }
    static AltitudeRestriction atOrAbove(double altitudeFt)
    {
        return {AltitudeKind::AtOrAbove, altitudeFt, 0};
    }
    static AltitudeRestriction atOrBelow(double altitudeFt)
    {
        return {AltitudeKind::AtOrBelow, 0, altitudeFt};
    }
    static AltitudeRestriction between(double lowerFt, double upperFt)
    {
        return {AltitudeKind::Between, lowerFt, upperFt};
    }

    bool hasFloor() const;
    bool hasCeiling() const;
    bool operator==(const AltitudeRestriction&) const = default;
};

/// One point of the route. A leg's length comes from the distance typed at its start or, where
/// none is typed, from the great circle between the two ends' positions.
struct Waypoint
{
    QString name;
    std::optional<GeoPoint> position;
    std::optional<double> distanceToNextNm;
    AltitudeRestriction altitude;
    std::optional<double> speedLimitKt; // at or below, from this waypoint to the runway

    bool operator==(const Waypoint&) const = default;
};

/// The approach at the end of the route: a final path from the threshold up to the final
/// approach fix, flown at the approach speed after a level slow-down to it.
struct Approach
{
    double crossingHeightFt = 50; // above the threshold
    double pathAngleDeg = 3.0;
    double speedKt = 140; // indicated
    bool operator==(const Approach&) const = default;
};

/// An arrival from the cruise to the runway: the waypoints in the order flown, the runway's
/// threshold last (its elevation the runway's).
struct Route
{
    double cruiseAltitudeFt = 0;
    std::vector<Waypoint> waypoints; // at least one before the runway
    double thresholdElevationFt = 0;
    Approach approach;

    const Waypoint& runway() const { return waypoints.back(); }
    bool operator==(const Route&) const = default;
};

/// The longest final a route is given: farther out, the final approach fix is put on the last
/// leg at this distance, as a route without an approach ends at the airport itself.
inline constexpr double LongestFinalNm = 15;

/// The values a route accepts (the file, the readers and the ui refuse others alike).
struct RouteLimits
{
    static constexpr double LowestAltitudeFt = -2000;
    static constexpr double HighestAltitudeFt = 60000;
    static constexpr double LowestElevationFt = -1500;
    static constexpr double HighestElevationFt = 15000;
    static constexpr double LowestSpeedKt = 60;
    static constexpr double HighestSpeedKt = 450;
    static constexpr double LongestLegNm = 5000;
    static constexpr double HighestCrossingFt = 200;
    static constexpr double FlattestFinalDeg = 2.0;
    static constexpr double SteepestFinalDeg = 7.0;
    static constexpr int MostWaypoints = 1000;
    static constexpr int LongestName = 40;
};

/// Where the route's legs are: each waypoint's distance to the runway and the course of the
/// leg that leaves it.
struct RouteGeometry
{
    std::vector<double> toRunwayNm;                  // per waypoint; 0 for the runway
    std::vector<double> legNm;                       // per waypoint: to the next; 0 for the runway
    std::vector<std::optional<double>> legCourseDeg; // where both ends have positions
    double lengthNm() const { return toRunwayNm.empty() ? 0 : toRunwayNm.front(); }
};

RouteGeometry routeGeometry(const Route& route);

/// What makes a route unusable: the waypoint it concerns (none for the route as a whole) and
/// the reason in plain words ("no distance to the next and no position").
struct RouteFault
{
    std::optional<std::size_t> waypoint;
    QString reason;
};

/// The first fault of the route, none for a usable one.
std::optional<RouteFault> routeFault(const Route& route);

/// The fault in one line, naming the waypoint: "ROBOS: no distance to the next and no position".
QString faultText(const Route& route, const RouteFault& fault);

/// Untrusted text as a message quotes it: white space made single spaces, and cut to its first
/// 40 characters and "..." where longer, so that a message stays one short line.
QString textForMessage(const QString& text);

/// A route read from a file or a simulator, or why not.
struct RouteRead
{
    std::optional<Route> route;
    QString error; // one line; empty when read
};

} // namespace varelo
