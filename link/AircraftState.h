#pragma once

#include <QtGlobal>
#include <optional>

namespace varelo {

/// One figure from the simulator and the moment it arrived, on the link's clock.
struct Reading
{
    double value = 0;
    qint64 arrivedMs = 0;
};

/// What the simulator last said about the aircraft. A figure it has not sent since the link was
/// made stays empty: a simulator may lack some of them (no GPS, an older wind model).
struct AircraftState
{
    std::optional<Reading> altitudeFt; // the pilot's altimeter
    std::optional<Reading> indicatedAirspeedKt;
    std::optional<Reading> trueAirspeedKt;
    std::optional<Reading> groundSpeedKt;
    std::optional<Reading> trackDegTrue;
    std::optional<Reading> verticalSpeedFpm;
    std::optional<Reading> windFromDegTrue;
    std::optional<Reading> windSpeedKt;
    std::optional<Reading> gpsDistanceNm; // to the GPS's active waypoint
};

/// One figure of the state, as the protocols' tables name it.
using StateFigure = std::optional<Reading> AircraftState::*;

inline constexpr double MetresPerSecondPerKnot = 0.514444;

} // namespace varelo
