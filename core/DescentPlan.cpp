#include "DescentPlan.h"

#include "Entries.h"
#include "Failure.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varelo {

namespace {

constexpr int MaxCardRows = 25;
constexpr double WindChangeKt = 10;
constexpr double RateChangeFpm = 200;
constexpr double SpeedChangeKt = 10;

QString speedText(double knots, QChar separator)
{
    return FormatFixed(knots, 4, 0, separator);
}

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

Checkpoint checkpoint(const PathPoint& p, const QString& name, QChar sep)
{
    Checkpoint c;
    c.AltitudeFt = p.AltitudeFt;
    c.DistanceMiles = p.DistanceNm;
    c.MinutesToGo = p.MinutesToGo;
    c.TasKt = p.TasKt;
    c.GsKt = p.GsKt;
    c.Name = name;
    c.AltitudeText = FeetText(p.AltitudeFt, sep);
    c.DistanceText = DistanceText(p.DistanceNm, sep);
    c.TimeText = TimeText(p.MinutesToGo);
    c.TasText = speedText(p.TasKt, sep);
    c.GsText = speedText(p.GsKt, sep);
    return c;
}

QString rowName(size_t index, size_t count)
{
    if (index == 0)
        return QStringLiteral("Top of descent");
    return index + 1 == count ? QStringLiteral("Fix") : QString();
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
        rows.push_back(checkpoint(p, rowName(i, altitudes.size()), plan.DecimalSeparator));
    }
    return rows;
}

// The round altitudes as flown; where the descent slows down, its start and end take the place
// of a round row at the limit altitude, so the spacing below it shows the slower speed.
std::vector<Checkpoint> flownCard(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    const FlownDescent& d = plan.Flown;
    const double limitFt = plan.Conditions.SpeedLimitAltitudeFt;
    const std::vector<double> altitudes =
        cardAltitudes(plan.Inputs.StartAltitude, plan.Inputs.TargetAltitude, plan.CheckpointStepFt);
    std::vector<Checkpoint> rows;
    for (size_t i = 0; i < altitudes.size(); ++i) {
        const QString name = rowName(i, altitudes.size());
        if (!d.SlowsDown || altitudes[i] != limitFt || i == 0)
            rows.push_back(checkpoint(PointAt(plan.Conditions, d, altitudes[i]), name, sep));
    }
    if (d.SlowsDown) {
        const QString limit = speedText(plan.Conditions.SpeedLimitKt, sep);
        if (plan.Inputs.StartAltitude != limitFt)
            rows.push_back(
                checkpoint(d.SlowDownStart, QStringLiteral("Slow down to %1 kt").arg(limit), sep));
        rows.push_back(
            checkpoint(d.SlowDownEnd, QStringLiteral("Descend at %1 kt").arg(limit), sep));
        std::stable_sort(rows.begin(), rows.end(), [](const Checkpoint& a, const Checkpoint& b) {
            return a.DistanceMiles > b.DistanceMiles;
        });
    }
    return rows;
}

bool descends(const DescentResult& r, const DescentInputs& in)
{
    return in.StartAltitude > in.TargetAltitude && in.DescentRate > 0 && r.GroundSpeed > 0;
}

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

