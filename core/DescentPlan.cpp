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
constexpr double WindChange = 10;
constexpr double RateChangeFpm = 200;

QString feetText(double feet, QChar separator)
{
    return FormatFixed(feet, 6, 0, separator);
}

QString milesText(double miles, QChar separator)
{
    return FormatFixed(miles, 4, 2, separator);
}

QString signedMilesText(double miles, QChar separator)
{
    const QString text = milesText(miles, separator);
    return text.startsWith(QLatin1Char('-')) ? text : QString(QLatin1Char('+') + text);
}

} // namespace

QString MinutesSecondsText(double minutes)
{
    const double seconds = std::round(minutes * 60);
    const double secondsPart = std::fmod(seconds, 60); // exact, and an int even for long descents
    return QStringLiteral("%1:%2")
        .arg(QString::number((seconds - secondsPart) / 60, 'f', 0))
        .arg(int(secondsPart), 2, 10, QLatin1Char('0'));
}

namespace {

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

Checkpoint checkpointAt(const DescentPlan& plan, double altitudeFt, const QString& name)
{
    const DescentInputs& in = plan.Inputs;
    Checkpoint c;
    c.AltitudeFt = altitudeFt;
    c.MinutesToGo = (altitudeFt - in.TargetAltitude) / in.DescentRate;
    c.DistanceMiles = MilesInMinutes(plan.Result.GroundSpeed, c.MinutesToGo);
    c.Name = name;
    c.AltitudeText = feetText(altitudeFt, plan.DecimalSeparator);
    c.DistanceText = milesText(c.DistanceMiles, plan.DecimalSeparator);
    c.TimeText = MinutesSecondsText(c.MinutesToGo);
    return c;
}

std::vector<Checkpoint> checkpoints(const DescentPlan& plan, double stepFt)
{
    const double startFt = plan.Inputs.StartAltitude;
    const double targetFt = plan.Inputs.TargetAltitude;
    std::vector<Checkpoint> rows{checkpointAt(plan, startFt, QStringLiteral("Top of descent"))};
    const double top = std::ceil(startFt / stepFt) - 1;
    const int marks = int(interiorMarks(startFt, targetFt, stepFt));
    for (int i = 0; i < marks; ++i)
        rows.push_back(checkpointAt(plan, (top - i) * stepFt, QString()));
    rows.push_back(checkpointAt(plan, targetFt, QStringLiteral("Fix")));
    return rows;
}

bool descends(const DescentResult& r, const DescentInputs& in)
{
    return in.StartAltitude > in.TargetAltitude && in.DescentRate > 0 && r.GroundSpeed > 0;
}

struct Variation
{
    const char* Words; // %1: the change, %2: the changed entry
    double DescentInputs::*Entry;
    double Change;
    double Lowest;
};

constexpr double Unbounded = -std::numeric_limits<double>::infinity();

// clang-format off
constexpr Variation Variations[] = {
    {"Wind %2 (%1 weaker)",     &DescentInputs::WindSpeed,   -WindChange,    0},
    {"Wind %2 (%1 stronger)",   &DescentInputs::WindSpeed,   WindChange,     Unbounded},
    {"Rate %2 fpm (%1 lower)",  &DescentInputs::DescentRate, -RateChangeFpm, Unbounded},
    {"Rate %2 fpm (%1 higher)", &DescentInputs::DescentRate, RateChangeFpm,  Unbounded},
};
// clang-format on

WhatIf whatIf(const DescentPlan& plan, const Variation& v)
{
    const QChar sep = plan.DecimalSeparator;
    DescentInputs changed = plan.Inputs;
    changed.*v.Entry = std::max(v.Lowest, changed.*v.Entry + v.Change);
    WhatIf w;
    w.Change = QString::fromLatin1(v.Words).arg(FormatFixed(std::fabs(v.Change), 4, 0, sep),
                                                FormatFixed(changed.*v.Entry, 6, 0, sep));
    try {
        const DescentResult r = ComputeDescent(changed, sep);
        w.Planned = descends(r, changed);
        w.DistanceMiles = r.MilesFromTarget;
        w.DistanceText = r.MilesFromTargetText;
    } catch (const Failure&) {
        w.Planned = false;
    }
    if (w.Planned)
        w.DifferenceText = signedMilesText(w.DistanceMiles - plan.Result.MilesFromTarget, sep);
    else
        w.DistanceText = QStringLiteral("no descent");
    return w;
}

std::vector<WhatIf> whatIfs(const DescentPlan& plan)
{
    WhatIf asEntered;
    asEntered.Change = QStringLiteral("Your entries");
    asEntered.Planned = true;
    asEntered.DistanceMiles = plan.Result.MilesFromTarget;
    asEntered.DistanceText = plan.Result.MilesFromTargetText;
    std::vector<WhatIf> rows{asEntered};
    for (const Variation& v : Variations)
        rows.push_back(whatIf(plan, v));
    return rows;
}

QString summary(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    const DescentInputs& in = plan.Inputs;
    return QStringLiteral("Descent from %1 ft to %2 ft at %3 fpm and a ground speed of %4: top of "
                          "descent %5 miles before the fix, %6 minutes to go. Checkpoints every "
                          "%7 ft. A 3%8 path would start down %9 miles before the fix.")
        .arg(feetText(in.StartAltitude, sep), feetText(in.TargetAltitude, sep),
             plan.Result.VerticalSpeedText, FormatFixed(plan.Result.GroundSpeed, 4, 0, sep),
             plan.Result.MilesFromTargetText, MinutesSecondsText(plan.Result.TimeOfDescent),
             feetText(plan.CheckpointStepFt, sep), QString(QChar(0x00B0)),
             milesText(plan.ThreeDegreeMiles, sep));
}

DescentPlan notPlanned(PlanState state, const QString& message)
{
    DescentPlan plan;
    plan.State = state;
    plan.Message = message;
    return plan;
}

} // namespace

