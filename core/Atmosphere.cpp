#include "Atmosphere.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

constexpr double LapseRateKPerFt = 0.0019812;
constexpr double TropopausePressureRatio = 0.2233609;

} // namespace

double TemperatureK(double altitudeFt, double isaDeviationC)
{
    return SeaLevelTemperatureK - LapseRateKPerFt * std::min(altitudeFt, TropopauseFt) +
           isaDeviationC;
}

double PressureRatio(double altitudeFt)
{
    if (altitudeFt <= TropopauseFt)
        return std::pow(1 - 6.8755856e-6 * altitudeFt, 5.2558797);
    return TropopausePressureRatio * std::exp(-4.806346e-5 * (altitudeFt - TropopauseFt));
}

double SpeedOfSoundKt(double altitudeFt, double isaDeviationC)
{
    return SeaLevelSpeedOfSoundKt *
           std::sqrt(TemperatureK(altitudeFt, isaDeviationC) / SeaLevelTemperatureK);
}

double CasToTasKt(double casKt, double altitudeFt, double isaDeviationC)
{
    const double ratio = casKt / SeaLevelSpeedOfSoundKt;
    const double impactPressure = std::pow(1 + 0.2 * ratio * ratio, 3.5) - 1;
    const double mach =
        std::sqrt(5 * (std::pow(impactPressure / PressureRatio(altitudeFt) + 1, 2.0 / 7.0) - 1));
    return MachToTasKt(mach, altitudeFt, isaDeviationC);
}

double MachToTasKt(double mach, double altitudeFt, double isaDeviationC)
{
    return mach * SpeedOfSoundKt(altitudeFt, isaDeviationC);
}

} // namespace varelo
