#pragma once

#include "PathRejoin.h"
#include "RoutePlan.h"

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
    /// The constant rate that is at its ceiling there, flown through the plan's speeds as the
    /// rule that rejoins the path flies it (rateToGate); 0 when already at or below it.
    double neededRateFpm = 0;
    bool belowFloor = false; // already below the lowest altitude it allows
    bool willBeMet = true;   // on the path, or the plan's rate at the ground speed suffices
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
    /// Too high to make the next restriction at a flyable rate (isFlyable at the slowest true
    /// air speed the plan flies on the way there).
    bool energyWarning = false;
    /// The one rule that rejoins a plan (PathRejoin.h) on the route's path: the plan's rate on
    /// the path, where the path is met below it, the rate that rejoins it above it.
    Rejoin rejoin;
};

/// Places a position on the route: on the leg it lies nearest to, the distance to the runway
/// along the legs. `hint` is the leg of the last place, tried first so that a route that doubles
/// back does not make the place jump, and so that an update looks at a few legs only.
RoutePlace placeOnRoute(const RoutePlan& plan, const GeoPoint& position, std::optional<int> hint);

/// Follows the plan from the aircraft's report; `hint` as for placeOnRoute.
RouteProgress followRoute(const RoutePlan& plan, const AircraftOnRoute& aircraft,
                          std::optional<int> hint);

} // namespace varelo
