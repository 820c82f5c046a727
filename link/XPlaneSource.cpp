#include "XPlaneSource.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QSignalBlocker>

namespace varelo {

XPlaneSource::XPlaneSource(LinkSettings settings, const LinkClock& clock)
    : SimulatorSource(std::move(settings), clock)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &XPlaneSource::readDatagrams);
    connect(&m_socket, &QUdpSocket::errorOccurred, this,
            [this] { failed(m_socket.errorString()); });
}

XPlaneSource::~XPlaneSource()
{
    const QSignalBlocker quiet(this);
    Disconnect();
}

void XPlaneSource::open()
{
    m_decoder.Reset();
    const QString& host = Settings().host;
    QHostAddress address(host);
    if (address.isNull() && IsOnThisMachine(host))
        address = QHostAddress(QHostAddress::LocalHost);
    if (!address.isNull()) {
        bindTo(address);
        return;
    }
    m_lookupId = QHostInfo::lookupHost(host, this, &XPlaneSource::hostFound);
}

void XPlaneSource::hostFound(const QHostInfo& info)
{
    m_lookupId = -1;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        failed(info.errorString());
        return;
    }
    bindTo(info.addresses().constFirst());
}

void XPlaneSource::bindTo(const QHostAddress& simulator)
{
    m_simulator = simulator;
    const bool ipv6 = simulator.protocol() == QAbstractSocket::IPv6Protocol;
    QHostAddress local;
    if (simulator.isLoopback())
        local = QHostAddress(ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
    else
        local = QHostAddress(ipv6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4);
    if (!m_socket.bind(local, 0)) // errorOccurred has said why
        return;
    sendAll(RrefFrequencyHz);
}

void XPlaneSource::subscribe()
{
    if (m_socket.state() == QAbstractSocket::BoundState)
        sendAll(RrefFrequencyHz);
    else if (m_lookupId < 0) // the name did not resolve, or the socket would not bind
        open();
}

void XPlaneSource::close()
{
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    if (m_socket.state() == QAbstractSocket::BoundState)
        sendAll(0);
    m_socket.close();
    m_simulator.clear();
}

void XPlaneSource::sendAll(qint32 frequencyHz)
{
    const std::vector<Dataref>& datarefs = XPlaneDatarefs();
    for (size_t index = 0; index < datarefs.size(); ++index) {
        const QByteArray request = RrefRequest(frequencyHz, qint32(index), datarefs[index].Path);
        // A refused datagram raises errorOccurred, which reports it.
        m_socket.writeDatagram(request, m_simulator, Settings().port);
    }
}

void XPlaneSource::readDatagrams()
{
    bool changed = false;
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const bool fromSimulator =
            datagram.senderPort() == Settings().port &&
            datagram.senderAddress().isEqual(m_simulator, QHostAddress::TolerantConversion);
        if (!fromSimulator)
            m_decoder.CountForeign();
        else if (m_decoder.Take(datagram.data(), nowMs()))
            changed = true;
    }
    if (changed)
        dataArrived();
}

} // namespace varelo
