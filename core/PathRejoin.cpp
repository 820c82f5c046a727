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
// The rate that reaches a gate is found by flying guesses: a descent at a constant rate covers
// its descending miles in inverse proportion to the rate, so the first flight's miles give the
// next guess; on one course with the schedule alone that second guess is exact, along a route's
// legs the secant closes in within a flight or two more. Met within this distance of the gate
// (a few feet of altitude, far below what a figure shows), or given up after so many flights.
constexpr double ReachedWithinNm = 0.01;
constexpr int MostRateFlights = 12;
constexpr double Infinite = std::numeric_limits<double>::infinity();

DescentRule atRate(double rateFpm)
{
    return {DescentBasis::Rate, rateFpm, std::nullopt, 0};
}

// Steeper than the plan is judged as the plan is flown: by the rate, or on a path angle by the
// angle (whose rate falls with the ground speed below, so one constant rate may be less than
// the plan's here and still steeper on the whole).
LateVerdict verdictFor(const DescentRule& rule, const Rejoin& r, double slowestTasKt)
{
    if (!(r.rateFpm <= NoRateFpm) || !isFlyable(r.rateFpm, slowestTasKt))
        return LateVerdict::NotFlyable;
    const bool steeper = rule.basis == DescentBasis::Angle
                             ? std::round(r.pathAngleDeg * 10) > std::round(rule.pathAngleDeg * 10)
                             : ShownRate(r.rateFpm) > ShownRate(r.planRateFpm);
    return steeper ? LateVerdict::AboveRate : LateVerdict::WithinRate;
}

double meanAngleDeg(double feet, double nm)
{
    return nm > 0 ? std::atan(feet / (nm * FeetPerNm)) * DegreesPerRadian : 90;
}

void setRate(const VerticalPath& path, Rejoin& r, const GateRate& g, double gateFt)
{
    r.rateFpm = g.rateFpm;
    r.pathAngleDeg = meanAngleDeg(r.altitudeFt - gateFt, g.descendingNm);
    r.airAngleDeg = airPathAngleDeg(g.rateFpm, g.slowestTasKt);
    r.verdict = verdictFor(path.rule(), r, g.slowestTasKt);
    if (!(g.rateFpm <= NoRateFpm))
        r.kind = RejoinKind::Unreachable;
}

// Flying the rate from the aircraft down to the gate through the schedule: the first altitude
// where the aircraft is no longer above the path (the gate itself, unless the winds bend the path
// more than the rate), and the distance ahead of it.
void findContact(const VerticalPath& path, double tailWindKt, const PathGate& gate, Rejoin& r)
{
    r.meetsAtFt = gate.altitudeFt;
    r.meetsInNm = r.distanceNm - gate.distanceNm;
    r.meetsTarget = gate.target;
    const double span = r.altitudeFt - gate.altitudeFt;
    const double stepFt = std::max(ContactStepFt, span / MostContactSteps);
    std::vector<double> altitudes;
    for (double altitudeFt = r.altitudeFt - stepFt; altitudeFt > gate.altitudeFt;
         altitudeFt -= stepFt)
        altitudes.push_back(altitudeFt);
    const std::vector<double> flownNm =
        path.distancesAt(r.distanceNm, r.altitudeFt, tailWindKt, gate, r.rateFpm, altitudes);
    if (flownNm.size() != altitudes.size())
        return;
    // Positive while the aircraft is nearer the end than the path at the same altitude, that is
    // above it; the path never reaches above its top.
    auto aheadOfPathNm = [&](double altitudeFt, double distanceNm) {
        if (altitudeFt >= path.topAltitudeFt())
            return Infinite;
        return path.distanceNm(altitudeFt) - distanceNm;
    };
    double aboveFt = r.altitudeFt;
    double aboveAtNm = r.distanceNm;
    for (std::size_t i = 0; i < altitudes.size(); ++i) {
        if (aheadOfPathNm(altitudes[i], flownNm[i]) <= 0) {
            // Met within the step: where the height above the path, which may jump where the
            // path holds an altitude, falls to nothing along the aircraft's straight line.
            const double startAboveFt = aboveFt - path.altitudeFt(aboveAtNm);
            const double endAboveFt = altitudes[i] - path.altitudeFt(flownNm[i]);
            const double share = startAboveFt > 0 && endAboveFt < startAboveFt
                                     ? std::min(1.0, startAboveFt / (startAboveFt - endAboveFt))
                                     : 0;
            r.meetsAtFt = aboveFt + share * (altitudes[i] - aboveFt);
            r.meetsInNm = r.distanceNm - (aboveAtNm + share * (flownNm[i] - aboveAtNm));
            r.meetsTarget = false;
            return;
        }
        aboveFt = altitudes[i];
        aboveAtNm = flownNm[i];
    }
}

