#pragma once

#include <QtGlobal>
#include <optional>

namespace varelo {

/// One figure from the simulator and the moment it arrived, on the link's clock. The link
/// never reports a value that is not finite.
struct Reading
{
    double value = 0;
    qint64 arrivedMs = 0;
};

/// Where the altitude came from: the pilot's altimeter, or, for an aircraft without one, the
/// true altitude above sea level, which differs from the altimeter's by the weather.
enum class AltitudeSource { Altimeter, TrueAltitude };

/// What the simulator last said about the aircraft. A figure it has not sent since the link was
/// made stays empty: a simulator may lack some of them (no GPS, no active waypoint, an older
/// simulator without the figure).
struct AircraftState
{
    std::optional<Reading> altitudeFt;
    AltitudeSource altitudeSource = AltitudeSource::Altimeter; // of altitudeFt
    std::optional<Reading> indicatedAirspeedKt;
    std::optional<Reading> trueAirspeedKt;
    std::optional<Reading> groundSpeedKt;
    std::optional<Reading> trackDegTrue;
    std::optional<Reading> verticalSpeedFpm;
    std::optional<Reading> windFromDegTrue;
    std::optional<Reading> windSpeedKt;
    std::optional<Reading> gpsDistanceNm; // to the GPS's active waypoint; empty without one
    std::optional<Reading> latitudeDeg;   // where the aircraft is: north positive
    std::optional<Reading> longitudeDeg;  // east positive
    /// The simulator's own clock, which stands still while it is paused: what a countdown runs
    /// on. Only its differences mean anything; it may start again from zero when the simulator
    /// restarts or resets the flight.
    std::optional<Reading> simulatorTimeSec;
    /// Whether the simulator says it is paused.
    std::optional<bool> paused;
};

/// One figure of the state, as the protocols' tables name it.
using StateFigure = std::optional<Reading> AircraftState::*;

inline constexpr double MetresPerSecondPerKnot = 0.514444;

} // namespace varelo
