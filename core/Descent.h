#pragma once

#include <functional>

namespace varelo {

/// The program's own value of pi, used for every angle; results must not drift from it.
inline constexpr double Pi = 3.14159265;

/// The seven entries of one calculation, in the order of the calculator's fields.
struct DescentInputs
{
    double Heading = 0;        // degrees, the course flown while descending
    double WindDirection = 0;  // degrees, where the wind blows from
    double WindSpeed = 0;      // the user's speed unit
    double AirSpeed = 0;       // indicated, in the same unit as the wind
    double StartAltitude = 0;  // feet
    double TargetAltitude = 0; // feet
    double DescentRate = 0;    // feet per minute

    bool operator==(const DescentInputs&) const = default;
};

/// The four results of a calculation (Entries.h says how each is shown) and what they rest on.
struct DescentResult
{
    double MilesFromTarget = 0;
    double VerticalSpeed = 0;
    double AltitudeToLose = 0;
    double TimeOfDescent = 0;
    double TrueAirSpeed = 0; // the rule of thumb's, at the start altitude
    double GroundSpeed = 0;  // from the true air speed at the start altitude, held all the way down
};

/// Called when the start altitude lies below the target altitude; the computation goes on after it.
using BelowTargetNotification = std::function<void()>;

/// Works out the top of descent. Division by zero, invalid operations and overflow throw Failure;
/// an arcsine out of its domain yields NAN, which the remaining steps carry on.
DescentResult ComputeDescent(const DescentInputs& inputs,
                             const BelowTargetNotification& startBelowTarget = {});

/// The miles flown in `minutes` at `groundSpeed`, as the top of descent is worked out; every
/// distance along the descent goes through here so that it agrees with the calculator's.
double MilesInMinutes(double groundSpeed, double minutes);

} // namespace varelo
