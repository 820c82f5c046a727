#include "RouteFollow.h"

#include "DescentMonitor.h"
#include "PlanFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace varelo {

namespace {

constexpr double MinutesPerHour = 60;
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

double minutesBetween(const RoutePlan& plan, double fromNm, double toNm)
{
    return profileAt(plan, fromNm).minutesToGo - profileAt(plan, toNm).minutesToGo;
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

double interimRejoinRateFpm(const RoutePlan& plan, double toRunwayNm, double altitudeFt, double)
{
    const std::optional<NextRestriction> next = nextRestriction(plan, toRunwayNm);
    if (!next)
        return 0;
    const double atNm = toRunwayNm - next->toWaypointNm;
    const double minutes = minutesBetween(plan, toRunwayNm, atNm);
    const double drop = altitudeFt - profileAt(plan, atNm).altitudeFt;
    return drop > 0 && minutes > 0 ? drop / minutes : 0;
}

bool interimFlyable(double rateFpm, double groundSpeedKt)
{
    // The ground speed stands in for the air speed until the follower knows the plan's.
    return isFlyable(rateFpm, groundSpeedKt);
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

FollowRules interimFollowRules()
{
    return {interimFlyable, interimRejoinRateFpm};
}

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
                          std::optional<int> hint, const FollowRules& rules)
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
    const double gs = aircraft.groundSpeedKt;
    progress.toTopOfDescentNm = d - plan.topOfDescent.toRunwayNm;
    progress.pathAltitudeFt = profileAt(plan, std::max(d, 0.0)).altitudeFt;
    progress.abovePathFt = h - progress.pathAltitudeFt;
    progress.stage = stageOf(plan, d, progress.abovePathFt);
    progress.next = nextRestriction(plan, d);
    if (progress.next) {
        NextRestriction& next = *progress.next;
        const double atNm = d - next.toWaypointNm;
        const AltitudeRestriction& r = plan.route.waypoints[next.waypoint].altitude;
        next.belowFloor = next.waypoint + 1 < plan.route.waypoints.size() && r.hasFloor() &&
                          h < r.lowerFt - PathBandFt;
        const std::optional<double> ceiling = ceilingOf(plan, next);
        if (ceiling && h > *ceiling) {
            const double minutes = minutesBetween(plan, d, atNm);
            next.neededRateFpm =
                minutes > 0 ? (h - *ceiling) / minutes : std::numeric_limits<double>::infinity();
        }
        const bool onPlan = progress.abovePathFt <= PathBandFt;
        next.willBeMet =
            !next.belowFloor && (onPlan || next.neededRateFpm <= rateFpmAt(plan.rule, gs));
        progress.energyWarning = next.neededRateFpm > 0 && !rules.flyable(next.neededRateFpm, gs);
    }
    if (progress.abovePathFt > PathBandFt && progress.stage != RouteStage::BeforeTop)
        progress.rejoinRateFpm = rules.rejoinRateFpm(plan, d, h, gs);
    return progress;
}

} // namespace varelo