FlownDescent fly(const DescentInputs& in, const PlanOptions& o)
{
    const FlightConditions c = conditionsFor(in, o);
    if (!(c.IasKt > 0) || !(in.DescentRate > 0) || !(in.StartAltitude > in.TargetAltitude)) {
        FlownDescent none;
        none.Failure = QStringLiteral("no descent");
        return none;
    }
    return FlyDescent(c, in.StartAltitude, in.TargetAltitude, in.DescentRate);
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

PlanModel otherModel(PlanModel model)
{
    return model == PlanModel::Schedule ? PlanModel::Constant : PlanModel::Schedule;
}

enum class Varied { TailWind, Rate, Speed };

struct Variation
{
    const char* Words; // %1: the size of the change, %2: the changed figure
    Varied What;
    double Change;
};

// clang-format off
constexpr Variation Variations[] = {
    {"+%1 kt head wind",        Varied::TailWind, -WindChangeKt},
    {"+%1 kt tail wind",        Varied::TailWind, WindChangeKt},
    {"Rate %2 fpm (%1 lower)",  Varied::Rate,     -RateChangeFpm},
    {"Rate %2 fpm (%1 higher)", Varied::Rate,     RateChangeFpm},
    {"IAS %2 kt (%1 lower)",    Varied::Speed,    -SpeedChangeKt},
    {"IAS %2 kt (%1 higher)",   Varied::Speed,    SpeedChangeKt},
};
// clang-format on

// The descent speed the model flies: the calculator's air speed, or the planner's own where set.
double descentSpeedKt(const DescentInputs& in, const PlanOptions& o)
{
    return o.Model == PlanModel::Schedule ? o.SpeedKt.value_or(in.AirSpeed) : in.AirSpeed;
}

// Changes the entries and settings as the variation says, and gives the changed figure. A wind
// change is a component along the course added to the wind at every altitude, so a calm wind
// gets a head or tail wind rather than a speed in a direction nobody flies.
double vary(const Variation& v, DescentInputs& in, PlanOptions& o)
{
    switch (v.What) {
    case Varied::TailWind: {
        const WindLevel wind =
            WithTailWind({0, in.WindDirection, in.WindSpeed}, in.Heading, v.Change);
        in.WindDirection = wind.FromDeg;
        in.WindSpeed = wind.SpeedKt;
        for (WindLevel& level : o.Winds)
            level = WithTailWind(level, in.Heading, v.Change);
        return 0;
    }
    case Varied::Rate:
        in.DescentRate += v.Change;
        return in.DescentRate;
    case Varied::Speed:
        in.AirSpeed += v.Change;
        if (o.SpeedKt)
            *o.SpeedKt += v.Change;
        return descentSpeedKt(in, o);
    }
    return 0;
}

WhatIf whatIf(const DescentPlan& plan, const Variation& v)
{
    const QChar sep = plan.DecimalSeparator;
    DescentInputs in = plan.Inputs;
    PlanOptions o = plan.Options;
    const double changed = vary(v, in, o);
    WhatIf w;
    w.Change = QString::fromLatin1(v.Words)
                   .replace(QLatin1String("%2"), FormatFixed(changed, 6, 0, sep))
                   .arg(FormatFixed(std::fabs(v.Change), 4, 0, sep));
    const std::optional<double> distanceNm = topOfDescentNm(o.Model, in, o);
    w.Planned = distanceNm.has_value();
    if (w.Planned) {
        w.DistanceMiles = *distanceNm;
        w.DistanceText = DistanceText(*distanceNm, sep);
        w.DifferenceText = DistanceChangeText(*distanceNm, plan.TopOfDescentNm, sep);
    } else {
        w.DistanceText = QStringLiteral("no descent");
    }
    return w;
}

std::vector<WhatIf> whatIfs(const DescentPlan& plan)
{
    WhatIf asEntered;
    asEntered.Change = QStringLiteral("Your entries");
    asEntered.Planned = true;
    asEntered.DistanceMiles = plan.TopOfDescentNm;
    asEntered.DistanceText = DistanceText(plan.TopOfDescentNm, plan.DecimalSeparator);
    std::vector<WhatIf> rows{asEntered};
    for (const Variation& v : Variations)
        rows.push_back(whatIf(plan, v));
    return rows;
}

QString headline(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    const PlanModel other = otherModel(plan.Options.Model);
    const std::optional<double> otherNm = other == PlanModel::Schedule
                                              ? flownTopNm(plan.Flown)
                                              : topOfDescentNm(other, plan.Inputs, plan.Options);
    const QString otherText = otherNm ? DistanceText(*otherNm, sep) + QStringLiteral(" nm")
                                      : QStringLiteral("no descent");
    return QStringLiteral("Top of descent %1 nm before the fix, %2 to go (%3: %4)")
        .arg(DistanceText(plan.TopOfDescentNm, sep), TimeText(plan.TopOfDescentMinutes),
             other == PlanModel::Schedule ? QStringLiteral("as flown")
                                          : QStringLiteral("calculator"),
             otherText);
}

// What the speeds are taken as, in words.
QString basis(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    if (plan.Options.Model == PlanModel::Constant)
        return QStringLiteral("Speeds as the calculator: the ground speed at the start altitude "
                              "all the way down.");
    const FlightConditions& c = plan.Conditions;
    QString text = QStringLiteral("Speeds as flown: %1 kt").arg(speedText(c.IasKt, sep));
    if (c.Mach)
        text += QStringLiteral(" (Mach %1 above it)").arg(FormatFixed(*c.Mach, 4, 2, sep));
    if (plan.Flown.SlowsDown)
        text += QStringLiteral(", %1 kt below %2 ft after a %3-mile slow-down")
                    .arg(speedText(c.SpeedLimitKt, sep), FeetText(c.SpeedLimitAltitudeFt, sep),
                         DistanceText(plan.Flown.SlowDownNm(), sep));
    return text + QStringLiteral("; ISA %1%2C.")
                      .arg(QString(c.IsaDeviationC < 0 ? QString() : QStringLiteral("+")) +
                               FormatFixed(c.IsaDeviationC, 4, 0, sep),
                           QString(QChar(0x00B0)));
}

QString summary(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    const DescentInputs& in = plan.Inputs;
    return QStringLiteral("Descent from %1 ft to %2 ft at %3 fpm and a ground speed of %4: top of "
                          "descent %5 miles before the fix, %6 minutes to go. Checkpoints every "
                          "%7 ft. A 3%8 path would start down %9 miles before the fix. ")
               .arg(FeetText(in.StartAltitude, sep), FeetText(in.TargetAltitude, sep),
                    ResultText(Result::VerticalSpeed, plan.Result, sep),
                    speedText(plan.Checkpoints.front().GsKt, sep),
                    DistanceText(plan.TopOfDescentNm, sep), TimeText(plan.TopOfDescentMinutes),
                    FeetText(plan.CheckpointStepFt, sep), QString(QChar(0x00B0)),
                    DistanceText(plan.ThreeDegreeMiles, sep)) +
           basis(plan);
}

DescentPlan notPlanned(PlanState state, const QString& message)
{
    DescentPlan plan;
    plan.State = state;
    plan.Message = message;
    return plan;
}

const QString BeyondDrawing = QStringLiteral(
    "Beyond what can be drawn: altitudes up to 1,000,000 ft and distances up to 100,000 miles.");

// Why the entries give no plan in plain words, or nothing when they may give one.
std::optional<DescentPlan> refusal(const DescentInputs& in, const PlanOptions& o, QChar sep)
{
    for (const EntryRow& row : EntryRows) {
        if (!std::isfinite(in.*row.input))
            return notPlanned(PlanState::BeyondDrawing, BeyondDrawing);
    }
    if (!drawable(in.StartAltitude, HighestPlanAltitudeFt) ||
        !drawable(in.TargetAltitude, HighestPlanAltitudeFt))
        return notPlanned(PlanState::BeyondDrawing, BeyondDrawing);
    if (in.StartAltitude < in.TargetAltitude)
        return notPlanned(PlanState::NothingToDescend,
                          QStringLiteral("The start is below the target: this is a climb"));
    if (in.StartAltitude == in.TargetAltitude)
        return notPlanned(PlanState::NothingToDescend, QStringLiteral("Nothing to descend"));
    if (in.DescentRate == 0)
        return notPlanned(PlanState::NoPlan, QStringLiteral("Descent rate is 0"));
    if (in.DescentRate < 0)
        return notPlanned(PlanState::NoPlan,
                          QStringLiteral("No descent: the desired descent rate is below zero."));
    if (in.AirSpeed == 0)
        return notPlanned(PlanState::NoPlan, QStringLiteral("Air speed is 0"));
    if (in.AirSpeed < 0)
        return notPlanned(PlanState::NoPlan,
                          QStringLiteral("No descent: the air speed is below zero."));
    const QString problem = OptionsProblem(o, sep);
    if (!problem.isEmpty())
        return notPlanned(PlanState::NoPlan, problem);
    return std::nullopt;
}

} // namespace

