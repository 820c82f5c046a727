#include "XPlaneSource.h"

#include "LinkLog.h"
#include "SettingsLine.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <algorithm>
#include <bit>

namespace varelo {

// These texts in the user's language (the program's translations).
struct XPlaneWords
{
    Q_DECLARE_TR_FUNCTIONS(XPlaneWords)
};

QHostAddress SendingAddressFor(const QHostAddress& simulator, quint16 port)
{
    // Connecting a UDP socket sends nothing: the system only picks the route and its address.
    QUdpSocket probe;
    probe.connectToHost(simulator, port);
    return probe.state() == QAbstractSocket::ConnectedState ? probe.localAddress() : QHostAddress();
}

bool AcceptsReplyFrom(const QList<QHostAddress>& simulatorAt, const QHostAddress& sender)
{
    if (simulatorAt.isEmpty())
        return sender.isLoopback();
    return std::any_of(simulatorAt.begin(), simulatorAt.end(), [&](const QHostAddress& at) {
        return at.isEqual(sender, QHostAddress::TolerantConversion);
    });
}

XPlaneSource::XPlaneSource(LinkSettings settings, const LinkClock& clock, SourceEvents events)
    : SocketSource(std::move(settings), clock, std::move(events))
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &XPlaneSource::readDatagrams);
    connect(&m_socket, &QUdpSocket::errorOccurred, this,
            [this] { failed(m_socket.errorString()); });
}

XPlaneSource::~XPlaneSource()
{
    closeQuietly();
}

void XPlaneSource::open()
{
    m_decoder.Reset();
    const QString& host = Settings().host;
    if (IsOnThisMachine(host) && QHostAddress(host).isNull()) { // "localhost": no lookup
        bindFor({QHostAddress(QHostAddress::LocalHost)});
        return;
    }
    if (const QHostAddress address(host); !address.isNull()) {
        bindFor({address});
        return;
    }
    m_lookup.Start(host, [this](const ResolvedHost& found) { resolved(found); });
}

void XPlaneSource::resolved(const ResolvedHost& host)
{
    if (host.addresses.isEmpty()) {
        failed(host.error);
        return;
    }
    bindFor(host.addresses);
}

void XPlaneSource::bindFor(const QList<QHostAddress>& addresses)
{
    const auto local = std::find_if(addresses.begin(), addresses.end(), IsThisMachine);
    QHostAddress listenOn;
    if (local != addresses.end()) {
        m_simulator = local->isLoopback() ? *local : LoopbackFor(*local);
        m_simulatorAt.clear(); // replies come from whichever loopback address it answers on
        listenOn = LoopbackFor(*local);
    } else {
        // The first of the simulator's addresses this machine has a route to.
        for (const QHostAddress& address : addresses) {
            listenOn = SendingAddressFor(address, Settings().port);
            if (!listenOn.isNull()) {
                m_simulator = address;
                break;
            }
        }
        if (listenOn.isNull()) {
            failed(XPlaneWords::tr("no route to %1").arg(addresses.front().toString()));
            return;
        }
        m_simulatorAt = addresses;
    }
    if (!m_socket.bind(listenOn, 0)) // errorOccurred has said why
        return;
    qCInfo(lcLink).noquote() << "X-Plane: subscribing from" << listenOn.toString() << "port"
                             << m_socket.localPort() << "to" << m_simulator.toString() << "port"
                             << Settings().port;
    sendAll(RrefFrequencyHz);
}

void XPlaneSource::subscribe()
{
    if (m_socket.state() == QAbstractSocket::BoundState)
        sendAll(RrefFrequencyHz);
    else if (!m_lookup.Busy()) // the name did not resolve, or the socket would not bind
        open();
}

void XPlaneSource::close()
{
    m_lookup.Drop();
    if (m_socket.state() == QAbstractSocket::BoundState)
        sendAll(0);
    m_socket.close();
    m_simulator.clear();
    m_simulatorAt.clear();
}

PauseOutcome XPlaneSource::requestPause()
{
    if (State().paused == true)
        return PauseOutcome::AlreadyPaused;
    const QByteArray command = PauseCommand(m_decoder.Version(), State().paused);
    if (command.isEmpty() || m_socket.state() != QAbstractSocket::BoundState)
        return PauseOutcome::NotNow;
    qCInfo(lcLink).noquote() << "X-Plane: asking to pause";
    m_socket.writeDatagram(command, m_simulator, Settings().port);
    return PauseOutcome::Sent;
}

void XPlaneSource::sendAll(qint32 frequencyHz)
{
    const std::vector<Dataref>& datarefs = XPlaneDatarefs();
    for (size_t index = 0; index < datarefs.size(); ++index) {
        const QByteArray request = RrefRequest(frequencyHz, qint32(index), datarefs[index].path);
        // A refused datagram raises errorOccurred, which reports it.
        m_socket.writeDatagram(request, m_simulator, Settings().port);
    }
}

void XPlaneSource::readDatagrams()
{
    bool changed = false;
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        if (AcceptsReplyFrom(m_simulatorAt, datagram.senderAddress())) {
            changed = m_decoder.Take(datagram.data(), nowMs()) || changed;
            continue;
        }
        m_decoder.CountForeign();
        const int foreign = m_decoder.Counts().foreignDatagrams;
        if (std::has_single_bit(unsigned(foreign))) // 1, 2, 4, ...: a flood logs little
            qCInfo(lcLink).noquote()
                << "X-Plane: refused a datagram from" << datagram.senderAddress().toString() << "("
                << foreign << "so far)";
    }
    if (changed)
        dataArrived();
}

} // namespace varelo
