#pragma once

#include "Descent.h"
#include "DescentRule.h"
#include "Entries.h"
#include "FlownDescent.h"
#include "PlanOptions.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace varelo {

/// Height a 3-degree path loses over one nautical mile, the usual comparison for a descent.
inline constexpr double ThreeDegreeFeetPerNm = 318.4;
/// The rule of thumb: 3 nm for every 1,000 ft to lose.
inline constexpr double ThreeToOneNmPerFt = 3.0 / 1000;

/// How far above or below the planned path the aircraft still counts as on it. A pilot flying by
/// hand is held to within 100 ft of an altitude (the FAA's Airman Certification Standards,
/// instrument rating: "maintain altitude ... ±100 feet"), and the altimeter's hundreds are what
/// the eye reads at a glance; within the band the rate that rejoins the path is the planned rate
/// give or take a few fpm at any distance beyond a few miles, so telling the pilot to change it
/// would be noise.
inline constexpr double PathBandFt = 100;

/// The largest plan that can be drawn and read; anything beyond gets a one-line message.
inline constexpr double HighestPlanAltitudeFt = 1e6;
inline constexpr double FarthestPlanNm = 1e5;

enum class PlanState {
    Ready,
    NothingToDescend, // the start altitude is at or below the target
    NoPlan,           // an entry that is no number, or entries that give no descent
    BeyondDrawing,    // figures too large (or not finite) to draw and read
};

/// Why the entries and settings give no plan.
enum class PlanRefusal {
    None,
    EntryNotANumber,   // `entry` is the field, `typed` its text
    EntryTooLarge,     // likewise
    Climb,             // the start is below the target
    NothingToDescend,  // the start is the target
    ZeroRate,          // the desired descent rate is 0
    NegativeRate,      // ... below zero
    ZeroAirSpeed,      // the air speed is 0
    NegativeAirSpeed,  // ... below zero
    SettingOutOfRange, // `setting` is the first setting refused
    NoGroundSpeed,     // the calculator's model: the wind leaves no ground speed
    NotFlown,          // the schedule: the descent as flown failed (Flown says where)
    BeyondDrawing,     // figures too large (or not finite) to draw and read
};

struct PlanProblem
{
    PlanRefusal refusal = PlanRefusal::None;
    Entry entry = Entry::Heading; // with an entry: which
    QString typed;                // with an entry: the text as typed
    PlanOption setting = PlanOption::Mach;
};

/// What a row of the descent card marks.
enum class CheckpointKind {
    TopOfDescent,
    Round,          // a round altitude on the way down
    SlowDown,       // at the limit altitude, where the level slow-down begins
    DescendAtLimit, // at the limit altitude, the slow-down done
    Fix,
};

/// One line of the descent card: where to be at an altitude on the way down.
struct Checkpoint
{
    double AltitudeFt = 0;
    double DistanceNm = 0; // before the fix
    double MinutesToGo = 0;
    double TasKt = 0;
    double GsKt = 0;
    double rateFpm = 0; // the rate flown there; zero where the aircraft flies level
    CheckpointKind kind = CheckpointKind::Round;
};

/// What one what-if changes.
enum class WhatIfChange {
    HeadWind, // a wind along the course added at every altitude
    TailWind,
    LowerRate, // the rate (both rates where there are two) lower
    HigherRate,
    LowerAngle, // the path angle
    HigherAngle,
    LowerSpeed, // the descent speed
    HigherSpeed,
};

/// The top of descent with one entry or setting changed; only changes that move it are kept.
struct WhatIf
{
    WhatIfChange change = WhatIfChange::HeadWind;
    double step = 0;          // the size of the change: kt, fpm or degrees
    double changedFigure = 0; // the changed rate, angle or speed; nothing for a wind
    std::optional<double> changedBelowLimitFpm; // the second rate, where there is one
    double DistanceNm = 0;
};

/// The steepest point of a descent: the angle through the air and the rate there.
struct SteepestPoint
{
    double airAngleDeg = 0;
    double altitudeFt = 0;
    double rateFpm = 0;
    double tasKt = 0;
};

