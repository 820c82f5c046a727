#pragma once

#include "DescentPlan.h"

#include <optional>
#include <vector>

namespace varelo {

/// Where the aircraft is against a plan.
struct PlanPosition
{
    double altitudeFt = 0;
    double distanceNm = 0; // before the fix, or the route's runway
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

/// A point of a planned path that a constant rate can be aimed at: one from which the plan is
/// flown on as planned.
struct PathGate
{
    double distanceNm = 0; // to the path's end
    double altitudeFt = 0;
    bool target = false; // where the descent ends: aimed at when no gate before it can be made
};

/// A constant rate flown from a position down to an altitude through the plan's speeds.
struct RateDescent
{
    FlightFailure failure = FlightFailure::None; // why it could not be flown, and where
    double failureAtFt = 0;
    double reachNm = 0;      // how far ahead the altitude is reached
    double levelNm = 0;      // of that, flown level: the slow-downs and any altitude held
    double slowestTasKt = 0; // the slowest true air speed on the way

    bool flown() const { return failure == FlightFailure::None; }
};

/// A planned vertical path as the rule that rejoins it sees it: its altitude against the distance
/// to its end, what the plan flies there, the gates ahead, and a constant rate flown along it
/// with the plan's speeds. The descent to one fix (DescentPlan) and the descent along a route
/// (RoutePlan) are two such paths, rejoined by the one rule below.
class VerticalPath
{
public:
    virtual ~VerticalPath() = default;

    /// The rule the plan descends by, which a rejoin is judged against.
    virtual const DescentRule& rule() const = 0;
    virtual double topOfDescentNm() const = 0;
    /// The altitude before the top of descent; the path never reaches above it.
    virtual double topAltitudeFt() const = 0;
    /// The altitude at the path's end.
    virtual double endAltitudeFt() const = 0;
    /// Where the aircraft should be: the path's altitude at a distance to its end.
    virtual double altitudeFt(double distanceNm) const = 0;
    /// Where the path comes down to an altitude, as a distance to its end: where it holds the
    /// altitude for a while, the far end of that stretch.
    virtual double distanceNm(double altitudeFt) const = 0;
    /// True where the plan flies level (a slow-down, an altitude held): its rate there is none.
    virtual bool levelAt(double distanceNm) const = 0;
    virtual double plannedGsKt(double distanceNm, double altitudeFt) const = 0;
    /// The rate the plan descends at there, at a ground speed.
    virtual double planRateFpm(double distanceNm, double altitudeFt,
                               double groundSpeedKt) const = 0;
    /// The true air speed the plan flies at the altitude there.
    virtual double tasKt(double distanceNm, double altitudeFt) const = 0;
    /// The gates ahead of a position above the path, nearest first; the last is the target.
    virtual std::vector<PathGate> gatesAhead(double distanceNm, double altitudeFt) const = 0;
    /// A constant rate flown from the position down to the gate's altitude, the ground speed
    /// `tailWindKt` above the plan's all the way.
    virtual RateDescent descend(double distanceNm, double altitudeFt, double tailWindKt,
                                const PathGate& gate, double rateFpm) const = 0;
    /// The same descent's distance to the path's end as it passes each of the altitudes (falling,
    /// all above the gate's); none where the path is met only at the end of the descent.
    virtual std::vector<double> distancesAt(double distanceNm, double altitudeFt, double tailWindKt,
                                            const PathGate& gate, double rateFpm,
                                            const std::vector<double>& altitudesFt) const = 0;
};

/// The constant rate that, flown from the position through the plan's speeds (the slow-downs
/// level), reaches a gate's altitude at the gate.
struct GateRate
{
    FlightFailure failure = FlightFailure::None;
    double failureAtFt = 0;
    double rateFpm = 0;      // infinite where the level stretches leave no miles to descend in
    double descendingNm = 0; // the miles it descends over
    double slowestTasKt = 0; // on the way: the flyable rule's air speed
};
GateRate rateToGate(const VerticalPath& path, const PlanPosition& position, const PathGate& gate);

/// The one rule for the rate that rejoins a planned path, for the late-descent answer, the live
/// strip and the route alike. On the path (within PathBandFt), the plan's own rate. Below it,
/// hold the altitude until the path comes down to it, never a rate of nothing. Above it, the
/// constant rate that meets the planned path where the pilot can still fly the plan from there,
/// with the schedule's speeds and the slow-downs on the way: the nearest gate ahead (where the
/// plan holds an altitude: the slow-down at the limit altitude, a restriction's altitude on a
/// route) whose rate is flyable, or else the target at the end of the descent. Flying that rate
/// from here through the schedule meets the path where `meetsInNm` says, or earlier where the
/// winds bend the path more than the rate.
Rejoin rejoinPath(const VerticalPath& path, const PlanPosition& position);

/// The rule on the descent to one fix.
Rejoin rejoinPlan(const DescentPlan& plan, const PlanPosition& position);

/// The late-descent answer: the rejoin from `altitudeNowFt` (the start altitude when not given)
/// at `distanceNm` from the fix, at the plan's own ground speed; not answered for a distance of
/// zero or less.
Rejoin AnswerLateDescent(const DescentPlan& plan, double distanceNm,
                         std::optional<double> altitudeNowFt = std::nullopt);

} // namespace varelo
