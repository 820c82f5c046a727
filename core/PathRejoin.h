#pragma once

#include "DescentPlan.h"

#include <optional>

namespace varelo {

/// Where the aircraft is against a plan.
struct PlanPosition
{
    double altitudeFt = 0;
    double distanceNm = 0; // before the fix
    /// The ground speed now, where the simulator says it; without it the plan's own at the
    /// altitude. The difference from the plan's is taken as a wind along the course at every
    /// altitude below, so the ground speed still falls with the schedule on the way down.
    std::optional<double> groundSpeedKt;
};

/// What the pilot does to rejoin the plan.
enum class RejoinKind {
    NoAnswer,      // no plan, or no distance before the fix
    BeyondDrawing, // figures too large to work with
    NoDescent,     // the ground speed given leaves none somewhere on the way (`failure`)
    BeforeTop,     // on the path before the top of descent: hold the altitude until it
    OnPath,        // within PathBandFt of the path: fly the plan's rate
    LevelOff,      // below the path: hold the altitude until the path comes down to it
    Descend,       // above the path: the constant rate that meets the path or the target
    Unreachable,   // above the path, and no rate gets down by the fix
};

/// What the rate to rejoin means for the pilot.
enum class LateVerdict {
    WithinRate, // at or below the plan's rate: no warning
    AboveRate,  // steeper than the plan, but flyable
    NotFlyable, // beyond the flyable limits (DescentRule.h)
};

/// The rule that rejoins the plan from where the aircraft is, in numbers.
struct Rejoin
{
    RejoinKind kind = RejoinKind::NoAnswer;
    double altitudeFt = 0; // where the aircraft is
    double distanceNm = 0;
    double groundSpeedKt = 0;  // the one used: the simulator's, or the plan's
    double pathAltitudeFt = 0; // the planned path's at the distance
    double abovePathFt = 0;    // negative below
    /// The constant rate to fly from here: the plan's on the path, the rate that meets the path
    /// (or the target) above it; zero while level (before the top, below the path).
    double rateFpm = 0;
    double planRateFpm = 0; // the plan's rate here at the ground speed used
    /// How far ahead the path or the target is met: the top of descent before it, where the
    /// path comes down to the altitude below it, where the constant rate meets it above it.
    double meetsInNm = 0;
    double meetsAtFt = 0;     // the altitude there
    bool meetsTarget = false; // met at the fix at the target altitude, not on the path before
    double pathAngleDeg = 0;  // the rejoin's mean angle over the ground
    double airAngleDeg = 0;   // its steepest through the air
    LateVerdict verdict = LateVerdict::WithinRate;
    FlightFailure failure = FlightFailure::None; // with NoDescent: why, and where
    double failureAtFt = 0;

    bool answered() const
    {
        return kind != RejoinKind::NoAnswer && kind != RejoinKind::BeyondDrawing;
    }
};

/// The one rule for the rate that rejoins the plan, for the late-descent answer and the live
/// strip alike. On the path (within PathBandFt), the plan's own rate. Below it, hold the
/// altitude until the path comes down to it, never a rate of nothing. Above it, the constant rate
/// that meets the planned path where the pilot can still fly the plan from there, with the
/// schedule's speeds and the slow-down on the way: where the slow-down begins at the limit
/// altitude when that rate is flyable (the plan's speed gate, from which its slow-down and its
/// rate are flown as planned), or else the target at the fix. Flying that rate from here through
/// the schedule meets the path where `meetsInNm` says, or earlier where the winds bend the path
/// more than the rate.
Rejoin rejoinPlan(const DescentPlan& plan, const PlanPosition& position);

/// The late-descent answer: the rejoin from `altitudeNowFt` (the start altitude when not given)
/// at `distanceNm` from the fix, at the plan's own ground speed; not answered for a distance of
/// zero or less.
Rejoin AnswerLateDescent(const DescentPlan& plan, double distanceNm,
                         std::optional<double> altitudeNowFt = std::nullopt);

} // namespace varelo
