#include "PlanTexts.h"

#include "NumberText.h"
#include "PlanFigures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace varelo {

// These texts in the user's language (the program's translations).
struct PlanWords
{
    Q_DECLARE_TR_FUNCTIONS(PlanWords)
};

namespace {

const QString Degree(QChar(0x00B0));

QString feet(double value, QChar sep)
{
    return FeetText(value, sep) + QStringLiteral(" ft");
}

QString nm(double value, QChar sep)
{
    return DistanceText(value, sep) + QStringLiteral(" nm");
}

QString fpm(double value, QChar sep)
{
    return RateText(value, sep) + QStringLiteral(" fpm");
}

QString kt(double value, QChar sep)
{
    return SpeedText(value, sep) + QStringLiteral(" kt");
}

QString degrees(double value, QChar sep)
{
    return AngleText(value, sep) + Degree;
}

// Crossover altitudes are a guide, to the hundred feet.
QString roundedFeet(double value, QChar sep)
{
    return feet(std::round(value / 100) * 100, sep);
}

bool singleRate(const DescentPlan& plan)
{
    return plan.rule.basis == DescentBasis::Rate && !plan.rule.rateBelowLimitFpm;
}

} // namespace

QString planMessageText(const DescentPlan& plan)
{
    const PlanProblem& p = plan.problem;
    switch (p.refusal) {
    case PlanRefusal::None:
        break;
    case PlanRefusal::EntryNotANumber:
    case PlanRefusal::EntryTooLarge:
        return PlanWords::tr("%1 is %2: '%3'")
            .arg(QCoreApplication::translate("varelo::EntryRow", RowOf(p.entry).words),
                 p.refusal == PlanRefusal::EntryTooLarge ? PlanWords::tr("too large")
                                                         : PlanWords::tr("not a number"),
                 p.typed);
    case PlanRefusal::Climb:
        return PlanWords::tr("The start is below the target: this is a climb");
    case PlanRefusal::NothingToDescend:
        return PlanWords::tr("Nothing to descend");
    case PlanRefusal::ZeroRate:
        return PlanWords::tr("Descent rate is 0");
    case PlanRefusal::NegativeRate:
        return PlanWords::tr("No descent: the desired descent rate is below zero.");
    case PlanRefusal::ZeroAirSpeed:
        return PlanWords::tr("Air speed is 0");
    case PlanRefusal::NegativeAirSpeed:
        return PlanWords::tr("No descent: the air speed is below zero.");
    case PlanRefusal::SettingOutOfRange:
        return optionProblem(p.setting, plan.Options, plan.DecimalSeparator);
    case PlanRefusal::NoGroundSpeed:
        return PlanWords::tr("No descent: the wind leaves no ground speed.");
    case PlanRefusal::NotFlown:
        return PlanWords::tr("No descent: %1.")
            .arg(flightFailureText(plan.Flown.failure, plan.Flown.failureAtFt));
    case PlanRefusal::BeyondDrawing:
        return PlanWords::tr("Beyond what can be drawn: altitudes up to 1000000 ft and "
                             "distances up to 100000 nm.");
    }
    return {};
}

QString flyableText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready || plan.flyable)
        return {};
    const QChar sep = plan.DecimalSeparator;
    if (plan.steepest.airAngleDeg > SteepestFlyableDeg)
        return PlanWords::tr("Not flyable: %1 through the air at %2, steeper than %3.")
            .arg(degrees(plan.steepest.airAngleDeg, sep), feet(plan.steepest.altitudeFt, sep),
                 degrees(SteepestFlyableDeg, sep));
    return PlanWords::tr("Not flyable: %1, faster than %2.")
        .arg(fpm(plan.fastestRateFpm, sep), fpm(FastestFlyableFpm, sep));
}

