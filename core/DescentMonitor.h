#pragma once

#include "PathRejoin.h"

namespace varelo {

/// Where the aircraft stands against a planned descent, as the simulator reports it.
struct AircraftPosition
{
    double AltitudeFt = 0;
    double DistanceNm = 0;    // before the fix
    double GroundSpeedKt = 0; // zero or less when the simulator has not said
    int QuietSeconds = 0;     // how long nothing has come from the simulator; 0 while it speaks
};

enum class DescentStage {
    BeforeTop, // on the path, still before the top of descent
    OnPath,    // within PathBandFt of the path
    Above,
    Below,
    AtFix // at the fix or past it
};

/// The aircraft against the plan, in figures: the stage and the rule that rejoins the plan from
/// there, the same rule the late-descent answer gives.
struct DescentProgress
{
    DescentStage Stage = DescentStage::BeforeTop;
    double MilesToTop = 0;
    Rejoin rejoin;
};

/// Follows a ready plan's descent from the aircraft's position.
DescentProgress FollowDescent(const DescentPlan& plan, const AircraftPosition& aircraft);

/// A distance to the fix counted down at the ground speed for the time since it was known.
double CountDownNm(double distanceNm, double groundSpeedKt, qint64 elapsedMs);

} // namespace varelo
