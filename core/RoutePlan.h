#pragma once

#include "DescentRule.h"
#include "FlownDescent.h"
#include "PathRejoin.h"
#include "Route.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace varelo {

/// How the aircraft flies a stretch of the planned path.
enum class Stretch {
    Cruise,   // level at the cruise altitude, before the top of descent
    Descent,  // on the descent rule
    Steeper,  // steeper than the rule, to be at or above a restriction
    Level,    // held at a restriction's altitude until the path goes on down
    SlowDown, // level while slowing: at the speed limit's altitude, before a speed restriction
              // or before the final approach fix
    Final,    // the final approach path at the approach speed
};

/// A point of the planned path, counted back from the runway's threshold.
struct ProfilePoint
{
    double toRunwayNm = 0;
    double altitudeFt = 0;
    double minutesToGo = 0; // to the threshold
    double iasKt = 0;
    double tasKt = 0;
    double gsKt = 0;
    Stretch stretch = Stretch::Final; // how the stretch from the point before (nearer the
                                      // runway) to this one is flown
    double rateFpm = 0;               // the vertical speed on that stretch here; 0 level
};

/// Where a restriction stands in the plan.
enum class RestrictionState {
    None,    // the waypoint has no altitude restriction
    Met,     // within it, with room to spare
    Binding, // the path touches it: the restriction shapes the plan there
    Missed,  // the plan is outside it (see the plan's misses)
};

/// One row of the card: the plan as it passes a waypoint.
struct WaypointRow
{
    std::size_t waypoint = 0;
    double toRunwayNm = 0;
    double legNm = 0; // to the next waypoint
    double altitudeFt = 0;
    double iasKt = 0;
    double tasKt = 0;
    double gsKt = 0;
    double minutesToGo = 0;
    double rateFpm = 0; // the vertical speed flown on leaving it towards the runway; 0 level
    Stretch leaving = Stretch::Cruise;
    RestrictionState restriction = RestrictionState::None;
    std::optional<double> speedLimitKt; // the speed restriction in force from here on
};

enum class SlowDownReason { SpeedLimit, SpeedRestriction, Approach };

/// A level stretch where the aircraft slows down; it ends at `endNm`, nearer the runway.
struct SlowDown
{
    SlowDownReason reason = SlowDownReason::SpeedLimit;
    std::optional<std::size_t> waypoint; // the speed restriction's waypoint, or the final
                                         // approach fix's when it is one of the route's
    double startNm = 0;
    double endNm = 0;
    double altitudeFt = 0;
    double fromKt = 0;
    double toKt = 0;
};

/// The final approach: a straight path from the final approach fix down to the threshold.
struct FinalApproach
{
    std::optional<std::size_t> fixWaypoint; // none when the fix lies on the last leg
    double fixNm = 0;                       // the fix's distance to the threshold
    double fixAltitudeFt = 0;
    double thresholdAltitudeFt = 0; // the threshold's elevation and the crossing height
    double pathAngleDeg = 0;
    double speedKt = 0;
};

/// Where the descent starts: before which waypoint, and how far from the runway.
struct TopOfDescent
{
    double toRunwayNm = 0;
    double minutesToGo = 0;
    std::size_t beforeWaypoint = 0; // the first waypoint after it, which it lies before
    double beforeWaypointNm = 0;    // how far before that waypoint
    bool beforeRouteStart = false;  // before the route's first waypoint
};

enum class MissKind {
    BelowFloor, // the rule leaves the path below it: the plan descends steeper after it
    TooHigh,    // above it when the descent starts no earlier than a given point: the
                // route's first waypoint in a plan whose top of descent lies before it
    Conflict,   // it cannot be met together with the cruise or another restriction
    FinalPath,  // the final path passes the final approach fix outside it
};

/// A restriction the plan cannot meet on its rule, by how much, and what would meet it. The
/// runway's index stands for the final approach itself (the altitude at the start of the
/// slow-down before the final approach fix).
struct Miss
{
    MissKind kind = MissKind::BelowFloor;
    std::size_t waypoint = 0;
    double missedByFt = 0;                    // always positive
    std::optional<double> earlierStartNm;     // TooHigh: starting this much earlier, where the
                                              // planned path passes the given altitude
    std::optional<DescentRule> meetingRule;   // BelowFloor: after the waypoint; TooHigh: from
                                              // the given point
    std::optional<double> finalPathAngleDeg;  // FinalPath: the final path that meets it
    std::optional<std::size_t> conflictsWith; // Conflict: the waypoint whose restriction it
                                              // cannot be met with; none for the cruise
};

/// The descent along a route, planned back from the runway.
struct RoutePlan
{
    QString failure; // empty when planned: why there is no plan, in one line
    Route route;
    RouteGeometry geometry;
    FlightConditions conditions;
    DescentRule rule;
    std::vector<ProfilePoint> profile; // from the threshold out, the distance rising; on to
                                       // the top of descent or the first waypoint, whichever
                                       // is farther
    std::vector<WaypointRow> rows;     // one per waypoint, in the route's order
    std::vector<SlowDown> slowDowns;   // nearest the runway first
    FinalApproach final;
    TopOfDescent topOfDescent;
    std::vector<Miss> misses; // in the route's order

    bool planned() const { return failure.isEmpty(); }
};

/// Plans the descent along the route back from the threshold: up the final path to the final
/// approach fix (the last waypoint before the runway, or a point LongestFinalNm out on the last
/// leg when that waypoint is farther), a level slow-down to the approach speed before it
/// (KnotsLostPerNm, as at the speed limit), then on the rule (a rate, a rate above and another
/// below the limit altitude, or a path angle), leg by leg, up to the cruise, held at each
/// restriction's altitude where the rule would pass above it, steeper where it would pass below
/// one. Speeds follow the schedule and every speed restriction from its waypoint on, the
/// ground speed the winds aloft and each leg's own course (the conditions' course where a leg
/// has no positions). Never fails silently: a route or rule that gives no plan comes back with
/// the reason.
RoutePlan planRoute(const Route& route, const FlightConditions& conditions,
                    const DescentRule& rule);

/// The planned path's point at a distance to the threshold, between the profile's points;
/// beyond its far end, level at its last altitude.
ProfilePoint profileAt(const RoutePlan& plan, double toRunwayNm);

/// The restrictions a descent on the rule from the given point (distance to the threshold and
/// altitude) would pass above, each with how much earlier to start and what rule from there
/// meets it. The plan names these itself for its route's first waypoint when its top of descent
/// lies before it.
std::vector<Miss> missesFrom(const RoutePlan& plan, double toRunwayNm, double altitudeFt);

/// The route's planned path as the one rule that rejoins a plan sees it (rejoinPath, rateToGate
/// in PathRejoin.h): the profile from the runway out; as gates, the far ends of the stretches the
/// plan holds level (at a restriction's altitude, slowing down), and the approach's start as the
/// target (the threshold once past it); a constant rate flown down the legs with their courses,
/// the winds, the speed restrictions and the slow-downs, and held at the floors on the way. The
/// plan must be planned and outlive the path.
std::unique_ptr<VerticalPath> routePath(const RoutePlan& plan);

} // namespace varelo