// Above the path: the first gate ahead whose constant rate is flyable, the target when none is.
void descend(const VerticalPath& path, const PlanPosition& position, double tailWindKt, Rejoin& r)
{
    for (const PathGate& gate : path.gatesAhead(r.distanceNm, r.altitudeFt)) {
        const GateRate g = rateToGate(path, position, gate);
        if (g.failure != FlightFailure::None) {
            r.kind = RejoinKind::NoDescent;
            r.failure = g.failure;
            r.failureAtFt = g.failureAtFt;
            return;
        }
        if (isFlyable(g.rateFpm, g.slowestTasKt) || gate.target) {
            setRate(path, r, g, gate.altitudeFt);
            if (r.kind == RejoinKind::Descend)
                findContact(path, tailWindKt, gate, r);
            return;
        }
    }
}

// The ground speed the rule uses: the simulator's where it gives one, the plan's otherwise.
double groundSpeedUsed(const VerticalPath& path, const PlanPosition& position)
{
    if (position.groundSpeedKt && *position.groundSpeedKt > 0)
        return *position.groundSpeedKt;
    return path.plannedGsKt(position.distanceNm, position.altitudeFt);
}

Rejoin rejoin(const VerticalPath& path, const PlanPosition& position)
{
    Rejoin r;
    r.altitudeFt = position.altitudeFt;
    r.distanceNm = position.distanceNm;
    if (!(position.distanceNm > 0))
        return r;
    const double d = r.distanceNm;
    const double plannedGsKt = path.plannedGsKt(d, r.altitudeFt);
    r.groundSpeedKt = groundSpeedUsed(path, position);
    r.planRateFpm = path.planRateFpm(d, r.altitudeFt, r.groundSpeedKt);
    r.pathAltitudeFt = path.altitudeFt(d);
    r.abovePathFt = r.altitudeFt - r.pathAltitudeFt;

    if (std::fabs(r.abovePathFt) <= PathBandFt) {
        const bool beforeTop = d > path.topOfDescentNm();
        r.kind = beforeTop ? RejoinKind::BeforeTop : RejoinKind::OnPath;
        r.meetsInNm = beforeTop ? d - path.topOfDescentNm() : 0;
        r.meetsAtFt = r.altitudeFt;
        if (beforeTop)
            r.planRateFpm =
                path.planRateFpm(path.topOfDescentNm(), path.topAltitudeFt(), r.groundSpeedKt);
        else if (!path.levelAt(d))
            r.rateFpm = r.planRateFpm;
        r.verdict = isFlyable(r.planRateFpm, path.tasKt(d, r.altitudeFt)) ? LateVerdict::WithinRate
                                                                          : LateVerdict::NotFlyable;
        return r;
    }
    if (r.abovePathFt < 0) {
        r.kind = RejoinKind::LevelOff;
        r.meetsTarget = r.altitudeFt <= path.endAltitudeFt();
        r.meetsAtFt = std::max(r.altitudeFt, path.endAltitudeFt());
        r.meetsInNm = d - path.distanceNm(r.meetsAtFt);
        return r;
    }
    r.kind = RejoinKind::Descend;
    descend(path, position, r.groundSpeedKt - plannedGsKt, r);
    return r;
}

bool finite(const Rejoin& r)
{
    return std::isfinite(r.abovePathFt) && std::isfinite(r.meetsInNm) &&
           std::isfinite(r.planRateFpm) &&
           (r.kind == RejoinKind::Unreachable || std::isfinite(r.rateFpm));
}