DescentPlan PlanDescent(const DescentInputs& inputs, const PlanOptions& options,
                        QChar decimalSeparator, const std::optional<DescentResult>& calculated)
{
    if (std::optional<DescentPlan> refused = refusal(inputs, options, decimalSeparator))
        return *refused;
    DescentPlan plan;
    try {
        plan.Result = calculated ? *calculated : ComputeDescent(inputs);
    } catch (const Failure&) {
        return notPlanned(PlanState::BeyondDrawing,
                          BeyondDrawing); // overflow: nothing else is left
    }
    plan.Inputs = inputs;
    plan.Options = options;
    plan.DecimalSeparator = decimalSeparator;
    plan.Conditions = conditionsFor(inputs, options);
    plan.Flown = fly(inputs, options);
    if (options.Model == PlanModel::Constant) {
        if (!descends(plan.Result, inputs))
            return notPlanned(PlanState::NoPlan,
                              QStringLiteral("No descent: the wind leaves no ground speed."));
        plan.TopOfDescentNm = plan.Result.MilesFromTarget;
        plan.TopOfDescentMinutes = plan.Result.TimeOfDescent;
    } else {
        if (!plan.Flown.Flown())
            return notPlanned(PlanState::NoPlan,
                              QStringLiteral("No descent: %1.").arg(plan.Flown.Failure));
        plan.TopOfDescentNm = plan.Flown.Top().DistanceNm;
        plan.TopOfDescentMinutes = plan.Flown.Top().MinutesToGo;
    }
    plan.ThreeDegreeMiles = plan.Result.AltitudeToLose / ThreeDegreeFeetPerMile;
    for (double distanceNm :
         {plan.TopOfDescentNm, plan.Result.MilesFromTarget, plan.ThreeDegreeMiles}) {
        if (!drawable(distanceNm, FarthestPlanNm))
            return notPlanned(PlanState::BeyondDrawing, BeyondDrawing);
    }
    plan.State = PlanState::Ready;
    plan.CheckpointStepFt = checkpointStep(inputs.StartAltitude, inputs.TargetAltitude);
    plan.Checkpoints = options.Model == PlanModel::Constant ? constantCard(plan) : flownCard(plan);
    plan.WhatIfs = whatIfs(plan);
    plan.Summary = summary(plan);
    plan.Headline = headline(plan);
    return plan;
}

