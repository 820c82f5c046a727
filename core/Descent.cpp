#include "Descent.h"

#include "Failure.h"

#include <QCoreApplication>
#include <cmath>

namespace varelo {

namespace {

// The platform's floating-point errors, raised explicitly instead of through hardware traps.
double checked(double result)
{
    if (std::isinf(result))
        throw Failure(FailureKind::Overflow,
                      QCoreApplication::translate("varelo::Failure", messages::Overflow));
    return result;
}

double add(double a, double b)
{
    return checked(a + b);
}
double subtract(double a, double b)
{
    return checked(a - b);
}
double multiply(double a, double b)
{
    return checked(a * b);
}

double divide(double a, double b)
{
    if (b == 0)
        throw a == 0
            ? Failure(FailureKind::InvalidOperation,
                      QCoreApplication::translate("varelo::Failure", messages::InvalidOperation))
            : Failure(FailureKind::DivisionByZero,
                      QCoreApplication::translate("varelo::Failure", messages::DivisionByZero));
    return checked(a / b);
}

double radians(double degrees)
{
    return divide(multiply(degrees, Pi), 180);
}

} // namespace

double MilesInMinutes(double groundSpeed, double minutes)
{
    return multiply(multiply(groundSpeed, 1.0 / 60.0), minutes);
}

DescentResult ComputeDescent(const DescentInputs& in,
                             const BelowTargetNotification& startBelowTarget)
{
    const double relativeWindDeg = subtract(in.Heading, add(in.WindDirection, 180));
    const double theta = radians(relativeWindDeg);
    const double crosswindRatio = divide(multiply(in.WindSpeed, std::sin(theta)), in.AirSpeed);
    const double windCorrection = std::asin(crosswindRatio); // NAN beyond +-1, carried on
    // The pilot's rule of thumb: 2 % of the indicated air speed per 1,000 ft, taken at the start
    // altitude for the whole descent rather than an average. It overstates the ground speed a
    // little, so the top of descent comes a little early, which pilots prefer to late.
    const double trueAirSpeed =
        add(in.AirSpeed, multiply(multiply(in.AirSpeed, 0.02), multiply(in.StartAltitude, 0.001)));
    const double groundSpeed = add(multiply(trueAirSpeed, std::cos(windCorrection)),
                                   multiply(in.WindSpeed, std::cos(theta)));

    DescentResult r;
    r.AltitudeToLose = subtract(in.StartAltitude, in.TargetAltitude);
    if (in.StartAltitude < in.TargetAltitude && startBelowTarget)
        startBelowTarget();
    r.TimeOfDescent = divide(r.AltitudeToLose, in.DescentRate);
    r.MilesFromTarget = MilesInMinutes(groundSpeed, r.TimeOfDescent);
    r.VerticalSpeed = in.DescentRate;
    r.TrueAirSpeed = trueAirSpeed;
    r.GroundSpeed = groundSpeed;
    return r;
}

} // namespace varelo
