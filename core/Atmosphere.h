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

/// The calibrated air speed that a Mach number is at the altitude; it does not depend on the
/// temperature, as the impact pressure of both is the same.
double machToCasKt(double mach, double altitudeFt);

/// The altitude of a pressure ratio, the inverse of PressureRatio.
double pressureAltitudeFt(double pressureRatio);

/// The crossover altitude: where a calibrated air speed and a Mach number give the same true air
/// speed. Above it the Mach is the slower of the two, below it the calibrated air speed; at any
/// temperature the same altitude.
double crossoverAltitudeFt(double casKt, double mach);

} // namespace varelo
