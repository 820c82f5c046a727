#pragma once

#include "DescentPlan.h"

#include <QString>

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
    BeforeTop, // still before the top of descent
    OnPath,    // within PathToleranceFt of the path
    Above,
    Below,
    AtFix // at the fix or past it
};

/// How far off the path still counts as on it.
inline constexpr double PathToleranceFt = 100;

/// The aircraft against the plan, in figures and in one line of text.
struct DescentProgress
{
    DescentStage Stage = DescentStage::BeforeTop;
    double MilesToTop = 0;
    double PathAltitudeFt = 0;
    double AbovePathFt = 0;   // negative below the path
    double NeededRateFpm = 0; // from here to the target at the fix at the present ground speed
    QString Text;             // "Top of descent in 4.6 nm (1:48)", "420 ft above the path: ..."
};

/// The path's altitude at a distance before the fix: level at the start altitude before the
/// top of descent, then straight between the plan's checkpoints, so that any speed model's
/// plan is followed as drawn.
double PathAltitudeAt(const DescentPlan& plan, double distanceNm);

/// Follows a ready plan's descent from the aircraft's position.
DescentProgress FollowDescent(const DescentPlan& plan, const AircraftPosition& aircraft);

/// A distance to the fix counted down at the ground speed for the time since it was known.
double CountDownNm(double distanceNm, double groundSpeedKt, qint64 elapsedMs);

} // namespace varelo
