#pragma once

namespace varelo {

/// The International Standard Atmosphere as pilots' computers use it, with every altitude a
/// pressure altitude in feet and every speed in knots.
inline constexpr double SeaLevelTemperatureK = 288.15;
inline constexpr double SeaLevelSpeedOfSoundKt = 661.4786;
inline constexpr double TropopauseFt = 36089.24;

/// The temperature at the altitude, the ISA deviation (degrees Celsius) added throughout.
double TemperatureK(double altitudeFt, double isaDeviationC);

/// Static pressure against the sea-level standard; it does not depend on the temperature.
double PressureRatio(double altitudeFt);

double SpeedOfSoundKt(double altitudeFt, double isaDeviationC);

/// The true air speed of a calibrated (indicated) air speed, through the compressible flow.
double CasToTasKt(double casKt, double altitudeFt, double isaDeviationC);

double MachToTasKt(double mach, double altitudeFt, double isaDeviationC);

} // namespace varelo
