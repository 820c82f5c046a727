#pragma once

#include "Descent.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace varelo {

/// Height a 3-degree path loses over one nautical mile, the usual comparison for a descent.
inline constexpr double ThreeDegreeFeetPerMile = 318.4;
inline constexpr double FeetPerNauticalMile = 6076.12;

enum class PlanState {
    Ready,
    NothingToDescend, // the start altitude is at or below the target
    NoPlan,           // an entry that is no number, or entries that give no descent
};

/// One line of the descent card: where to be at an altitude on the way down.
struct Checkpoint
{
    double AltitudeFt = 0;
    double DistanceMiles = 0; // before the fix
    double MinutesToGo = 0;
    QString Name; // "Top of descent", "Fix" or empty
    QString AltitudeText;
    QString DistanceText;
    QString TimeText;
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

/// What a pilot still at the start altitude needs when the fix is `distance` away.
struct LateDescent
{
    bool Answered = false;
    double NeededRateFpm = 0;
    double PathAngleDeg = 0;
    double ExtraRateFpm = 0; // above the desired rate; zero or less when within it
    QString Text;
};

/// Texts in rows and columns: the first column names the row, the others hold figures.
struct TextTable
{
    QStringList Headers;
    QList<QStringList> Rows;
};

/// The whole descent for one set of entries. The ground speed found at the start altitude holds
/// all the way down, as in the calculator, so the path is a straight line.
struct DescentPlan
{
    PlanState State = PlanState::NoPlan;
    QString Message; // what is shown instead of a plan that is not Ready
    DescentInputs Inputs;
    DescentResult Result;        // the calculator's own computation and texts
    double ThreeDegreeMiles = 0; // where a 3-degree path to the same fix starts down
    double CheckpointStepFt = 0;
    std::vector<Checkpoint> Checkpoints; // top of descent first, the fix last
    std::vector<WhatIf> WhatIfs;         // the entries as they are first
    QString Headline;                    // the answer in one line
    QString Summary;                     // the picture in words
    QChar DecimalSeparator = QLatin1Char('.');
};

/// Minutes and seconds, "10:00", as the card shows times to go.
QString MinutesSecondsText(double minutes);

/// Plans the descent for the entries. Fails, as the calculator does, with a division error for a
/// zero air speed or descent rate; a plan that cannot be drawn comes back not Ready.
DescentPlan PlanDescent(const DescentInputs& inputs, QChar decimalSeparator);

/// Converts the calculator's seven entry texts as Calculate does and plans; never fails: an entry
/// that does not convert or a failed computation gives a plan with a one-line Message.
DescentPlan PlanEntries(const QStringList& entryTexts, QChar decimalSeparator);

/// The rate and angle needed from the start altitude to the target at the fix, `distanceMiles`
/// away, at the plan's ground speed; for a distance of zero or less, not Answered and a prompt.
LateDescent AnswerLateDescent(const DescentPlan& plan, double distanceMiles);

TextTable CardTable(const DescentPlan& plan);
TextTable WhatIfTable(const DescentPlan& plan);

/// The summary, the card and the what-if table as plain text in aligned columns.
QString PlanText(const DescentPlan& plan);

} // namespace varelo
