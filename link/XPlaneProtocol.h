#pragma once

#include "AircraftState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace varelo {

/// X-Plane's UDP messages: RREF subscriptions, whose figures it sends to the socket that asked,
/// and CMND, which runs one of its commands. Everything on the wire is little-endian.

inline constexpr qsizetype RrefRequestBytes = 413;
inline constexpr qsizetype RrefPathBytes = 400;
/// How often the link asks for each figure.
inline constexpr qint32 RrefFrequencyHz = 20;

/// A subscription: "RREF" and a zero byte, the frequency (0 ends the subscription), the index
/// the replies will carry, the dataref path zero-padded to 400 bytes. A path that leaves no room
/// for its terminating zero gives an empty request.
QByteArray RrefRequest(qint32 frequencyHz, qint32 index, QByteArrayView path);

/// A command run once: "CMND" and a zero byte, then the command's path and its zero, as
/// X-Plane's "Exchanging Data with X-Plane" writes it ("CMND0+sim/flight_controls/flaps_up",
/// the 0 being a zero byte, as in its DREF0 message).
QByteArray CommandRequest(QByteArrayView commandPath);

struct RrefValue
{
    qint32 index = 0;
    float value = 0;
};

/// What one datagram holds. A datagram without the "RREF" header is no reply at all; bytes
/// after the last whole pair are left over; NaN and infinite values are dropped.
struct RrefReply
{
    bool isReply = false;
    std::vector<RrefValue> values;
    int nonFiniteValues = 0;
    qsizetype leftoverBytes = 0;
};

/// "RREF" and one byte of any value, then pairs of int32 index and float32 value.
RrefReply ParseRrefReply(QByteArrayView datagram);

/// What a dataref tells. The wind comes from different datarefs on X-Plane 11 and 12, chosen by
/// the version the simulator reports; the others go straight to a figure of the state.
enum class DatarefUse {
    Figure,              // the figure named, times the factor
    Distance,            // the GPS's distance: a negative one is none
    Version,             // X-Plane's internal version, 120100 for 12.1.0
    Paused,              // 1 while paused
    WindFrom12,          // degrees true, X-Plane 12
    WindSpeed12,         // metres per second, X-Plane 12
    WindFromMagnetic11,  // degrees magnetic, X-Plane 11
    WindSpeed11,         // knots, X-Plane 11
    MagneticVariation11, // degrees, magnetic less true: true = magnetic - variation
};

/// The datarefs the link subscribes to, each under the index of its place in this list.
struct Dataref
{
    const char* path;
    DatarefUse use;
    StateFigure figure; // for Figure and Distance
    double factor;      // to the state's unit
};
const std::vector<Dataref>& XPlaneDatarefs();

/// From this internal version on, X-Plane has the wind at the aircraft of version 12.
inline constexpr int XPlane12Version = 120000;

/// The command that pauses X-Plane: pause_on where the simulator has it (12), else
/// pause_toggle, which must then only be sent while it is running. Empty when it should not be
/// sent: the version is not known yet, or a toggle would resume a paused simulator.
QByteArray PauseCommand(std::optional<int> version, std::optional<bool> paused);

/// What the link counts instead of trusting: datagrams that are no reply or come from anyone
/// but the simulator, and values it could not use.
struct XPlaneCounts
{
    int foreignDatagrams = 0;
    int malformedDatagrams = 0; // no RREF header, or bytes beyond the last whole pair
    int ignoredValues = 0;      // NaN, infinite, or under an index the link never asked for
};

/// Turns the simulator's replies into the aircraft's state.
class XPlaneDecoder
{
public:
    /// Starts over: forgets the state and the simulator's version.
    void Reset();
    /// Takes in one datagram from the simulator; true when it changed the state.
    bool Take(QByteArrayView datagram, qint64 nowMs);
    void CountForeign() { ++m_counts.foreignDatagrams; }

    const AircraftState& State() const { return m_state; }
    const XPlaneCounts& Counts() const { return m_counts; }
    /// The simulator's internal version, once it has said it.
    std::optional<int> Version() const;

private:
    // The wind's parts as they came, joined into the state's wind once the version is known.
    struct WindParts
    {
        std::optional<Reading> from12, speed12, fromMagnetic11, speed11, variation11;
    };

    void take(const Dataref& dataref, Reading reading);
    void joinWind();

    AircraftState m_state;
    XPlaneCounts m_counts;
    std::optional<Reading> m_version;
    WindParts m_wind;
};

} // namespace varelo
