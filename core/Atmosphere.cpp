#include "Atmosphere.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

constexpr double LapseRateKPerFt = 0.0019812;
constexpr double TropopausePressureRatio = 0.2233609;
constexpr double TroposphereFactorPerFt = 6.8755856e-6;
constexpr double TroposphereExponent = 5.2558797;
constexpr double StratosphereFactorPerFt = 4.806346e-5;

// Impact pressure against the static pressure of a Mach number, and back (subsonic flow).
double impactPressureRatio(double mach)
{
    return std::pow(1 + 0.2 * mach * mach, 3.5) - 1;
}

double machOfImpactPressureRatio(double ratio)
{
    return std::sqrt(5 * (std::pow(ratio + 1, 2.0 / 7.0) - 1));
}

} // namespace

double TemperatureK(double altitudeFt, double isaDeviationC)
{
    return SeaLevelTemperatureK - LapseRateKPerFt * std::min(altitudeFt, TropopauseFt) +
           isaDeviationC;
}

double PressureRatio(double altitudeFt)
{
    if (altitudeFt <= TropopauseFt)
        return std::pow(1 - TroposphereFactorPerFt * altitudeFt, TroposphereExponent);
    return TropopausePressureRatio *
           std::exp(-StratosphereFactorPerFt * (altitudeFt - TropopauseFt));
}

double pressureAltitudeFt(double pressureRatio)
{
    if (pressureRatio >= TropopausePressureRatio)
        return (1 - std::pow(pressureRatio, 1 / TroposphereExponent)) / TroposphereFactorPerFt;
    return TropopauseFt -
           std::log(pressureRatio / TropopausePressureRatio) / StratosphereFactorPerFt;
}

double SpeedOfSoundKt(double altitudeFt, double isaDeviationC)
{
    return SeaLevelSpeedOfSoundKt *
           std::sqrt(TemperatureK(altitudeFt, isaDeviationC) / SeaLevelTemperatureK);
}

double CasToTasKt(double casKt, double altitudeFt, double isaDeviationC)
{
    const double impactPressure = impactPressureRatio(casKt / SeaLevelSpeedOfSoundKt);
    const double mach = machOfImpactPressureRatio(impactPressure / PressureRatio(altitudeFt));
    return MachToTasKt(mach, altitudeFt, isaDeviationC);
}

double machToCasKt(double mach, double altitudeFt)
{
    const double impactPressure = impactPressureRatio(mach) * PressureRatio(altitudeFt);
    return SeaLevelSpeedOfSoundKt * machOfImpactPressureRatio(impactPressure);
}

double crossoverAltitudeFt(double casKt, double mach)
{
    return pressureAltitudeFt(impactPressureRatio(casKt / SeaLevelSpeedOfSoundKt) /
                              impactPressureRatio(mach));
}

double MachToTasKt(double mach, double altitudeFt, double isaDeviationC)
{
    return mach * SpeedOfSoundKt(altitudeFt, isaDeviationC);
}

} // namespace varelo