QString headlineText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return {};
    const QChar sep = plan.DecimalSeparator;
    const bool otherIsFlown = plan.Options.Model == PlanModel::Constant;
    const QString other =
        plan.otherModelNm ? nm(*plan.otherModelNm, sep) : PlanWords::tr("no descent");
    QString text =
        PlanWords::tr("Top of descent %1 before the fix, %2 to go (%3: %4)")
            .arg(nm(plan.TopOfDescentNm, sep), TimeText(plan.TopOfDescentMinutes),
                 otherIsFlown ? PlanWords::tr("as flown") : PlanWords::tr("calculator"), other);
    const QString flag = flyableText(plan);
    return flag.isEmpty() ? text : text + QLatin1Char(' ') + flag;
}

QString ruleText(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    const DescentRule& rule = plan.rule;
    if (rule.basis == DescentBasis::Angle)
        return PlanWords::tr("Path angle %1: %2 at the top, %3 at the fix")
            .arg(degrees(rule.pathAngleDeg, sep), fpm(plan.Checkpoints.front().rateFpm, sep),
                 fpm(plan.Checkpoints.back().rateFpm, sep));
    if (rule.rateBelowLimitFpm)
        return PlanWords::tr("Rates %1 above %2, %3 below")
            .arg(fpm(rule.rateFpm, sep), feet(plan.Conditions.SpeedLimitAltitudeFt, sep),
                 fpm(*rule.rateBelowLimitFpm, sep));
    return PlanWords::tr("Rate %1").arg(fpm(rule.rateFpm, sep));
}

QString speedsText(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    if (plan.Options.Model == PlanModel::Constant)
        return PlanWords::tr("Speeds as the calculator: the ground speed at the start altitude "
                             "all the way down.");
    const FlightConditions& c = plan.Conditions;
    QString text = PlanWords::tr("Speeds as flown: ");
    if (plan.crossoverFt)
        text +=
            PlanWords::tr("Mach %1 / %2 (crossover %3)")
                .arg(MachText(*c.Mach, sep), kt(c.IasKt, sep), roundedFeet(*plan.crossoverFt, sep));
    else
        text += kt(c.IasKt, sep);
    if (plan.Flown.SlowsDown)
        text += PlanWords::tr(", %1 below %2 after a %3 slow-down from %4")
                    .arg(kt(c.SpeedLimitKt, sep), feet(c.SpeedLimitAltitudeFt, sep),
                         nm(plan.Flown.SlowDownNm(), sep), kt(plan.slowDownFromKt, sep));
    else
        text += PlanWords::tr(", at most %1 below %2")
                    .arg(kt(c.SpeedLimitKt, sep), feet(c.SpeedLimitAltitudeFt, sep));
    return text + PlanWords::tr("; ISA %1%2%3C.")
                      .arg(c.IsaDeviationC < 0 ? QString() : QStringLiteral("+"),
                           FormatFixed(c.IsaDeviationC, 4, 0, sep), Degree);
}

QString BasisText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return {};
    const QChar sep = plan.DecimalSeparator;
    const Checkpoint& top = plan.Checkpoints.front();
    return PlanWords::tr("%1. %2 At the top: GS %3, TAS %4. Mean flight-path angle %5 (%6 ft "
                         "per nm). 3%7 path: top of descent %8; 3-to-1: %9.")
        .arg(ruleText(plan), speedsText(plan), kt(top.GsKt, sep), kt(top.TasKt, sep),
             degrees(plan.meanAngleDeg, sep), FeetText(plan.meanFeetPerNm, sep), Degree,
             nm(plan.ThreeDegreeNm, sep), nm(plan.threeToOneNm, sep));
}

QString WindsUsedText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return {};
    const QChar sep = plan.DecimalSeparator;
    auto wind = [&](const WindLevel& w) {
        return PlanWords::tr("%1%2 at %3")
            .arg(SpeedText(w.FromDeg, sep), Degree, kt(w.SpeedKt, sep));
    };
    if (plan.Options.Model == PlanModel::Constant || plan.Options.Winds.empty())
        return PlanWords::tr("Wind: %1 at every altitude.")
            .arg(wind({0, plan.Inputs.WindDirection, plan.Inputs.WindSpeed}));
    QStringList levels;
    for (const WindLevel& w : plan.Options.Winds)
        levels << PlanWords::tr("%1 at %2").arg(wind(w), feet(w.AltitudeFt, sep));
    return PlanWords::tr("Winds aloft: %1.").arg(levels.join(QStringLiteral(", ")));
}