// A position no picture holds (a simulator's nonsense) has no answer in figures.
std::optional<Rejoin> beyondDrawing(const PlanPosition& position)
{
    if (std::fabs(position.distanceNm) <= FarthestPlanNm &&
        std::fabs(position.altitudeFt) <= HighestPlanAltitudeFt &&
        std::fabs(position.groundSpeedKt.value_or(0)) <= FarthestPlanNm)
        return std::nullopt;
    Rejoin beyond;
    beyond.kind = RejoinKind::BeyondDrawing;
    beyond.altitudeFt = position.altitudeFt;
    beyond.distanceNm = position.distanceNm;
    return beyond;
}

// The conditions flown with the ground speed now against the plan's taken as a wind along the
// course at every altitude.
FlightConditions withTailWind(FlightConditions c, double tailWindKt)
{
    if (tailWindKt != 0) {
        for (WindLevel& w : c.Winds)
            w = WithTailWind(w, c.CourseDeg, tailWindKt);
    }
    return c;
}

// The descent to one fix as a path: the descent as flown, or the calculator's straight line at
// one ground speed.
class PlanPath final : public VerticalPath
{
public:
    explicit PlanPath(const DescentPlan& plan) : m_plan(plan) {}

    const DescentRule& rule() const override { return m_plan.rule; }
    double topOfDescentNm() const override { return m_plan.TopOfDescentNm; }
    double topAltitudeFt() const override { return m_plan.Inputs.StartAltitude; }
    double endAltitudeFt() const override { return m_plan.Inputs.TargetAltitude; }
    double altitudeFt(double distanceNm) const override
    {
        return pathAltitudeFt(m_plan, distanceNm);
    }
    double distanceNm(double altitudeFt) const override
    {
        return pathDistanceNm(m_plan, altitudeFt);
    }
    bool levelAt(double distanceNm) const override
    {
        return m_plan.slowsDown() && distanceNm >= m_plan.Flown.SlowDownEnd.DistanceNm &&
               distanceNm <= m_plan.Flown.SlowDownStart.DistanceNm;
    }
    double plannedGsKt(double, double altitudeFt) const override
    {
        return planGroundSpeedKt(m_plan, altitudeFt);
    }
    double planRateFpm(double, double altitudeFt, double groundSpeedKt) const override
    {
        return varelo::planRateFpm(m_plan, altitudeFt, groundSpeedKt);
    }
    double tasKt(double, double altitudeFt) const override
    {
        return constant() ? m_plan.Result.TrueAirSpeed : TasKt(m_plan.Conditions, altitudeFt);
    }
    std::vector<PathGate> gatesAhead(double distanceNm, double altitudeFt) const override
    {
        std::vector<PathGate> gates;
        const FlownDescent& planned = m_plan.Flown;
        if (m_plan.slowsDown() && altitudeFt > m_plan.Conditions.SpeedLimitAltitudeFt &&
            distanceNm > planned.SlowDownStart.DistanceNm)
            gates.push_back(
                {planned.SlowDownStart.DistanceNm, m_plan.Conditions.SpeedLimitAltitudeFt, false});
        gates.push_back({0, m_plan.Inputs.TargetAltitude, true});
        return gates;
    }
    RateDescent descend(double, double altitudeFt, double tailWindKt, const PathGate& gate,
                        double rateFpm) const override
    {
        RateDescent d;
        if (constant()) {
            const double gsKt = m_plan.Result.GroundSpeed + tailWindKt;
            if (!(gsKt > 0)) {
                d.failure = FlightFailure::NoGroundSpeed;
                d.failureAtFt = altitudeFt;
                return d;
            }
            d.reachNm = (altitudeFt - gate.altitudeFt) * gsKt / (60 * rateFpm);
            d.slowestTasKt = m_plan.Result.TrueAirSpeed;
            return d;
        }
        const FlownDescent flown = FlyDescent(withTailWind(m_plan.Conditions, tailWindKt),
                                              altitudeFt, gate.altitudeFt, atRate(rateFpm));
        d.failure = flown.failure;
        d.failureAtFt = flown.failureAtFt;
        if (!flown.Flown())
            return d;
        d.reachNm = flown.Top().DistanceNm;
        d.levelNm = flown.SlowsDown ? flown.SlowDownNm() : 0;
        d.slowestTasKt = std::min_element(flown.Path.begin(), flown.Path.end(),
                                          [](const PathPoint& a, const PathPoint& b) {
                                              return a.TasKt < b.TasKt;
                                          })
                             ->TasKt;
        return d;
    }
    std::vector<double> distancesAt(double distanceNm, double altitudeFt, double tailWindKt,
                                    const PathGate& gate, double rateFpm,
                                    const std::vector<double>& altitudesFt) const override
    {
        // The calculator's path and the rate are straight lines that meet only at the target.
        if (constant())
            return {};
        const FlightConditions c = withTailWind(m_plan.Conditions, tailWindKt);
        const FlownDescent flown = FlyDescent(c, altitudeFt, gate.altitudeFt, atRate(rateFpm));
        if (!flown.Flown())
            return {};
        std::vector<double> distances;
        distances.reserve(altitudesFt.size());
        for (double a : altitudesFt)
            distances.push_back(distanceNm -
                                (flown.Top().DistanceNm - PointAt(c, flown, a).DistanceNm));
        return distances;
    }

private:
    bool constant() const { return m_plan.Options.Model == PlanModel::Constant; }

