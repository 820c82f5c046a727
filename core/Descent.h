#pragma once

#include <QChar>
#include <QString>
#include <functional>

namespace varelo {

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
};

/// The four results of a calculation and the texts the calculator shows for them.
struct DescentResult
{
    double MilesFromTarget = 0;
    double VerticalSpeed = 0;
    double AltitudeToLose = 0;
    double TimeOfDescent = 0;
    QString MilesFromTargetText;
    QString VerticalSpeedText;
    QString AltitudeToLoseText;
    QString TimeOfDescentText;
};

/// Called when the start altitude lies below the target altitude; the computation goes on after it.
using BelowTargetNotification = std::function<void()>;

/// Works out the top of descent. Division by zero, invalid operations and overflow throw Failure;
/// an arcsine out of its domain yields NAN, which the remaining steps carry on.
DescentResult ComputeDescent(const DescentInputs& inputs, QChar decimalSeparator,
                             const BelowTargetNotification& startBelowTarget = {});

} // namespace varelo