QString summaryText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return {};
    const QChar sep = plan.DecimalSeparator;
    const DescentInputs& in = plan.Inputs;
    return PlanWords::tr("Descent from %1 to %2: top of descent %3 before the fix, %4 to go. "
                         "Checkpoints every %5.")
        .arg(feet(in.StartAltitude, sep), feet(in.TargetAltitude, sep),
             nm(plan.TopOfDescentNm, sep), TimeText(plan.TopOfDescentMinutes),
             feet(plan.CheckpointStepFt, sep));
}

QString checkpointName(const DescentPlan& plan, const Checkpoint& checkpoint)
{
    const QString limit = kt(plan.Conditions.SpeedLimitKt, plan.DecimalSeparator);
    switch (checkpoint.kind) {
    case CheckpointKind::TopOfDescent:
        return PlanWords::tr("Top of descent");
    case CheckpointKind::Fix:
        return PlanWords::tr("Fix");
    case CheckpointKind::SlowDown:
        return PlanWords::tr("Slow down to %1").arg(limit);
    case CheckpointKind::DescendAtLimit:
        return PlanWords::tr("Descend at %1").arg(limit);
    case CheckpointKind::Round:
        break;
    }
    return {};
}

QString whatIfName(const WhatIf& w, QChar decimalSeparator)
{
    const QChar sep = decimalSeparator;
    const bool lower = w.change == WhatIfChange::LowerRate ||
                       w.change == WhatIfChange::LowerAngle || w.change == WhatIfChange::LowerSpeed;
    const QString way = lower ? PlanWords::tr("lower") : PlanWords::tr("higher");
    switch (w.change) {
    case WhatIfChange::HeadWind:
        return PlanWords::tr("+%1 head wind").arg(kt(w.step, sep));
    case WhatIfChange::TailWind:
        return PlanWords::tr("+%1 tail wind").arg(kt(w.step, sep));
    case WhatIfChange::LowerRate:
    case WhatIfChange::HigherRate:
        if (w.changedBelowLimitFpm)
            return PlanWords::tr("Rates %1/%2 (%3 %4)")
                .arg(RateText(w.changedFigure, sep), fpm(*w.changedBelowLimitFpm, sep),
                     RateText(w.step, sep), way);
        return PlanWords::tr("Rate %1 (%2 %3)")
            .arg(fpm(w.changedFigure, sep), RateText(w.step, sep), way);
    case WhatIfChange::LowerAngle:
    case WhatIfChange::HigherAngle:
        return PlanWords::tr("Path angle %1 (%2 %3)")
            .arg(degrees(w.changedFigure, sep), AngleText(w.step, sep), way);
    case WhatIfChange::LowerSpeed:
    case WhatIfChange::HigherSpeed:
        return PlanWords::tr("IAS %1 (%2 %3)")
            .arg(kt(w.changedFigure, sep), SpeedText(w.step, sep), way);
    }
    return {};
}

TextTable CardTable(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    TextTable table{{PlanWords::tr("Checkpoint"), PlanWords::tr("Altitude (ft)"),
                     PlanWords::tr("Distance (nm)"), PlanWords::tr("Time to go"),
                     PlanWords::tr("TAS (kt)"), PlanWords::tr("GS (kt)"),
                     PlanWords::tr("Rate (fpm)")},
                    {}};
    for (const Checkpoint& c : plan.Checkpoints)
        table.Rows.append({checkpointName(plan, c), FeetText(c.AltitudeFt, sep),
                           DistanceText(c.DistanceNm, sep), TimeText(c.MinutesToGo),
                           SpeedText(c.TasKt, sep), SpeedText(c.GsKt, sep),
                           c.rateFpm > 0 ? RateText(c.rateFpm, sep) : PlanWords::tr("level")});
    return table;
}