DescentPlan PlanDescent(const DescentInputs& inputs, QChar decimalSeparator)
{
    const DescentResult result = ComputeDescent(inputs, decimalSeparator);
    if (inputs.StartAltitude <= inputs.TargetAltitude)
        return notPlanned(PlanState::NothingToDescend, QStringLiteral("Nothing to descend"));
    if (inputs.DescentRate < 0)
        return notPlanned(PlanState::NoPlan,
                          QStringLiteral("No descent: the desired descent rate is below zero."));
    if (!descends(result, inputs))
        return notPlanned(PlanState::NoPlan,
                          QStringLiteral("No descent: the wind leaves no ground speed."));

    DescentPlan plan;
    plan.State = PlanState::Ready;
    plan.Inputs = inputs;
    plan.Result = result;
    plan.DecimalSeparator = decimalSeparator;
    plan.ThreeDegreeMiles = result.AltitudeToLose / ThreeDegreeFeetPerMile;
    plan.CheckpointStepFt = checkpointStep(inputs.StartAltitude, inputs.TargetAltitude);
    plan.Checkpoints = checkpoints(plan, plan.CheckpointStepFt);
    plan.WhatIfs = whatIfs(plan);
    plan.Summary = summary(plan);
    plan.Headline = QStringLiteral("Top of descent %1 miles before the fix, %2 minutes to go")
                        .arg(result.MilesFromTargetText, MinutesSecondsText(result.TimeOfDescent));
    return plan;
}

DescentPlan PlanEntries(const QStringList& entryTexts, QChar decimalSeparator)
{
    DescentInputs inputs;
    try {
        inputs = ConvertEntries(entryTexts, decimalSeparator);
    } catch (const EntryFailure& f) {
        const bool tooLarge = f.message() == QLatin1String(messages::Overflow);
        return notPlanned(PlanState::NoPlan, QStringLiteral("%1 is %2: '%3'")
                                                 .arg(QLatin1String(InputFields[f.field()].Name),
                                                      tooLarge ? QStringLiteral("too large")
                                                               : QStringLiteral("not a number"),
                                                      f.text()));
    }
    try {
        return PlanDescent(inputs, decimalSeparator);
    } catch (const Failure& f) {
        return notPlanned(PlanState::NoPlan, QStringLiteral("No descent: %1.").arg(f.message()));
    }
}

LateDescent AnswerLateDescent(const DescentPlan& plan, double distanceMiles)
{
    LateDescent answer;
    if (plan.State != PlanState::Ready)
        return answer;
    const QChar sep = plan.DecimalSeparator;
    if (!(distanceMiles > 0) || !std::isfinite(distanceMiles)) {
        answer.Text =
            QStringLiteral("Type the distance to the fix to see the rate needed from %1 ft.")
                .arg(feetText(plan.Inputs.StartAltitude, sep));
        return answer;
    }
    const double altitudeToLoseFt = plan.Result.AltitudeToLose;
    const double minutesLeft = distanceMiles / MilesInMinutes(plan.Result.GroundSpeed, 1);
    answer.Answered = true;
    answer.NeededRateFpm = altitudeToLoseFt / minutesLeft;
    answer.PathAngleDeg =
        std::atan(altitudeToLoseFt / (distanceMiles * FeetPerNauticalMile)) * 180 / Pi;
    answer.ExtraRateFpm = answer.NeededRateFpm - plan.Inputs.DescentRate;

    const QString needed = FormatFixed(answer.NeededRateFpm, 6, 0, sep);
    const QString angle = FormatFixed(answer.PathAngleDeg, 4, 1, sep);
    const QString judgement =
        distanceMiles < plan.Result.MilesFromTarget
            ? QStringLiteral("%1 fpm more than your desired rate")
                  .arg(FormatFixed(answer.ExtraRateFpm, 6, 0, sep))
            : QStringLiteral("within your desired rate; the top of descent is %1 miles ahead")
                  .arg(milesText(distanceMiles - plan.Result.MilesFromTarget, sep));
    answer.Text = QStringLiteral("%1 fpm needed: %2.\nFlight-path angle %3%4.")
                      .arg(needed, judgement, angle, QString(QChar(0x00B0)));
    return answer;
}

TextTable CardTable(const DescentPlan& plan)
{
    TextTable table{{QStringLiteral("Checkpoint"), QStringLiteral("Altitude (ft)"),
                     QStringLiteral("Distance (miles)"), QStringLiteral("Time to go")},
                    {}};
    for (const Checkpoint& c : plan.Checkpoints)
        table.Rows.append({c.Name, c.AltitudeText, c.DistanceText, c.TimeText});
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
