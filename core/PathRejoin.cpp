#include "PathRejoin.h"

#include "Failure.h"
#include "PlanFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace varelo {

namespace {

// Faster than any descent: the answer is only that it cannot be flown.
constexpr double NoRateFpm = 99999;
constexpr double DegreesPerRadian = 180 / std::numbers::pi;
// Where the rate meets the path is looked for in steps of at most this much altitude, and in
// no more than so many steps.
constexpr double ContactStepFt = 250;
constexpr int MostContactSteps = 400;

DescentRule atRate(double rateFpm)
{
    return {DescentBasis::Rate, rateFpm, std::nullopt, 0};
}

// Where a constant rate is aimed: a point of the planned path.
struct Gate
{
    double distanceNm;
    double altitudeFt;
    bool target;
};

// The plan's conditions, the ground speed now against the plan's taken as a wind along the
// course at every altitude.
FlightConditions flownWith(const DescentPlan& plan, double offsetKt)
{
    FlightConditions c = plan.Conditions;
    if (offsetKt != 0) {
        for (WindLevel& w : c.Winds)
            w = WithTailWind(w, c.CourseDeg, offsetKt);
    }
    return c;
}

bool withinSlowDown(const DescentPlan& plan, double distanceNm)
{
    return plan.slowsDown() && distanceNm >= plan.Flown.SlowDownEnd.DistanceNm &&
           distanceNm <= plan.Flown.SlowDownStart.DistanceNm;
}

// Steeper than the plan is judged as the plan is flown: by the rate, or on a path angle by the
// angle (whose rate falls with the ground speed below, so one constant rate may be less than
// the plan's here and still steeper on the whole).
LateVerdict verdictFor(const DescentPlan& plan, const Rejoin& r, double slowestTasKt)
{
    if (!(r.rateFpm <= NoRateFpm) || !isFlyable(r.rateFpm, slowestTasKt))
        return LateVerdict::NotFlyable;
    const bool steeper =
        plan.rule.basis == DescentBasis::Angle
            ? std::round(r.pathAngleDeg * 10) > std::round(plan.rule.pathAngleDeg * 10)
            : ShownRate(r.rateFpm) > ShownRate(r.planRateFpm);
    return steeper ? LateVerdict::AboveRate : LateVerdict::WithinRate;
}

double meanAngleDeg(double feet, double nm)
{
    return nm > 0 ? std::atan(feet / (nm * FeetPerNm)) * DegreesPerRadian : 90;
}

void setRate(const DescentPlan& plan, Rejoin& r, double rateFpm, double slowestTasKt,
             double descendingNm, double gateFt)
{
    r.rateFpm = rateFpm;
    r.pathAngleDeg = meanAngleDeg(r.altitudeFt - gateFt, descendingNm);
    r.airAngleDeg = airPathAngleDeg(rateFpm, slowestTasKt);
    r.verdict = verdictFor(plan, r, slowestTasKt);
    if (!(rateFpm <= NoRateFpm))
        r.kind = RejoinKind::Unreachable;
}

// Flying the rate from the aircraft down to the gate through the schedule: the first altitude
// where the aircraft is no longer above the path (the gate itself, unless the winds bend the path
// more than the rate), and the distance ahead of it.
void findContact(const DescentPlan& plan, const FlightConditions& c, const Gate& gate, Rejoin& r)
{
    const FlownDescent flown = FlyDescent(c, r.altitudeFt, gate.altitudeFt, atRate(r.rateFpm));
    r.meetsAtFt = gate.altitudeFt;
    r.meetsInNm = r.distanceNm - gate.distanceNm;
    r.meetsTarget = gate.target;
    if (!flown.Flown())
        return;
    // Positive while the aircraft is nearer the fix than the path at the same altitude, that is
    // above it; the path never reaches above the start altitude.
    auto aheadOfPathNm = [&](double altitudeFt) {
        if (altitudeFt >= plan.Inputs.StartAltitude)
            return std::numeric_limits<double>::infinity();
        return pathDistanceNm(plan, altitudeFt) -
               (gate.distanceNm + PointAt(c, flown, altitudeFt).DistanceNm);
    };
    const double span = r.altitudeFt - gate.altitudeFt;
    const double stepFt = std::max(ContactStepFt, span / MostContactSteps);
    double aboveFt = r.altitudeFt;
    double aboveNm = aheadOfPathNm(aboveFt);
    for (double altitudeFt = r.altitudeFt - stepFt; altitudeFt > gate.altitudeFt;
         altitudeFt -= stepFt) {
        const double nm = aheadOfPathNm(altitudeFt);
        if (nm <= 0) {
            const double share = std::isfinite(aboveNm) ? aboveNm / (aboveNm - nm) : 1;
            const double contactFt = aboveFt - share * (aboveFt - altitudeFt);
            r.meetsAtFt = contactFt;
            r.meetsInNm = r.distanceNm - pathDistanceNm(plan, contactFt);
            r.meetsTarget = false;
            return;
        }
        aboveFt = altitudeFt;
        aboveNm = nm;
    }
}

// Above the path in the calculator's model: one ground speed, a straight line to the target.
void descendAtConstantSpeed(const DescentPlan& plan, double groundSpeedKt, Rejoin& r)
{
    const double toLoseFt = r.altitudeFt - plan.Inputs.TargetAltitude;
    setRate(plan, r, toLoseFt * groundSpeedKt / (60 * r.distanceNm), plan.Result.TrueAirSpeed,
            r.distanceNm, plan.Inputs.TargetAltitude);
    r.meetsAtFt = plan.Inputs.TargetAltitude;
    r.meetsInNm = r.distanceNm;
    r.meetsTarget = true;
}

// Above the path as flown: the first gate ahead whose constant rate is flyable, the target at the
// fix when none is.
void descendAsFlown(const DescentPlan& plan, const FlightConditions& c, Rejoin& r)
{
    std::vector<Gate> gates;
    const FlownDescent& planned = plan.Flown;
    if (plan.slowsDown() && r.altitudeFt > plan.Conditions.SpeedLimitAltitudeFt &&
        r.distanceNm > planned.SlowDownStart.DistanceNm)
        gates.push_back(
            {planned.SlowDownStart.DistanceNm, plan.Conditions.SpeedLimitAltitudeFt, false});
    gates.push_back({0, plan.Inputs.TargetAltitude, true});
    for (const Gate& gate : gates) {
        // At 1 fpm the miles descending are the integral of the ground speed over the height.
        const FlownDescent unit = FlyDescent(c, r.altitudeFt, gate.altitudeFt, atRate(1));
        if (!unit.Flown()) {
            r.kind = RejoinKind::NoDescent;
            r.failure = unit.failure;
            r.failureAtFt = unit.failureAtFt;
            return;
        }
        const double slowDownNm = unit.SlowsDown ? unit.SlowDownNm() : 0;
        const double availableNm = r.distanceNm - gate.distanceNm - slowDownNm;
        const double rateFpm = availableNm > 0 ? (unit.Top().DistanceNm - slowDownNm) / availableNm
                                               : std::numeric_limits<double>::infinity();
        const auto slowest = std::min_element(
            unit.Path.begin(), unit.Path.end(),
            [](const PathPoint& a, const PathPoint& b) { return a.TasKt < b.TasKt; });
        if (isFlyable(rateFpm, slowest->TasKt) || gate.target) {
            setRate(plan, r, rateFpm, slowest->TasKt, availableNm, gate.altitudeFt);
            if (r.kind == RejoinKind::Descend)
                findContact(plan, c, gate, r);
            return;
        }
    }
}

Rejoin rejoin(const DescentPlan& plan, const PlanPosition& position)
{
    Rejoin r;
    r.altitudeFt = position.altitudeFt;
    r.distanceNm = position.distanceNm;
    if (plan.State != PlanState::Ready || !(position.distanceNm > 0))
        return r;
    const DescentInputs& in = plan.Inputs;
    const double plannedGsKt = planGroundSpeedKt(plan, r.altitudeFt);
    const bool given = position.groundSpeedKt && *position.groundSpeedKt > 0;
    r.groundSpeedKt = given ? *position.groundSpeedKt : plannedGsKt;
    r.planRateFpm = planRateFpm(plan, r.altitudeFt, r.groundSpeedKt);
    r.pathAltitudeFt = pathAltitudeFt(plan, r.distanceNm);
    r.abovePathFt = r.altitudeFt - r.pathAltitudeFt;
    const double tasKt = plan.Options.Model == PlanModel::Constant
                             ? plan.Result.TrueAirSpeed
                             : TasKt(plan.Conditions, r.altitudeFt);

    if (std::fabs(r.abovePathFt) <= PathBandFt) {
        const bool beforeTop = r.distanceNm > plan.TopOfDescentNm;
        r.kind = beforeTop ? RejoinKind::BeforeTop : RejoinKind::OnPath;
        r.meetsInNm = beforeTop ? r.distanceNm - plan.TopOfDescentNm : 0;
        r.meetsAtFt = r.altitudeFt;
        if (beforeTop)
            r.planRateFpm = planRateFpm(plan, in.StartAltitude, r.groundSpeedKt);
        else if (!withinSlowDown(plan, r.distanceNm))
            r.rateFpm = r.planRateFpm;
        r.verdict =
            isFlyable(r.planRateFpm, tasKt) ? LateVerdict::WithinRate : LateVerdict::NotFlyable;
        return r;
    }
    if (r.abovePathFt < 0) {
        r.kind = RejoinKind::LevelOff;
        r.meetsTarget = r.altitudeFt <= in.TargetAltitude;
        r.meetsAtFt = std::max(r.altitudeFt, in.TargetAltitude);
        r.meetsInNm = r.distanceNm - pathDistanceNm(plan, r.meetsAtFt);
        return r;
    }
    r.kind = RejoinKind::Descend;
    const double offsetKt = r.groundSpeedKt - plannedGsKt;
    if (plan.Options.Model == PlanModel::Constant) {
        const double gsKt = plan.Result.GroundSpeed + offsetKt;
        if (!(gsKt > 0)) {
            r.kind = RejoinKind::NoDescent;
            r.failure = FlightFailure::NoGroundSpeed;
            r.failureAtFt = r.altitudeFt;
            return r;
        }
        descendAtConstantSpeed(plan, gsKt, r);
        return r;
    }
    descendAsFlown(plan, flownWith(plan, offsetKt), r);
    return r;
}

bool finite(const Rejoin& r)
{
    return std::isfinite(r.abovePathFt) && std::isfinite(r.meetsInNm) &&
           std::isfinite(r.planRateFpm) &&
           (r.kind == RejoinKind::Unreachable || std::isfinite(r.rateFpm));
}

} // namespace