TextTable WhatIfTable(const DescentPlan& plan)
{
    const QChar sep = plan.DecimalSeparator;
    TextTable table{
        {PlanWords::tr("Entries"), PlanWords::tr("TOD (nm)"), PlanWords::tr("Change (nm)")}, {}};
    if (plan.State != PlanState::Ready)
        return table;
    table.Rows.append(
        {PlanWords::tr("Your entries"), DistanceText(plan.TopOfDescentNm, sep), QString()});
    for (const WhatIf& w : plan.WhatIfs)
        table.Rows.append({whatIfName(w, sep), DistanceText(w.DistanceNm, sep),
                           DistanceChangeText(w.DistanceNm, plan.TopOfDescentNm, sep)});
    return table;
}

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

QString PlanText(const DescentPlan& plan)
{
    if (plan.State != PlanState::Ready)
        return planMessageText(plan) + QLatin1Char('\n');
    return summaryText(plan) + QLatin1Char(' ') + BasisText(plan) + QStringLiteral("\n\n") +
           tableText(CardTable(plan)) + QLatin1Char('\n') + tableText(WhatIfTable(plan));
}

QString PathOffsetText(double aboveFt, QChar decimalSeparator)
{
    if (std::fabs(aboveFt) <= PathBandFt)
        return PlanWords::tr("On the planned path");
    return PlanWords::tr("%1 %2 the planned path")
        .arg(feet(std::fabs(aboveFt), decimalSeparator),
             aboveFt > 0 ? PlanWords::tr("above") : PlanWords::tr("below"));
}

namespace {

// How the rate needed compares with the plan's: on a path angle, its angle with the plan's.
QString judgement(const DescentPlan& plan, const Rejoin& answer)
{
    const QChar sep = plan.DecimalSeparator;
    if (plan.rule.basis == DescentBasis::Angle && answer.verdict != LateVerdict::NotFlyable) {
        const QString path =
            PlanWords::tr("your %1 path").arg(degrees(plan.rule.pathAngleDeg, sep));
        if (answer.verdict == LateVerdict::WithinRate)
            return PlanWords::tr("within ") + path;
        const double steeperDeg = std::round(answer.pathAngleDeg * 10) / 10 -
                                  std::round(plan.rule.pathAngleDeg * 10) / 10;
        return PlanWords::tr("%1 steeper than %2").arg(degrees(steeperDeg, sep), path);
    }
    const QString planned =
        singleRate(plan) ? PlanWords::tr("your desired rate")
                         : PlanWords::tr("the planned %1 here").arg(fpm(answer.planRateFpm, sep));
    switch (answer.verdict) {
    case LateVerdict::NotFlyable:
        return PlanWords::tr(NotFlyableText);
    case LateVerdict::AboveRate:
        return PlanWords::tr("%1 more than %2")
            .arg(fpm(ShownRate(answer.rateFpm) - ShownRate(answer.planRateFpm), sep), planned);
    case LateVerdict::WithinRate:
        break;
    }
    return PlanWords::tr("within %1").arg(planned);
}

QString meetsText(const DescentPlan& plan, const Rejoin& answer)
{
    const QChar sep = plan.DecimalSeparator;
    if (answer.meetsTarget)
        return PlanWords::tr("down to %1 at the fix").arg(feet(answer.meetsAtFt, sep));
    return PlanWords::tr("meets the path in %1 at %2")
        .arg(nm(answer.meetsInNm, sep), feet(answer.meetsAtFt, sep));
}

} // namespace

