#pragma once

#include "DescentMonitor.h"
#include "DescentPlan.h"
#include "PathRejoin.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace varelo {

/// The planner's words: every text made from a plan's figures, written at the edge with the
/// figures of PlanFigures and the plan's decimal separator. One distance unit word ("nm").

/// What is shown instead of a plan that is not Ready, in one line: "Descent rate is 0".
QString planMessageText(const DescentPlan& plan);

/// The answer in one line, the other model's beside it, and the flag of a plan that cannot be
/// flown: "Top of descent 100.7 nm before the fix, 16:35 to go (calculator: 126.9 nm)".
QString headlineText(const DescentPlan& plan);

/// Empty for a flyable plan; otherwise why not: "Not flyable: 13.1° through the air at 3000 ft,
/// steeper than 5.0°."
QString flyableText(const DescentPlan& plan);

/// The descent in two sentences, for the picture's description and the printed page; the basis
/// says what it rests on.
QString summaryText(const DescentPlan& plan);

/// The rule the plan is flown by: "Rate 2000 fpm", "Rates 2100 fpm above 10000 ft, 1500 fpm
/// below", "Path angle 3.0°: 2510 fpm at the top, 1380 fpm at the fix".
QString ruleText(const DescentPlan& plan);

/// The speeds the plan flies: the Mach and the IAS with the crossover altitude, the limit speed
/// and altitude with the slow-down, the ISA deviation.
QString speedsText(const DescentPlan& plan);

/// What the plan rests on: the rule, the speeds, the ground and true air speeds at the top, the
/// mean flight-path angle and feet per nm, the 3-degree top of descent and the 3-to-1 figure.
QString BasisText(const DescentPlan& plan);

/// The winds the plan was made with, in one line.
QString WindsUsedText(const DescentPlan& plan);

/// A card row's name: "Top of descent", "Slow down to 250 kt", "Descend at 250 kt", "Fix", or
/// empty for a round altitude.
QString checkpointName(const DescentPlan& plan, const Checkpoint& checkpoint);

/// A what-if's change in words: "+10 kt head wind", "Rate 1800 fpm (200 lower)".
QString whatIfName(const WhatIf& whatIf, QChar decimalSeparator);

/// Texts in rows and columns: the first column names the row, the others hold figures.
struct TextTable
{
    QStringList Headers;
    QList<QStringList> Rows;
};

TextTable CardTable(const DescentPlan& plan);
/// The entries as they are first, then the what-ifs that move the top of descent.
TextTable WhatIfTable(const DescentPlan& plan);

/// A table as plain text in aligned columns: the first column to the left, the figures to the
/// right, one line a row after the headers'.
QString tableText(const TextTable& table);

/// The summary, the card and the what-if table as plain text in aligned columns.
QString PlanText(const DescentPlan& plan);

/// The altitude now against the planned path: "1200 ft above the planned path", "300 ft below
/// the planned path", or "On the planned path" within the band.
QString PathOffsetText(double aboveFt, QChar decimalSeparator);

/// The late-descent answer in a few lines: the rate needed and what it means, the angle and
/// where it meets the path, the altitude against the path; or the prompt for a distance.
QString lateDescentText(const DescentPlan& plan, const Rejoin& answer);

inline constexpr const char* NotFlyableText =
    QT_TRANSLATE_NOOP("PlanWords", "not flyable: start down now / ask for a longer track");

/// The live strip's line: "Top of descent in 4.6 nm (1:48)", "On the path: 2000 fpm",
/// "517 ft above the path: 2060 fpm, path in 66.4 nm", "990 ft below the path. Level off: path
/// in 4.2 nm", and how long the simulator has been silent.
QString progressText(const DescentPlan& plan, const DescentProgress& progress,
                     const AircraftPosition& aircraft);

} // namespace varelo
