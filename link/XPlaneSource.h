#pragma once

#include "HostLookup.h"
#include "SocketSource.h"
#include "XPlaneProtocol.h"

#include <QHostAddress>
#include <QUdpSocket>

namespace varelo {

/// Whether a datagram from the sender is the simulator's reply: from one of its addresses,
/// whatever the port; with no addresses, the simulator is on this machine and any loopback
/// address is it.
bool AcceptsReplyFrom(const QList<QHostAddress>& simulatorAt, const QHostAddress& sender);

/// The address this machine sends from to reach the simulator, as the system routes it: where
/// the source listens for replies from a simulator elsewhere. Null when there is no route.
QHostAddress SendingAddressFor(const QHostAddress& simulator, quint16 port);

/// X-Plane 11 or 12 over UDP: RREF subscriptions sent from a socket of our own to the port
/// typed. X-Plane answers from another port of its own (49001 for 49000), so a reply counts
/// when it comes from one of the simulator's addresses, whatever its port; any other sender is
/// refused. A simulator on this machine, whatever address names it, is reached on loopback and
/// the socket listens on loopback alone; for one elsewhere, the socket listens on the one
/// address this machine reaches it from, never on every interface.
class XPlaneSource final : public SocketSource
{
    Q_OBJECT

public:
    XPlaneSource(LinkSettings settings, const LinkClock& clock, SourceEvents events);
    ~XPlaneSource() override;

    const AircraftState& State() const override { return m_decoder.State(); }
    PauseOutcome requestPause() override;
    /// X-Plane's published datarefs (DataRefs.txt) tell its FMS's present figures (the target
    /// altitude, the path angle, the CDU's screen lines) but no entry of its flight plan, which
    /// only a plugin reaches, through the SDK's XPLMNavigation: the route comes from X-Plane's
    /// .fms file instead (core/FmsFile).
    ReadOutcome readProperties(const QStringList& /*paths*/) override
    {
        return ReadOutcome::NotOffered;
    }

protected:
    void open() override;
    void subscribe() override;
    void close() override;

private:
    void resolved(const ResolvedHost& host);
    void bindFor(const QList<QHostAddress>& addresses);
    void sendAll(qint32 frequencyHz);
    void readDatagrams();

    QUdpSocket m_socket;
    HostLookup m_lookup;
    QHostAddress m_simulator;          // where requests go
    QList<QHostAddress> m_simulatorAt; // where replies may come from; empty: any loopback
    XPlaneDecoder m_decoder;
};

} // namespace varelo
