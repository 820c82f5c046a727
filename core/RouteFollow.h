#pragma once

#include "RoutePlan.h"

#include <functional>
#include <optional>

namespace varelo {

/// The aircraft as the simulator reports it: where it is, or how far it still has to go when
/// the route has no positions to place it by (the GPS's distance, for example).
struct AircraftOnRoute
{
    std::optional<GeoPoint> position;
    std::optional<double> toRunwayNm; // used where the position cannot place it on the route
    double altitudeFt = 0;
    double groundSpeedKt = 0; // zero or less when the simulator has not said
};

/// Where the aircraft stands against the route's plan.
enum class RouteStage {
    BeforeTop, // still before the top of descent
    OnPath,    // within PathBandFt of the path
    Above,
    Below,
    OnFinal,  // between the final approach fix and the threshold
    AtRunway, // at the threshold or past it
};

/// The next restriction ahead (or the final approach, as the runway's index), and whether the
/// aircraft makes it from here.
struct NextRestriction
{
    std::size_t waypoint = 0;
    double toWaypointNm = 0;
    double neededRateFpm = 0; // to be at or below its ceiling there; 0 when already
    bool belowFloor = false;  // already below the lowest altitude it allows
    bool willBeMet = true;    // on the path, or the rule's rate at the ground speed suffices
};

/// Where on the route a position lies.
struct RoutePlace
{
    bool placed = false; // false for a route without positions
    int leg = -1;        // from waypoint leg to leg + 1; -1 before the route's first waypoint
    double toRunwayNm = 0;
    double offTrackNm = 0;
};

struct RouteProgress
{
    bool located = false; // neither a position on a route with positions, nor a distance
    RoutePlace place;
    double toRunwayNm = 0;
    double toTopOfDescentNm = 0; // positive before it
    double pathAltitudeFt = 0;
    double abovePathFt = 0; // negative below
    RouteStage stage = RouteStage::BeforeTop;
    std::optional<NextRestriction> next;
    bool energyWarning = false; // too high to make the next restriction at a flyable rate
    double rejoinRateFpm = 0;   // the rate that rejoins the path; 0 to hold the altitude
};

/// The planner's rules the live view rests on, kept apart so that they are one rule with the
/// planner's: whether a rate can be flown at a ground speed, and the rate that rejoins the path
/// from where the aircraft is.
struct FollowRules
{
    std::function<bool(double rateFpm, double groundSpeedKt)> flyable;
    std::function<double(const RoutePlan& plan, double toRunwayNm, double altitudeFt,
                         double groundSpeedKt)>
        rejoinRateFpm;
};

/// Until the planner's own rules take their place: flyable as the late-descent answer judges
/// it (JudgeLateDescent), and the constant rate down to the path's altitude at the next
/// restriction (or the final approach) in the plan's time to get there.
FollowRules interimFollowRules();

/// Places a position on the route: on the leg it lies nearest to, the distance to the runway
/// along the legs. `hint` is the leg of the last place, tried first so that a route that doubles
/// back does not make the place jump, and so that an update looks at a few legs only.
RoutePlace placeOnRoute(const RoutePlan& plan, const GeoPoint& position, std::optional<int> hint);

/// Follows the plan from the aircraft's report; `hint` as for placeOnRoute.
RouteProgress followRoute(const RoutePlan& plan, const AircraftOnRoute& aircraft,
                          std::optional<int> hint, const FollowRules& rules);

} // namespace varelo
