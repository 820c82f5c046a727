#pragma once

#include "FlightGearProtocol.h"
#include "SimulatorSource.h"

#include <QTcpSocket>
#include <deque>

namespace varelo {

/// What the FlightGear link counts instead of trusting.
struct FlightGearCounts
{
    int missingProperties = 0; // "-ERR" answers: the simulator lacks the property
    int junkLines = 0;         // no number, or an answer nobody asked for
    int overlongLines = 0;
};

/// FlightGear's property server over TCP: `data` once, then a round of `get`s five times a
/// second. A new round waits until the last is answered, so a peer that stops answering makes
/// nothing pile up; after a while without figures the connection is made again.
class FlightGearSource final : public SimulatorSource
{
    Q_OBJECT

public:
    static constexpr int PollsPerSecond = 5;

    FlightGearSource(LinkSettings settings, const LinkClock& clock = SystemClock());
    ~FlightGearSource() override;

    const AircraftState& State() const override { return m_state; }
    FlightGearCounts Counts() const;

protected:
    void open() override;
    void subscribe() override;
    void close() override;

private:
    void reconnect();
    void connected();
    void poll();
    void readLines();
    bool take(const QByteArray& line);

    QTcpSocket m_socket;
    QTimer m_pollTimer;
    LineSplitter m_lines;
    std::deque<const Property*> m_awaited; // asked for, in the order the answers come
    AircraftState m_state;
    FlightGearCounts m_counts;
};

} // namespace varelo