QString lateDescentText(const DescentPlan& plan, const Rejoin& answer)
{
    const QChar sep = plan.DecimalSeparator;
    const QString offset = PathOffsetText(answer.abovePathFt, sep) + QLatin1Char('.');
    switch (answer.kind) {
    case RejoinKind::NoAnswer:
        if (plan.State != PlanState::Ready)
            return {};
        return PlanWords::tr("Type the distance to the fix to see the rate needed from %1.")
            .arg(feet(answer.altitudeFt, sep));
    case RejoinKind::BeyondDrawing: {
        DescentPlan beyond;
        beyond.problem.refusal = PlanRefusal::BeyondDrawing;
        return planMessageText(beyond);
    }
    case RejoinKind::NoDescent:
        return PlanWords::tr("No descent: %1.\n%2")
            .arg(flightFailureText(answer.failure, answer.failureAtFt), offset);
    case RejoinKind::BeforeTop:
        return PlanWords::tr("On the planned path: the top of descent is %1 ahead, then %2.")
            .arg(nm(answer.meetsInNm, sep), fpm(answer.planRateFpm, sep));
    case RejoinKind::OnPath:
        if (answer.rateFpm > 0)
            return PlanWords::tr("On the planned path: %1.").arg(fpm(answer.rateFpm, sep));
        return PlanWords::tr("On the planned path: level, slowing down to %1.")
            .arg(kt(plan.Conditions.SpeedLimitKt, sep));
    case RejoinKind::LevelOff:
        if (answer.meetsTarget)
            return PlanWords::tr("At or below the target altitude: no descent needed.\n") + offset;
        return PlanWords::tr("Level off: path in %1, then %2.\n%3")
            .arg(nm(answer.meetsInNm, sep), fpm(answer.planRateFpm, sep), offset);
    case RejoinKind::Unreachable:
        return PlanWords::tr("No descent rate gets there: %1.\n%2")
            .arg(PlanWords::tr(NotFlyableText), offset);
    case RejoinKind::Descend:
        break;
    }
    return PlanWords::tr("%1 needed: %2.\nFlight-path angle %3; %4.\n%5")
        .arg(fpm(answer.rateFpm, sep), judgement(plan, answer), degrees(answer.pathAngleDeg, sep),
             meetsText(plan, answer), offset);
}

QString progressText(const DescentPlan& plan, const DescentProgress& progress,
                     const AircraftPosition& aircraft)
{
    const QChar sep = plan.DecimalSeparator;
    const Rejoin& r = progress.rejoin;
    const bool moving = aircraft.GroundSpeedKt > 0;
    const QString off =
        PlanWords::tr("%1 %2 the path")
            .arg(feet(std::fabs(r.abovePathFt), sep),
                 r.abovePathFt > 0 ? PlanWords::tr("above") : PlanWords::tr("below"));
    QString text;
    switch (r.kind == RejoinKind::BeyondDrawing ? DescentStage::AtFix : progress.Stage) {
    case DescentStage::AtFix:
        if (r.kind == RejoinKind::BeyondDrawing) {
            text = lateDescentText(plan, r);
            break;
        }
        text = PlanWords::tr("At the fix");
        break;
    case DescentStage::BeforeTop:
        text = PlanWords::tr("Top of descent in %1").arg(nm(progress.MilesToTop, sep));
        if (moving)
            text += QStringLiteral(" (%1)").arg(
                TimeText(progress.MilesToTop / aircraft.GroundSpeedKt * 60));
        break;
    case DescentStage::OnPath:
        text = r.rateFpm > 0 ? PlanWords::tr("On the path: %1").arg(fpm(r.rateFpm, sep))
                             : PlanWords::tr("On the path: level, slow down to %1")
                                   .arg(kt(plan.Conditions.SpeedLimitKt, sep));
        break;
    case DescentStage::Below:
        text = off + (r.meetsTarget
                          ? PlanWords::tr(". Level off: at or below the target altitude")
                          : PlanWords::tr(". Level off: path in %1").arg(nm(r.meetsInNm, sep)));
        break;
    case DescentStage::Above:
        if (r.kind == RejoinKind::Unreachable)
            text = off + PlanWords::tr(": no rate gets down by the fix");
        else if (r.kind == RejoinKind::NoDescent)
            text =
                off +
                PlanWords::tr(": no descent, %1").arg(flightFailureText(r.failure, r.failureAtFt));
        else
            text =
                off + QStringLiteral(": %1, %2%3")
                          .arg(fpm(r.rateFpm, sep),
                               r.meetsTarget
                                   ? PlanWords::tr("%1 at the fix").arg(feet(r.meetsAtFt, sep))
                                   : PlanWords::tr("path in %1").arg(nm(r.meetsInNm, sep)),
                               r.verdict == LateVerdict::NotFlyable ? PlanWords::tr(", not flyable")
                                                                    : QString());
        break;
    }
    if (aircraft.QuietSeconds > 0)
        text += PlanWords::tr(": no data for %1 s").arg(aircraft.QuietSeconds);
    return text;
}

} // namespace varelo