DescentPlan PlanEntries(const EntryValues& entries, const PlanOptions& options,
                        QChar decimalSeparator, const std::optional<DescentResult>& calculated)
{
    if (const EntryRow* unread = FirstUnreadEntry(entries)) {
        const EntryValue& entry = entries[unread->entry];
        const bool tooLarge = entry.number.fault().kind == FailureKind::Overflow;
        return notPlanned(PlanState::NoPlan, QStringLiteral("%1 is %2: '%3'")
                                                 .arg(QLatin1String(unread->words),
                                                      tooLarge ? QStringLiteral("too large")
                                                               : QStringLiteral("not a number"),
                                                      entry.text));
    }
    return PlanDescent(InputsOf(entries), options, decimalSeparator, calculated);
}

namespace {

// Faster than any descent: the answer is only that it cannot be flown.
constexpr double NoRateFpm = 99999;

// The altitude of the planned path `distanceNm` before the fix; the start altitude beyond the
// top of descent.
double pathAltitudeFt(const DescentPlan& plan, double distanceNm)
{
    const DescentInputs& in = plan.Inputs;
    if (distanceNm >= plan.TopOfDescentNm)
        return in.StartAltitude;
    if (plan.Options.Model == PlanModel::Constant)
        return in.TargetAltitude +
               distanceNm / MilesInMinutes(plan.Result.GroundSpeed, 1) * in.DescentRate;
    double lowFt = in.TargetAltitude;
    double highFt = in.StartAltitude;
    for (int i = 0; i < 80 && highFt - lowFt > 0.01; ++i) {
        const double middleFt = (lowFt + highFt) / 2;
        (PointAt(plan.Conditions, plan.Flown, middleFt).DistanceNm < distanceNm ? lowFt : highFt) =
            middleFt;
    }
    return (lowFt + highFt) / 2;
}

// The descent from an altitude to the target at the plan's rate, split into the miles flown
// descending and the level slow-down's.
struct DescentFrom
{
    QString Failure;
    double DescendingNm = 0;
    double SlowDownNm = 0;
};

DescentFrom descentFrom(const DescentPlan& plan, double altitudeFt)
{
    const DescentInputs& in = plan.Inputs;
    DescentFrom d;
    if (plan.Options.Model == PlanModel::Constant) {
        d.DescendingNm = MilesInMinutes(plan.Result.GroundSpeed,
                                        (altitudeFt - in.TargetAltitude) / in.DescentRate);
        return d;
    }
    const FlownDescent flown =
        altitudeFt == in.StartAltitude
            ? plan.Flown
            : FlyDescent(plan.Conditions, altitudeFt, in.TargetAltitude, in.DescentRate);
    d.Failure = flown.Failure;
    if (flown.Flown()) {
        d.SlowDownNm = flown.SlowsDown ? flown.SlowDownNm() : 0;
        d.DescendingNm = flown.Top().DistanceNm - d.SlowDownNm;
    }
    return d;
}

QString judgement(const DescentPlan& plan, const LateDescent& answer, double aheadNm)
{
    const QChar sep = plan.DecimalSeparator;
    switch (answer.Verdict) {
    case LateVerdict::NotFlyable:
        return QString::fromLatin1(NotFlyableText);
    case LateVerdict::AboveRate:
        return QStringLiteral("%1 fpm more than your desired rate")
            .arg(FeetText(answer.ExtraRateFpm, sep));
    case LateVerdict::WithinRate:
        break;
    }
    return QStringLiteral("within your desired rate; the top of descent is %1 miles ahead")
        .arg(DistanceText(aheadNm, sep));
}

} // namespace