    const DescentPlan& m_plan;
};

} // namespace

GateRate rateToGate(const VerticalPath& path, const PlanPosition& position, const PathGate& gate)
{
    GateRate g;
    const double d = position.distanceNm;
    const double h = position.altitudeFt;
    const double gsKt = groundSpeedUsed(path, position);
    const double tailWindKt = gsKt - path.plannedGsKt(d, h);
    const double aheadNm = d - gate.distanceNm;
    // The first guess: a straight line at the ground speed now.
    double rateFpm = (h - gate.altitudeFt) * gsKt / (60 * aheadNm);
    if (!(rateFpm > 0) || !std::isfinite(rateFpm))
        rateFpm = path.rule().rateFpm > 0 ? path.rule().rateFpm : 1000;
    // The last flight's inverse rate and how far beyond the gate it reached, for the secant.
    std::optional<std::pair<double, double>> last;
    for (int flight = 0; flight < MostRateFlights; ++flight) {
        const RateDescent flown = path.descend(d, h, tailWindKt, gate, rateFpm);
        if (!flown.flown()) {
            g.failure = flown.failure;
            g.failureAtFt = flown.failureAtFt;
            return g;
        }
        g.rateFpm = rateFpm;
        g.slowestTasKt = flown.slowestTasKt;
        g.descendingNm = aheadNm - flown.levelNm;
        if (!(g.descendingNm > 0)) {
            g.rateFpm = Infinite;
            return g;
        }
        const double beyondNm = flown.reachNm - aheadNm;
        if (std::fabs(beyondNm) <= ReachedWithinNm)
            return g;
        // The miles descending go as one over the rate; where the level miles or the legs change
        // with the rate as well, the secant through the last two flights closes in faster.
        double next = rateFpm * (flown.reachNm - flown.levelNm) / g.descendingNm;
        if (last && beyondNm != last->second) {
            const double inverse =
                1 / rateFpm - beyondNm * (1 / rateFpm - last->first) / (beyondNm - last->second);
            if (inverse > 0)
                next = 1 / inverse;
        }
        if (!(next > 0) || !std::isfinite(next))
            return g;
        last = {1 / rateFpm, beyondNm};
        rateFpm = next;
    }
    return g;
}

Rejoin rejoinPath(const VerticalPath& path, const PlanPosition& position)
{
    if (const std::optional<Rejoin> beyond = beyondDrawing(position))
        return *beyond;
    // A plan that can be drawn may still hold a rate so small that the miles from an altitude
    // overflow on the way.
    try {
        Rejoin r = rejoin(path, position);
        if (!r.answered() || finite(r))
            return r;
    } catch (const Failure&) {
    }
    Rejoin beyond;
    beyond.kind = RejoinKind::BeyondDrawing;
    beyond.altitudeFt = position.altitudeFt;
    beyond.distanceNm = position.distanceNm;
    return beyond;
}

Rejoin rejoinPlan(const DescentPlan& plan, const PlanPosition& position)
{
    if (plan.State != PlanState::Ready) {
        Rejoin none = beyondDrawing(position).value_or(Rejoin{});
        none.altitudeFt = position.altitudeFt;
        none.distanceNm = position.distanceNm;
        return none;
    }
    return rejoinPath(PlanPath(plan), position);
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
