#include "RouteFollow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace varelo {

namespace {

// A leg near the last one that passes this close is taken without looking at the others.
constexpr double NearLegNm = 2;
constexpr int LegsAround = 2;

struct LegPlace
{
    int leg = -1;
    double offTrackNm = std::numeric_limits<double>::infinity();
    double toRunwayNm = 0;
    bool pastEnd = false; // abeam the leg's end or beyond it
};

LegPlace placeOnLeg(const RoutePlan& plan, int leg, const GeoPoint& position)
{
    const std::vector<Waypoint>& w = plan.route.waypoints;
    const std::size_t i = std::size_t(leg);
    LegPlace place;
    if (!w[i].position || !w[i + 1].position)
        return place;
    const LegProjection p = projectOnLeg(*w[i].position, *w[i + 1].position, position);
    const double lengthNm = greatCircleNm(*w[i].position, *w[i + 1].position);
    // The leg's own length where one is typed: the place shares it as the great circle does.
    const double share = lengthNm > 0 ? p.alongNm / lengthNm : 1;
    place.leg = leg;
    place.offTrackNm = p.offTrackNm;
    place.toRunwayNm = plan.geometry.toRunwayNm[i + 1] + plan.geometry.legNm[i] * (1 - share);
    place.pastEnd = p.alongNm >= lengthNm;
    // Behind the route's first waypoint (not abeam it), the way to it is still to go.
    if (leg == 0 && p.alongNm == 0 && p.offTrackNm > std::fabs(p.crossTrackNm) + 1e-9) {
        place.leg = -1;
        place.toRunwayNm = plan.geometry.toRunwayNm[0] + p.offTrackNm;
    }
    return place;
}

LegPlace nearest(const RoutePlan& plan, int from, int to, const GeoPoint& position)
{
    LegPlace best;
    for (int leg = from; leg < to; ++leg) {
        const LegPlace place = placeOnLeg(plan, leg, position);
        if (place.offTrackNm < best.offTrackNm)
            best = place;
    }
    return best;
}

// The ceiling ahead nearest the aircraft, or the final approach's start.
std::optional<NextRestriction> nextRestriction(const RoutePlan& plan, double toRunwayNm)
{
    const std::size_t runway = plan.route.waypoints.size() - 1;
    for (std::size_t i = 0; i < runway; ++i) {
        const double atNm = plan.geometry.toRunwayNm[i];
        if (atNm < toRunwayNm && plan.route.waypoints[i].altitude.kind != AltitudeKind::None)
            return NextRestriction{i, toRunwayNm - atNm};
    }
    double approachNm = plan.final.fixNm;
    for (const SlowDown& s : plan.slowDowns) {
        if (s.reason == SlowDownReason::Approach)
            approachNm = s.startNm;
    }
    if (approachNm < toRunwayNm)
        return NextRestriction{runway, toRunwayNm - approachNm};
    return std::nullopt;
}

// How high it may be at the next restriction: its ceiling, or the final approach's altitude.
std::optional<double> ceilingOf(const RoutePlan& plan, const NextRestriction& next)
{
    if (next.waypoint + 1 == plan.route.waypoints.size())
        return plan.final.fixAltitudeFt;
    const AltitudeRestriction& r = plan.route.waypoints[next.waypoint].altitude;
    return r.hasCeiling() ? std::optional<double>(r.upperFt) : std::nullopt;
}

RouteStage stageOf(const RoutePlan& plan, double toRunwayNm, double abovePathFt)
{
    if (toRunwayNm <= 0)
        return RouteStage::AtRunway;
    if (toRunwayNm > plan.topOfDescent.toRunwayNm)
        return RouteStage::BeforeTop;
    if (toRunwayNm <= plan.final.fixNm)
        return RouteStage::OnFinal;
    if (std::fabs(abovePathFt) <= PathBandFt)
        return RouteStage::OnPath;
    return abovePathFt > 0 ? RouteStage::Above : RouteStage::Below;
}

} // namespace

RoutePlace placeOnRoute(const RoutePlan& plan, const GeoPoint& position, std::optional<int> hint)
{
    RoutePlace place;
    const int legs = int(plan.route.waypoints.size()) - 1;
    if (!plan.planned() || legs < 1)
        return place;
    LegPlace best;
    if (hint) {
        // On the last leg until its end is passed, then on the next; else among those around.
        const int last = std::clamp(*hint, 0, legs - 1);
        best = placeOnLeg(plan, last, position);
        if (!(best.offTrackNm <= NearLegNm) || (best.pastEnd && last + 1 < legs))
            best = nearest(plan, std::max(0, last - LegsAround),
                           std::min(legs, last + LegsAround + 1), position);
    }
    if (!(best.offTrackNm <= NearLegNm))
        best = nearest(plan, 0, legs, position);
    if (!std::isfinite(best.offTrackNm))
        return place;
    place.placed = true;
    place.leg = best.leg;
    place.toRunwayNm = best.toRunwayNm;
    place.offTrackNm = best.offTrackNm;
    return place;
}

RouteProgress followRoute(const RoutePlan& plan, const AircraftOnRoute& aircraft,
                          std::optional<int> hint)
{
    RouteProgress progress;
    if (!plan.planned())
        return progress;
    if (aircraft.position)
        progress.place = placeOnRoute(plan, *aircraft.position, hint);
    if (progress.place.placed)
        progress.toRunwayNm = progress.place.toRunwayNm;
    else if (aircraft.toRunwayNm)
        progress.toRunwayNm = *aircraft.toRunwayNm;
    else
        return progress;
    progress.located = true;
    const double d = progress.toRunwayNm;
    const double h = aircraft.altitudeFt;
    const std::unique_ptr<VerticalPath> path = routePath(plan);
    const PlanPosition here{
        h, d, aircraft.groundSpeedKt > 0 ? std::optional(aircraft.groundSpeedKt) : std::nullopt};
    progress.toTopOfDescentNm = d - plan.topOfDescent.toRunwayNm;
    progress.pathAltitudeFt = path->altitudeFt(d);
    progress.abovePathFt = h - progress.pathAltitudeFt;
    progress.stage = stageOf(plan, d, progress.abovePathFt);
    progress.rejoin = rejoinPath(*path, here);
    progress.next = nextRestriction(plan, d);
    if (progress.next) {
        NextRestriction& next = *progress.next;
        const double atNm = d - next.toWaypointNm;
        const AltitudeRestriction& r = plan.route.waypoints[next.waypoint].altitude;
        next.belowFloor = next.waypoint + 1 < plan.route.waypoints.size() && r.hasFloor() &&
                          h < r.lowerFt - PathBandFt;
        const std::optional<double> ceiling = ceilingOf(plan, next);
        bool flyable = true;
        if (ceiling && h > *ceiling) {
            const GateRate needed = rateToGate(*path, here, {atNm, *ceiling, false});
            next.neededRateFpm = needed.failure == FlightFailure::None
                                     ? needed.rateFpm
                                     : std::numeric_limits<double>::infinity();
            flyable = isFlyable(next.neededRateFpm, needed.slowestTasKt);
        }
        const bool onPlan = progress.abovePathFt <= PathBandFt;
        next.willBeMet =
            !next.belowFloor && (onPlan || next.neededRateFpm <= progress.rejoin.planRateFpm);
        progress.energyWarning = next.neededRateFpm > 0 && !flyable;
    }
    return progress;
}

} // namespace varelo
