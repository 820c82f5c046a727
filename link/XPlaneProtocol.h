#pragma once

#include "AircraftState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace varelo {

/// X-Plane's RREF subscriptions: the figures it sends to the socket that asked for them.
/// Everything on the wire is little-endian.

inline constexpr qsizetype RrefRequestBytes = 413;
inline constexpr qsizetype RrefPathBytes = 400;
/// How often the link asks for each figure.
inline constexpr qint32 RrefFrequencyHz = 20;

/// A subscription: "RREF" and a zero byte, the frequency (0 ends the subscription), the index
/// the replies will carry, the dataref path zero-padded to 400 bytes. A path that leaves no room
/// for its terminating zero gives an empty request.
QByteArray RrefRequest(qint32 frequencyHz, qint32 index, QByteArrayView path);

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

/// The datarefs the link subscribes to, each under the index of its place in this list.
struct Dataref
{
    const char* Path;
    StateFigure Figure;
    double Factor; // to the state's unit
    bool Fallback; // used only until the preferred dataref for the same figure has arrived
};
const std::vector<Dataref>& XPlaneDatarefs();

/// What the link counts instead of trusting: datagrams that are no reply or come from anyone
/// but the simulator, and values it could not use.
struct XPlaneCounts
{
    int foreignDatagrams = 0;
    int malformedDatagrams = 0; // no RREF header, or bytes beyond the last whole pair
    int ignoredValues = 0;      // NaN, infinite, or under an index the link never asked for
};

/// Turns the simulator's replies into the aircraft's state. X-Plane 12's wind at the aircraft is
/// preferred: X-Plane 11's wind figures count only until a 12 figure has arrived.
class XPlaneDecoder
{
public:
    /// Starts over: forgets the state and which wind model the simulator has.
    void Reset();
    /// Takes in one datagram from the simulator; true when it changed a figure.
    bool Take(QByteArrayView datagram, qint64 nowMs);
    void CountForeign() { ++m_counts.foreignDatagrams; }

    const AircraftState& State() const { return m_state; }
    const XPlaneCounts& Counts() const { return m_counts; }

private:
    bool preferredArrived(StateFigure figure) const;

    AircraftState m_state;
    XPlaneCounts m_counts;
    std::vector<StateFigure> m_preferredArrived;
};

} // namespace varelo