/// The whole descent for one set of entries and settings, in the model the settings choose: as
/// flown (the speed schedule through the standard atmosphere and the winds aloft, by the rule the
/// settings choose, the path bent where the ground speed changes) or as the calculator (the
/// ground speed found at the start altitude all the way down at the desired rate, a straight
/// line). Numbers only: PlanTexts writes them for the pilot.
struct DescentPlan
{
    PlanState State = PlanState::NoPlan;
    PlanProblem problem; // why a plan is not Ready
    DescentInputs Inputs;
    PlanOptions Options;
    DescentResult Result;        // the calculator's own computation and texts
    FlightConditions Conditions; // the schedule and winds the descent is flown with
    DescentRule rule;            // the rule the chosen model flies
    FlownDescent Flown;          // the descent as flown, whichever model answers
    double TopOfDescentNm = 0;   // the chosen model's answer
    double TopOfDescentMinutes = 0;
    std::optional<double> otherModelNm; // the other model's top of descent; none: no descent
    double ThreeDegreeNm = 0;           // where a 3-degree path to the same fix starts down
    double threeToOneNm = 0;            // 3 nm per 1,000 ft
    double meanAngleDeg = 0;            // over the miles descending, the slow-down left out
    double meanFeetPerNm = 0;
    std::optional<double> crossoverFt; // where the Mach and the IAS give the same true air speed
    double slowDownFromKt = 0;         // the speed the slow-down starts from, where there is one
    SteepestPoint steepest;            // through the air, on the way down
    double fastestRateFpm = 0;
    bool flyable = true; // the whole descent within the flyable limits
    double CheckpointStepFt = 0;
    std::vector<Checkpoint> Checkpoints;       // top of descent first, the fix last
    std::vector<WhatIf> WhatIfs;               // the changes that move the top of descent
    QChar DecimalSeparator = QLatin1Char('.'); // the separator its texts are written with

    bool slowsDown() const { return Options.Model == PlanModel::Schedule && Flown.SlowsDown; }
};

/// Plans the descent; never fails: entries that give no descent, or a plan that cannot be
/// drawn, come back not Ready with the reason. `calculated` is the calculator's
/// result for these very inputs when it has one, which the plan then takes rather than working
/// it out again.
DescentPlan PlanDescent(const DescentInputs& inputs, const PlanOptions& options,
                        QChar decimalSeparator,
                        const std::optional<DescentResult>& calculated = std::nullopt);

/// Plans for the calculator's entries as read; the first entry that is no number gives a plan
/// refused for that entry.
DescentPlan PlanEntries(const EntryValues& entries, const PlanOptions& options,
                        QChar decimalSeparator,
                        const std::optional<DescentResult>& calculated = std::nullopt);

/// The schedule and winds the settings fly a descent with, the calculator's entries filling in
/// what the settings leave to them (the course, the speed, one wind at every altitude): what the
/// planner's descent and a route (RoutePlan) are flown with.
FlightConditions conditionsFor(const DescentInputs& inputs, const PlanOptions& options);

/// The rule the descent as flown follows: the settings' basis (a rate, rates by phase, or a path
/// angle), at the calculator's desired rate by default.
DescentRule scheduleRule(const DescentInputs& inputs, const PlanOptions& options);

/// The altitude of the planned path at a distance before the fix: the start altitude at and
/// beyond the top of descent, the target at the fix and past it, the limit altitude through the
/// slow-down. The one answer to "where should I be", for the card, the picture, the late descent
/// and the live strip alike.
double pathAltitudeFt(const DescentPlan& plan, double distanceNm);

/// Where the planned path reaches an altitude, as a distance before the fix: the top of descent
/// at or above the start altitude, the fix at or below the target; at the limit altitude, where
/// the slow-down begins.
double pathDistanceNm(const DescentPlan& plan, double altitudeFt);

/// The rate the plan flies at an altitude and a ground speed (its own there when none is given).
double planRateFpm(const DescentPlan& plan, double altitudeFt,
                   std::optional<double> groundSpeedKt = std::nullopt);

/// The plan's ground speed at an altitude, on the way down.
double planGroundSpeedKt(const DescentPlan& plan, double altitudeFt);

} // namespace varelo