Rejoin rejoinPlan(const DescentPlan& plan, const PlanPosition& position)
{
    Rejoin beyond;
    beyond.kind = RejoinKind::BeyondDrawing;
    beyond.altitudeFt = position.altitudeFt;
    beyond.distanceNm = position.distanceNm;
    // A position no picture holds (a simulator's nonsense) has no answer in figures.
    if (!(std::fabs(position.distanceNm) <= FarthestPlanNm) ||
        !(std::fabs(position.altitudeFt) <= HighestPlanAltitudeFt) ||
        !(std::fabs(position.groundSpeedKt.value_or(0)) <= FarthestPlanNm))
        return beyond;
    // A plan that can be drawn may still hold a rate so small that the miles from an altitude
    // overflow on the way.
    try {
        Rejoin r = rejoin(plan, position);
        if (!r.answered() || finite(r))
            return r;
    } catch (const Failure&) {
    }
    return beyond;
}

Rejoin AnswerLateDescent(const DescentPlan& plan, double distanceNm,
                         std::optional<double> altitudeNowFt)
{
    const double altitudeFt = altitudeNowFt.value_or(plan.Inputs.StartAltitude);
    if (!(std::fabs(distanceNm) <= FarthestPlanNm) ||
        !(std::fabs(altitudeFt) <= HighestPlanAltitudeFt)) {
        Rejoin none;
        none.altitudeFt = altitudeFt;
        return none;
    }
    return rejoinPlan(plan, {altitudeFt, distanceNm, std::nullopt});
}

} // namespace varelo
