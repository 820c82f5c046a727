#pragma once

#include "FlightGearProtocol.h"
#include "HostLookup.h"
#include "SocketSource.h"

#include <QTcpSocket>

namespace varelo {

/// FlightGear's property server over TCP, in its prompted mode: a round of `get`s five times a
/// second, each answer matched to its request by the property it names (PropertyRounds). A new
/// round waits until the last is answered, so a peer that stops answering makes nothing pile
/// up; after a while without figures the connection is made again. A peer that sends a line
/// longer than any answer is dropped and tried again later and later. A simulator on this
/// machine, whatever address names it, is reached on loopback.
class FlightGearSource final : public SocketSource
{
    Q_OBJECT

public:
    static constexpr int PollsPerSecond = 5;

    FlightGearSource(LinkSettings settings, const LinkClock& clock, SourceEvents events);
    ~FlightGearSource() override;

    const AircraftState& State() const override { return m_rounds.State(); }
    PauseOutcome requestPause() override;
    /// A few of the reading's requests go after each round's (PropertyRounds).
    ReadOutcome readProperties(const QStringList& paths) override;

protected:
    void open() override;
    void subscribe() override;
    void close() override;

private:
    void resolved(const ResolvedHost& host);
    void connectTo(const QHostAddress& address);
    void connected();
    void poll();
    void readLines();
    void reportReading();

    QTcpSocket m_socket;
    HostLookup m_lookup;
    QTimer m_pollTimer;
    LineSplitter m_lines;
    PropertyRounds m_rounds;
};

} // namespace varelo