namespace {

LateDescent answerLateDescent(const DescentPlan& plan, double distanceMiles,
                              std::optional<double> altitudeNowFt)
{
    LateDescent answer;
    if (plan.State != PlanState::Ready)
        return answer;
    const QChar sep = plan.DecimalSeparator;
    const DescentInputs& in = plan.Inputs;
    const double altitudeFt = altitudeNowFt.value_or(in.StartAltitude);
    if (!(distanceMiles > 0) || !drawable(distanceMiles, FarthestPlanNm) ||
        !drawable(altitudeFt, HighestPlanAltitudeFt)) {
        answer.Text =
            QStringLiteral("Type the distance to the fix to see the rate needed from %1 ft.")
                .arg(FeetText(altitudeFt, sep));
        return answer;
    }
    answer.AbovePathFt = altitudeFt - pathAltitudeFt(plan, distanceMiles);
    const QString offset = PathOffsetText(answer.AbovePathFt, sep) + QLatin1Char('.');
    if (!(altitudeFt > in.TargetAltitude)) {
        answer.Text =
            QStringLiteral("At or below the target altitude: no descent needed.\n") + offset;
        return answer;
    }
    const DescentFrom d = descentFrom(plan, altitudeFt);
    if (!d.Failure.isEmpty()) {
        answer.Text = QStringLiteral("No descent: %1.").arg(d.Failure);
        return answer;
    }
    answer.Answered = true;
    const double descendingNm = distanceMiles - d.SlowDownNm;
    const double altitudeToLoseFt = altitudeFt - in.TargetAltitude;
    answer.NeededRateFpm = descendingNm > 0 ? in.DescentRate * d.DescendingNm / descendingNm
                                            : std::numeric_limits<double>::infinity();
    answer.PathAngleDeg =
        descendingNm > 0
            ? std::atan(altitudeToLoseFt / (descendingNm * FeetPerNauticalMile)) * 180 / Pi
            : 90;
    answer.ExtraRateFpm = answer.NeededRateFpm - in.DescentRate;
    answer.Verdict = JudgeLateDescent(answer.NeededRateFpm, answer.PathAngleDeg, in.DescentRate);
    if (!(answer.NeededRateFpm <= NoRateFpm)) {
        answer.Text = QStringLiteral("No descent rate gets there: %1.\n%2")
                          .arg(QString::fromLatin1(NotFlyableText), offset);
        return answer;
    }
    const double aheadNm = distanceMiles - d.DescendingNm - d.SlowDownNm;
    answer.Text =
        QStringLiteral("%1 fpm needed: %2.\nFlight-path angle %3%4.\n%5")
            .arg(FeetText(answer.NeededRateFpm, sep), judgement(plan, answer, aheadNm),
                 FormatFixed(answer.PathAngleDeg, 4, 1, sep), QString(QChar(0x00B0)), offset);
    return answer;
}

} // namespace

LateDescent AnswerLateDescent(const DescentPlan& plan, double distanceMiles,
                              std::optional<double> altitudeNowFt)
{
    // A plan that can be drawn may still hold a rate so small that the miles from an altitude
    // overflow on the way.
    try {
        LateDescent answer = answerLateDescent(plan, distanceMiles, altitudeNowFt);
        if (std::isfinite(answer.AbovePathFt))
            return answer;
    } catch (const Failure&) {
    }
    LateDescent beyond;
    beyond.Text = BeyondDrawing;
    return beyond;
}

