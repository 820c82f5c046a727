#pragma once

#include "Descent.h"
#include "Entries.h"
#include "FlownDescent.h"
#include "PlanFigures.h"
#include "PlanOptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace varelo {

/// Height a 3-degree path loses over one nautical mile, the usual comparison for a descent.
inline constexpr double ThreeDegreeFeetPerMile = 318.4;
inline constexpr double FeetPerNauticalMile = 6076.12;

/// The largest plan that can be drawn and read; anything beyond gets a one-line message.
inline constexpr double HighestPlanAltitudeFt = 1e6;
inline constexpr double FarthestPlanNm = 1e5;

enum class PlanState {
    Ready,
    NothingToDescend, // the start altitude is at or below the target
    NoPlan,           // an entry that is no number, or entries that give no descent
    BeyondDrawing,    // figures too large (or not finite) to draw and read
};

/// One line of the descent card: where to be at an altitude on the way down.
struct Checkpoint
{
    double AltitudeFt = 0;
    double DistanceMiles = 0; // before the fix
    double MinutesToGo = 0;
    double TasKt = 0;
    double GsKt = 0;
    QString Name; // "Top of descent", "Fix", the slow-down's start and end, or empty
    QString AltitudeText;
    QString DistanceText;
    QString TimeText;
    QString TasText;
    QString GsText;
};

/// The top of descent with one entry changed.
struct WhatIf
{
    QString Change;
    bool Planned = false; // false when the changed entries give no descent
    double DistanceMiles = 0;
    QString DistanceText;
    QString DifferenceText; // against the entries as they are, signed
};

/// What a pilot needs when the fix is `distance` away and the aircraft at an altitude, by
/// default still at the start altitude.
struct LateDescent
{
    bool Answered = false;
    double NeededRateFpm = 0; // to the target at the fix
    double PathAngleDeg = 0;
    double ExtraRateFpm = 0; // above the desired rate; zero or less when within it
    double AbovePathFt = 0;  // against the planned path at that distance; below it when negative
    LateVerdict Verdict = LateVerdict::WithinRate;
    QString Text;
};

/// Texts in rows and columns: the first column names the row, the others hold figures.
struct TextTable
{
    QStringList Headers;
    QList<QStringList> Rows;
};

/// The whole descent for one set of entries and settings, in the model the settings choose: as
/// flown (the speed schedule through the standard atmosphere and the winds aloft, the path bent
/// where the ground speed changes) or as the calculator (the ground speed found at the start
/// altitude all the way down, a straight line).
struct DescentPlan
{
    PlanState State = PlanState::NoPlan;
    QString Message; // what is shown instead of a plan that is not Ready
    DescentInputs Inputs;
    PlanOptions Options;
    DescentResult Result;        // the calculator's own computation and texts
    FlightConditions Conditions; // the schedule and winds the descent is flown with
    FlownDescent Flown;          // the descent as flown, whichever model answers
    double TopOfDescentNm = 0;   // the chosen model's answer
    double TopOfDescentMinutes = 0;
    double ThreeDegreeMiles = 0; // where a 3-degree path to the same fix starts down
    double CheckpointStepFt = 0;
    std::vector<Checkpoint> Checkpoints; // top of descent first, the fix last
    std::vector<WhatIf> WhatIfs;         // the entries as they are first
    QString Headline;                    // the answer in one line, the other model's beside it
    QString Summary;                     // the picture in words
    QChar DecimalSeparator = QLatin1Char('.');
};

/// Plans the descent; never fails: entries that give no descent, or a plan that cannot be
/// drawn, come back not Ready with the reason in plain words. `calculated` is the calculator's
/// result for these very inputs when it has one, which the plan then takes rather than working
/// it out again.
DescentPlan PlanDescent(const DescentInputs& inputs, const PlanOptions& options,
                        QChar decimalSeparator,
                        const std::optional<DescentResult>& calculated = std::nullopt);

/// Plans for the calculator's entries as read; the first entry that is no number gives a plan
/// with a one-line Message naming it.
DescentPlan PlanEntries(const EntryValues& entries, const PlanOptions& options,
                        QChar decimalSeparator,
                        const std::optional<DescentResult>& calculated = std::nullopt);

/// The rate and angle needed from `altitudeNowFt` (the start altitude when not given) to the
/// target at the fix, `distanceMiles` away, in the plan's model, and where that altitude lies
/// against the planned path; for a distance of zero or less, not Answered and a prompt.
LateDescent AnswerLateDescent(const DescentPlan& plan, double distanceMiles,
                              std::optional<double> altitudeNowFt = std::nullopt);

/// What the plan rests on, in one line: the ground and true air speeds at the top, the mean
/// flight-path angle and feet per mile, the 3-degree top of descent and the 3-to-1 figure.
QString BasisText(const DescentPlan& plan);

/// The winds the plan was made with, in one line.
QString WindsUsedText(const DescentPlan& plan);

TextTable CardTable(const DescentPlan& plan);
TextTable WhatIfTable(const DescentPlan& plan);

/// The summary, the card and the what-if table as plain text in aligned columns.
QString PlanText(const DescentPlan& plan);

} // namespace varelo
