#pragma once

#include "SimulatorSource.h"
#include "XPlaneProtocol.h"

#include <QHostAddress>
#include <QUdpSocket>

class QHostInfo;

namespace varelo {

/// X-Plane 11 or 12 over UDP: RREF subscriptions from a socket of our own, which takes replies
/// from the simulator's address and port only. The socket listens on loopback alone when the
/// simulator is on this machine.
class XPlaneSource final : public SimulatorSource
{
    Q_OBJECT

public:
    XPlaneSource(LinkSettings settings, const LinkClock& clock = SystemClock());
    ~XPlaneSource() override;

    const AircraftState& State() const override { return m_decoder.State(); }
    const XPlaneCounts& Counts() const { return m_decoder.Counts(); }
    /// Where replies come to; null while there is no socket.
    QHostAddress LocalAddress() const { return m_socket.localAddress(); }
    quint16 LocalPort() const { return m_socket.localPort(); }

protected:
    void open() override;
    void subscribe() override;
    void close() override;

private:
    void hostFound(const QHostInfo& info);
    void bindTo(const QHostAddress& simulator);
    void sendAll(qint32 frequencyHz);
    void readDatagrams();

    QUdpSocket m_socket;
    QHostAddress m_simulator;
    int m_lookupId = -1;
    XPlaneDecoder m_decoder;
};

} // namespace varelo