QString BasisText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return {};
    const QChar sep = plan.DecimalSeparator;
    const Checkpoint& top = plan.Checkpoints.front();
    const double altitudeToLoseFt = plan.Inputs.StartAltitude - plan.Inputs.TargetAltitude;
    const double slowDownNm = plan.Options.Model == PlanModel::Schedule && plan.Flown.SlowsDown
                                  ? plan.Flown.SlowDownNm()
                                  : 0;
    const double descendingNm = plan.TopOfDescentNm - slowDownNm;
    const double feetPerMile = descendingNm > 0 ? altitudeToLoseFt / descendingNm : 0;
    const double angleDeg = std::atan(feetPerMile / FeetPerNauticalMile) * 180 / Pi;
    const QString degree(QChar(0x00B0));
    return QStringLiteral("At the top: GS %1 kt, TAS %2 kt. Mean flight-path angle %3%4 (%5 ft "
                          "per mile). 3%4 path: top of descent %6 nm; 3-to-1: %7 nm.")
        .arg(top.GsText, top.TasText, FormatFixed(angleDeg, 4, 1, sep), degree,
             FeetText(feetPerMile, sep), DistanceText(plan.ThreeDegreeMiles, sep),
             DistanceText(altitudeToLoseFt / 1000 * 3, sep));
}

QString WindsUsedText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return {};
    const QChar sep = plan.DecimalSeparator;
    const QString degree(QChar(0x00B0));
    auto wind = [&](const WindLevel& w) {
        return QStringLiteral("%1%2 at %3 kt")
            .arg(FormatFixed(w.FromDeg, 4, 0, sep), degree, speedText(w.SpeedKt, sep));
    };
    if (plan.Options.Model == PlanModel::Constant || plan.Options.Winds.empty())
        return QStringLiteral("Wind: %1 at every altitude.")
            .arg(wind({0, plan.Inputs.WindDirection, plan.Inputs.WindSpeed}));
    QStringList levels;
    for (const WindLevel& w : plan.Options.Winds)
        levels << QStringLiteral("%1 at %2 ft").arg(wind(w), FeetText(w.AltitudeFt, sep));
    return QStringLiteral("Winds aloft: %1.").arg(levels.join(QStringLiteral(", ")));
}

TextTable CardTable(const DescentPlan& plan)
{
    TextTable table{{QStringLiteral("Checkpoint"), QStringLiteral("Altitude (ft)"),
                     QStringLiteral("Distance (miles)"), QStringLiteral("Time to go"),
                     QStringLiteral("TAS (kt)"), QStringLiteral("GS (kt)")},
                    {}};
    for (const Checkpoint& c : plan.Checkpoints)
        table.Rows.append(
            {c.Name, c.AltitudeText, c.DistanceText, c.TimeText, c.TasText, c.GsText});
    return table;
}

TextTable WhatIfTable(const DescentPlan& plan)
{
    TextTable table{
        {QStringLiteral("Entries"), QStringLiteral("TOD (miles)"), QStringLiteral("Change")}, {}};
    for (const WhatIf& w : plan.WhatIfs)
        table.Rows.append({w.Change, w.DistanceText, w.DifferenceText});
    return table;
}

namespace {

QString tableText(const TextTable& table)
{
    QList<qsizetype> widths;
    for (const QString& header : table.Headers)
        widths << header.size();
    for (const QStringList& row : table.Rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    auto line = [&](const QStringList& cells) -> QString {
        QStringList padded;
        for (qsizetype i = 0; i < cells.size(); ++i)
            padded << (i == 0 ? cells[i].leftJustified(widths[i])
                              : cells[i].rightJustified(widths[i]));
        QString text = padded.join(QStringLiteral("  "));
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text + QLatin1Char('\n');
    };
    QString text = line(table.Headers);
    for (const QStringList& row : table.Rows)
        text += line(row);
    return text;
}

} // namespace

QString PlanText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return plan.Message + QLatin1Char('\n');
    return plan.Summary + QStringLiteral("\n\n") + tableText(CardTable(plan)) + QLatin1Char('\n') +
           tableText(WhatIfTable(plan));
}

} // namespace varelo
