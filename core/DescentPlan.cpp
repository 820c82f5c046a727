#include "DescentPlan.h"

#include "Entries.h"
#include "Failure.h"
#include "PlanFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varelo {

namespace {

constexpr int MaxCardRows = 25;
constexpr double WindChangeKt = 10;
constexpr double RateChangeFpm = 200;
constexpr double AngleChangeDeg = 0.5;
constexpr double SpeedChangeKt = 10;
constexpr double DegreesPerRadian = 180 / std::numbers::pi;

// Round altitudes strictly between the two; a double, as a huge range has more than an int holds.
double interiorMarks(double startFt, double targetFt, double stepFt)
{
    return std::max(0.0, std::ceil(startFt / stepFt) - std::floor(targetFt / stepFt) - 1);
}

// Every 1,000 ft, or the next round step (2,000, 5,000, 10,000 ...) that keeps the card short.
double checkpointStep(double startFt, double targetFt)
{
    for (double decade = 1000;; decade *= 10) {
        for (double mantissa : {1.0, 2.0, 5.0}) {
            if (interiorMarks(startFt, targetFt, mantissa * decade) + 2 <= MaxCardRows)
                return mantissa * decade;
        }
    }
}

// The card's altitudes, the start first: the round ones between the ends, the fix last.
std::vector<double> cardAltitudes(double startFt, double targetFt, double stepFt)
{
    std::vector<double> altitudes{startFt};
    const double top = std::ceil(startFt / stepFt) - 1;
    const int marks = int(interiorMarks(startFt, targetFt, stepFt));
    for (int i = 0; i < marks; ++i)
        altitudes.push_back((top - i) * stepFt);
    altitudes.push_back(targetFt);
    return altitudes;
}

Checkpoint checkpoint(const PathPoint& p, CheckpointKind kind)
{
    Checkpoint c;
    c.AltitudeFt = p.AltitudeFt;
    c.DistanceNm = p.DistanceNm;
    c.MinutesToGo = p.MinutesToGo;
    c.TasKt = p.TasKt;
    c.GsKt = p.GsKt;
    c.rateFpm = p.rateFpm;
    c.kind = kind;
    return c;
}

CheckpointKind rowKind(size_t index, size_t count)
{
    if (index == 0)
        return CheckpointKind::TopOfDescent;
    return index + 1 == count ? CheckpointKind::Fix : CheckpointKind::Round;
}

// The calculator's straight line: each row's distance goes through the calculator's own step,
// so the first row is its "Miles From Target" to the last digit.
std::vector<Checkpoint> constantCard(const DescentPlan& plan)
{
    const DescentInputs& in = plan.Inputs;
    const std::vector<double> altitudes =
        cardAltitudes(in.StartAltitude, in.TargetAltitude, plan.CheckpointStepFt);
    std::vector<Checkpoint> rows;
    for (size_t i = 0; i < altitudes.size(); ++i) {
        PathPoint p;
        p.AltitudeFt = altitudes[i];
        p.MinutesToGo = (altitudes[i] - in.TargetAltitude) / in.DescentRate;
        p.DistanceNm = MilesInMinutes(plan.Result.GroundSpeed, p.MinutesToGo);
        p.TasKt = plan.Result.TrueAirSpeed;
        p.GsKt = plan.Result.GroundSpeed;
        p.rateFpm = in.DescentRate;
        rows.push_back(checkpoint(p, rowKind(i, altitudes.size())));
    }
    return rows;
}

// The round altitudes as flown; where the descent slows down, its start and end take the place
// of a round row at the limit altitude, so the spacing below it shows the slower speed.
std::vector<Checkpoint> flownCard(const DescentPlan& plan)
{
    const FlownDescent& d = plan.Flown;
    const double limitFt = plan.Conditions.SpeedLimitAltitudeFt;
    const std::vector<double> altitudes =
        cardAltitudes(plan.Inputs.StartAltitude, plan.Inputs.TargetAltitude, plan.CheckpointStepFt);
    std::vector<Checkpoint> rows;
    for (size_t i = 0; i < altitudes.size(); ++i) {
        if (!d.SlowsDown || altitudes[i] != limitFt || i == 0)
            rows.push_back(checkpoint(PointAt(plan.Conditions, d, altitudes[i]),
                                      rowKind(i, altitudes.size())));
    }
    if (d.SlowsDown) {
        if (plan.Inputs.StartAltitude != limitFt) {
            Checkpoint slowDown = checkpoint(d.SlowDownStart, CheckpointKind::SlowDown);
            slowDown.rateFpm = 0; // level
            rows.push_back(slowDown);
        }
        rows.push_back(checkpoint(d.SlowDownEnd, CheckpointKind::DescendAtLimit));
        std::stable_sort(rows.begin(), rows.end(), [](const Checkpoint& a, const Checkpoint& b) {
            return a.DistanceNm > b.DistanceNm;
        });
    }
    return rows;
}

bool descends(const DescentResult& r, const DescentInputs& in)
{
    return in.StartAltitude > in.TargetAltitude && in.DescentRate > 0 && r.GroundSpeed > 0;
}

DescentRule modelRule(const DescentInputs& in, const PlanOptions& o)
{
    if (o.Model == PlanModel::Constant)
        return {DescentBasis::Rate, in.DescentRate, std::nullopt, o.pathAngleDeg};
    return scheduleRule(in, o);
}

FlownDescent fly(const DescentInputs& in, const PlanOptions& o)
{
    const FlightConditions c = conditionsFor(in, o);
    const DescentRule rule = scheduleRule(in, o);
    const bool rated = rule.basis == DescentBasis::Angle || in.DescentRate > 0;
    if (!(c.IasKt > 0) || !rated || !(in.StartAltitude > in.TargetAltitude)) {
        FlownDescent none;
        none.failure = FlightFailure::NoRate;
        none.failureAtFt = in.StartAltitude;
        return none;
    }
    return FlyDescent(c, in.StartAltitude, in.TargetAltitude, rule);
}

bool drawable(double value, double largest)
{
    return std::fabs(value) <= largest; // false for NaN too
}

std::optional<double> drawableNm(double distanceNm)
{
    return drawable(distanceNm, FarthestPlanNm) ? std::optional<double>(distanceNm) : std::nullopt;
}

std::optional<double> flownTopNm(const FlownDescent& d)
{
    return d.Flown() ? drawableNm(d.Top().DistanceNm) : std::nullopt;
}

// The top of descent in one model; nothing where the entries give no descent in it, or one
// too far to show.
std::optional<double> topOfDescentNm(PlanModel model, const DescentInputs& in, const PlanOptions& o)
{
    if (model == PlanModel::Schedule)
        return flownTopNm(fly(in, o));
    try {
        const DescentResult r = ComputeDescent(in);
        return descends(r, in) ? drawableNm(r.MilesFromTarget) : std::nullopt;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The what-ifs a plan has: the rate or the angle, whichever the model flies by.
std::vector<WhatIfChange> changesFor(const DescentPlan& plan)
{
    const bool angle = plan.rule.basis == DescentBasis::Angle;
    return {WhatIfChange::HeadWind,
            WhatIfChange::TailWind,
            angle ? WhatIfChange::LowerAngle : WhatIfChange::LowerRate,
            angle ? WhatIfChange::HigherAngle : WhatIfChange::HigherRate,
            WhatIfChange::LowerSpeed,
            WhatIfChange::HigherSpeed};
}

// The descent speed the model flies: the calculator's air speed, or the planner's own where set.
double descentSpeedKt(const DescentInputs& in, const PlanOptions& o)
{
    return o.Model == PlanModel::Schedule ? o.SpeedKt.value_or(in.AirSpeed) : in.AirSpeed;
}

// Changes the entries and settings as the what-if says. A wind change is a component along the
// course added to the wind at every altitude, so a calm wind gets a head or tail wind rather
// than a speed in a direction nobody flies.
WhatIf vary(WhatIfChange change, DescentInputs& in, PlanOptions& o)
{
    WhatIf w;
    w.change = change;
    const bool lower = change == WhatIfChange::HeadWind || change == WhatIfChange::LowerRate ||
                       change == WhatIfChange::LowerAngle || change == WhatIfChange::LowerSpeed;
    const double sign = lower ? -1 : 1;
    switch (change) {
    case WhatIfChange::HeadWind:
    case WhatIfChange::TailWind: {
        w.step = WindChangeKt;
        const WindLevel wind =
            WithTailWind({0, in.WindDirection, in.WindSpeed}, in.Heading, sign * w.step);
        in.WindDirection = wind.FromDeg;
        in.WindSpeed = wind.SpeedKt;
        for (WindLevel& level : o.Winds)
            level = WithTailWind(level, in.Heading, sign * w.step);
        break;
    }
    case WhatIfChange::LowerRate:
    case WhatIfChange::HigherRate:
        w.step = RateChangeFpm;
        in.DescentRate += sign * w.step;
        w.changedFigure = in.DescentRate;
        if (o.rateBelowLimitFpm && o.Model == PlanModel::Schedule) {
            *o.rateBelowLimitFpm += sign * w.step;
            w.changedBelowLimitFpm = o.rateBelowLimitFpm;
        }
        break;
    case WhatIfChange::LowerAngle:
    case WhatIfChange::HigherAngle:
        w.step = AngleChangeDeg;
        o.pathAngleDeg += sign * w.step;
        w.changedFigure = o.pathAngleDeg;
        break;
    case WhatIfChange::LowerSpeed:
    case WhatIfChange::HigherSpeed:
        w.step = SpeedChangeKt;
        in.AirSpeed += sign * w.step;
        if (o.SpeedKt)
            *o.SpeedKt += sign * w.step;
        w.changedFigure = descentSpeedKt(in, o);
        break;
    }
    return w;
}

// A change the pilot cannot see in the figures shown changes nothing.
bool movesTheTop(double distanceNm, double baseNm)
{
    return ShownDistance(distanceNm) != ShownDistance(baseNm);
}

// Each what-if is the whole plan's top of descent with one change; those that give no descent,
// or leave the top where it is as shown, say nothing and are left out.
std::vector<WhatIf> whatIfs(const DescentPlan& plan)
{
    std::vector<WhatIf> rows;
    for (WhatIfChange change : changesFor(plan)) {
        DescentInputs in = plan.Inputs;
        PlanOptions o = plan.Options;
        WhatIf w = vary(change, in, o);
        const bool changesRule =
            change == WhatIfChange::LowerRate || change == WhatIfChange::HigherRate ||
            change == WhatIfChange::LowerAngle || change == WhatIfChange::HigherAngle;
        if (changesRule && !(w.changedFigure > 0))
            continue;
        const std::optional<double> distanceNm = topOfDescentNm(o.Model, in, o);
        if (!distanceNm || !movesTheTop(*distanceNm, plan.TopOfDescentNm))
            continue;
        w.DistanceNm = *distanceNm;
        rows.push_back(w);
    }
    return rows;
}

// The steepest point through the air, over every point of the path.
SteepestPoint steepestOf(const DescentPlan& plan)
{
    SteepestPoint steepest;
    auto consider = [&](double altitudeFt, double rateFpm, double tasKt) {
        const double angleDeg = airPathAngleDeg(rateFpm, tasKt);
        if (angleDeg > steepest.airAngleDeg)
            steepest = {angleDeg, altitudeFt, rateFpm, tasKt};
    };
    if (plan.Options.Model == PlanModel::Constant) {
        consider(plan.Inputs.TargetAltitude, plan.Inputs.DescentRate, plan.Result.TrueAirSpeed);
        return steepest;
    }
    for (const PathPoint& p : plan.Flown.Path)
        consider(p.AltitudeFt, p.rateFpm, p.TasKt);
    return steepest;
}

double fastestOf(const DescentPlan& plan)
{
    if (plan.Options.Model == PlanModel::Constant)
        return plan.Inputs.DescentRate;
    double fastest = 0;
    for (const PathPoint& p : plan.Flown.Path)
        fastest = std::max(fastest, p.rateFpm);
    return fastest;
}

bool flyableAll(const DescentPlan& plan)
{
    if (plan.Options.Model == PlanModel::Constant)
        return isFlyable(plan.Inputs.DescentRate, plan.Result.TrueAirSpeed);
    return std::all_of(plan.Flown.Path.begin(), plan.Flown.Path.end(),
                       [](const PathPoint& p) { return isFlyable(p.rateFpm, p.TasKt); });
}

// What the plan rests on, as figures.
void describe(DescentPlan& plan)
{
    const double altitudeToLoseFt = plan.Inputs.StartAltitude - plan.Inputs.TargetAltitude;
    const double descendingNm =
        plan.TopOfDescentNm - (plan.slowsDown() ? plan.Flown.SlowDownNm() : 0);
    plan.meanFeetPerNm = descendingNm > 0 ? altitudeToLoseFt / descendingNm : 0;
    plan.meanAngleDeg = std::atan(plan.meanFeetPerNm / FeetPerNm) * DegreesPerRadian;
    plan.ThreeDegreeNm = altitudeToLoseFt / ThreeDegreeFeetPerNm;
    plan.threeToOneNm = altitudeToLoseFt * ThreeToOneNmPerFt;
    if (plan.Options.Model == PlanModel::Schedule) {
        plan.crossoverFt = crossoverFt(plan.Conditions);
        plan.slowDownFromKt = plan.Flown.SlowsDown ? slowDownFromKt(plan.Conditions) : 0;
    }
    plan.steepest = steepestOf(plan);
    plan.fastestRateFpm = fastestOf(plan);
    plan.flyable = flyableAll(plan);
}

DescentPlan notPlanned(PlanState state, PlanRefusal refusal)
{
    DescentPlan plan;
    plan.State = state;
    plan.problem.refusal = refusal;
    return plan;
}

DescentPlan beyondDrawing()
{
    return notPlanned(PlanState::BeyondDrawing, PlanRefusal::BeyondDrawing);
}

// Why the entries give no plan, or nothing when they may give one.
std::optional<DescentPlan> refusal(const DescentInputs& in, const PlanOptions& o)
{
    for (const EntryRow& row : EntryRows) {
        if (!std::isfinite(in.*row.input))
            return beyondDrawing();
    }
    if (!drawable(in.StartAltitude, HighestPlanAltitudeFt) ||
        !drawable(in.TargetAltitude, HighestPlanAltitudeFt))
        return beyondDrawing();
    if (in.StartAltitude < in.TargetAltitude)
        return notPlanned(PlanState::NothingToDescend, PlanRefusal::Climb);
    if (in.StartAltitude == in.TargetAltitude)
        return notPlanned(PlanState::NothingToDescend, PlanRefusal::NothingToDescend);
    if (in.DescentRate == 0)
        return notPlanned(PlanState::NoPlan, PlanRefusal::ZeroRate);
    if (in.DescentRate < 0)
        return notPlanned(PlanState::NoPlan, PlanRefusal::NegativeRate);
    if (in.AirSpeed == 0)
        return notPlanned(PlanState::NoPlan, PlanRefusal::ZeroAirSpeed);
    if (in.AirSpeed < 0)
        return notPlanned(PlanState::NoPlan, PlanRefusal::NegativeAirSpeed);
    for (const PlanOptionFile& f : PlanOptionFiles) {
        if (!optionProblem(f.Option, o, QLatin1Char('.')).isEmpty()) {
            DescentPlan refused = notPlanned(PlanState::NoPlan, PlanRefusal::SettingOutOfRange);
            refused.Options = o;
            refused.problem.setting = f.Option;
            return refused;
        }
    }
    return std::nullopt;
}

} // namespace

FlightConditions conditionsFor(const DescentInputs& in, const PlanOptions& o)
{
    FlightConditions c;
    c.CourseDeg = in.Heading;
    c.IasKt = o.SpeedKt.value_or(in.AirSpeed);
    c.Mach = o.Mach;
    c.SpeedLimitKt = o.SpeedLimitKt;
    c.SpeedLimitAltitudeFt = o.SpeedLimitAltitudeFt;
    c.IsaDeviationC = o.IsaDeviationC;
    c.Winds =
        o.Winds.empty() ? std::vector<WindLevel>{{0, in.WindDirection, in.WindSpeed}} : o.Winds;
    return c;
}

DescentRule scheduleRule(const DescentInputs& in, const PlanOptions& o)
{
    return {o.basis, in.DescentRate, o.rateBelowLimitFpm, o.pathAngleDeg};
}

DescentPlan PlanDescent(const DescentInputs& inputs, const PlanOptions& options,
                        QChar decimalSeparator, const std::optional<DescentResult>& calculated)
{
    if (std::optional<DescentPlan> refused = refusal(inputs, options)) {
        refused->DecimalSeparator = decimalSeparator;
        return *refused;
    }
    DescentPlan plan;
    try {
        plan.Result = calculated ? *calculated : ComputeDescent(inputs);
    } catch (const Failure&) {
        return beyondDrawing(); // overflow: nothing else is left
    }
    plan.Inputs = inputs;
    plan.Options = options;
    plan.DecimalSeparator = decimalSeparator;
    plan.Conditions = conditionsFor(inputs, options);
    plan.rule = modelRule(inputs, options);
    plan.Flown = fly(inputs, options);
    if (options.Model == PlanModel::Constant) {
        if (!descends(plan.Result, inputs))
            return notPlanned(PlanState::NoPlan, PlanRefusal::NoGroundSpeed);
        plan.TopOfDescentNm = plan.Result.MilesFromTarget;
        plan.TopOfDescentMinutes = plan.Result.TimeOfDescent;
        plan.otherModelNm = flownTopNm(plan.Flown);
    } else {
        if (!plan.Flown.Flown()) {
            DescentPlan refused = notPlanned(PlanState::NoPlan, PlanRefusal::NotFlown);
            refused.Flown = plan.Flown;
            return refused;
        }
        plan.TopOfDescentNm = plan.Flown.Top().DistanceNm;
        plan.TopOfDescentMinutes = plan.Flown.Top().MinutesToGo;
        plan.otherModelNm = topOfDescentNm(PlanModel::Constant, inputs, options);
    }
    describe(plan);
    for (double distanceNm :
         {plan.TopOfDescentNm, plan.Result.MilesFromTarget, plan.ThreeDegreeNm}) {
        if (!drawable(distanceNm, FarthestPlanNm))
            return beyondDrawing();
    }
    plan.State = PlanState::Ready;
    plan.CheckpointStepFt = checkpointStep(inputs.StartAltitude, inputs.TargetAltitude);
    plan.Checkpoints = options.Model == PlanModel::Constant ? constantCard(plan) : flownCard(plan);
    plan.WhatIfs = whatIfs(plan);
    return plan;
}

DescentPlan PlanEntries(const EntryValues& entries, const PlanOptions& options,
                        QChar decimalSeparator, const std::optional<DescentResult>& calculated)
{
    if (const EntryRow* unread = FirstUnreadEntry(entries)) {
        const EntryValue& entry = entries[unread->entry];
        DescentPlan refused =
            notPlanned(PlanState::NoPlan, entry.number.fault().kind == FailureKind::Overflow
                                              ? PlanRefusal::EntryTooLarge
                                              : PlanRefusal::EntryNotANumber);
        refused.problem.entry = unread->entry;
        refused.problem.typed = entry.text;
        refused.DecimalSeparator = decimalSeparator;
        return refused;
    }
    return PlanDescent(InputsOf(entries), options, decimalSeparator, calculated);
}

double pathAltitudeFt(const DescentPlan& plan, double distanceNm)
{
    const DescentInputs& in = plan.Inputs;
    if (distanceNm >= plan.TopOfDescentNm)
        return in.StartAltitude;
    if (distanceNm <= 0)
        return in.TargetAltitude;
    if (plan.Options.Model == PlanModel::Constant)
        return in.TargetAltitude + distanceNm / plan.TopOfDescentNm * plan.Result.AltitudeToLose;
    // The stretch of the path that holds the distance, then the altitude within it by halving.
    const std::vector<PathPoint>& path = plan.Flown.Path; // the fix first
    const auto beyond =
        std::upper_bound(path.begin(), path.end(), distanceNm,
                         [](double nm, const PathPoint& p) { return nm < p.DistanceNm; });
    if (beyond == path.begin())
        return in.TargetAltitude;
    if (beyond == path.end())
        return in.StartAltitude;
    double lowFt = (beyond - 1)->AltitudeFt;
    double highFt = beyond->AltitudeFt;
    for (int i = 0; i < 60 && highFt - lowFt > 0.01; ++i) {
        const double middleFt = (lowFt + highFt) / 2;
        (PointAt(plan.Conditions, plan.Flown, middleFt).DistanceNm < distanceNm ? lowFt : highFt) =
            middleFt;
    }
    return (lowFt + highFt) / 2;
}

double pathDistanceNm(const DescentPlan& plan, double altitudeFt)
{
    const DescentInputs& in = plan.Inputs;
    if (altitudeFt >= in.StartAltitude)
        return plan.TopOfDescentNm;
    if (altitudeFt <= in.TargetAltitude)
        return 0;
    if (plan.Options.Model == PlanModel::Constant)
        return plan.TopOfDescentNm * (altitudeFt - in.TargetAltitude) / plan.Result.AltitudeToLose;
    return PointAt(plan.Conditions, plan.Flown, altitudeFt).DistanceNm;
}

double planGroundSpeedKt(const DescentPlan& plan, double altitudeFt)
{
    if (plan.Options.Model == PlanModel::Constant)
        return plan.Result.GroundSpeed;
    const FlightConditions& c = plan.Conditions;
    return GroundSpeedKt(c.CourseDeg, TasKt(c, altitudeFt), WindAt(c.Winds, altitudeFt));
}

double planRateFpm(const DescentPlan& plan, double altitudeFt, std::optional<double> groundSpeedKt)
{
    const double gs = groundSpeedKt.value_or(planGroundSpeedKt(plan, altitudeFt));
    return rateFpmAt(plan.rule, gs, altitudeFt < plan.Conditions.SpeedLimitAltitudeFt);
}

} // namespace varelo
