#include "FakeXPlane.h"

#include <QNetworkDatagram>
#include <QtEndian>

namespace {

constexpr qsizetype RrefRequestBytes = 413; // "RREF\0", frequency, index, path[400]
constexpr qsizetype PathOffset = 13;

} // namespace

FakeXPlane::FakeXPlane()
{
    SetValue("sim/version/xplane_internal_version", 120100);
    SetValue("sim/time/paused", 0);
    SetValue("sim/flightmodel/position/magnetic_variation", 0);
}

bool FakeXPlane::Start(quint16 port, const QHostAddress& listenAddress,
                       const QHostAddress& replyAddress)
{
    if (!m_socket.bind(listenAddress, port))
        return false;
    // X-Plane "receives on 49000 and transmits on 49001" (the X-Plane Wireshark dissector);
    // "Replies arrived at the ephemeral source port, sent from 127.0.0.1:49001"
    // (wboayue/xplane-bridge design.md); X-Plane 11 holds a "UDP (send) port" of its own
    // (ArduPilot#13364).
    if (!m_replies.bind(replyAddress, 0)) {
        m_socket.close();
        return false;
    }
    m_port = m_socket.localPort();
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeXPlane::readRequests,
            Qt::UniqueConnection);
    connect(&m_rateTimer, &QTimer::timeout, this, &FakeXPlane::SendValues, Qt::UniqueConnection);
    return true;
}

void FakeXPlane::Stop()
{
    m_socket.close();
    m_replies.close();
    m_active.clear(); // subscriptions are lost when X-Plane quits
}

quint16 FakeXPlane::ReplyPort() const
{
    return m_replyFrom == ReplyFrom::SecondPort ? m_replies.localPort() : m_socket.localPort();
}

void FakeXPlane::SetValue(const QByteArray& path, float value)
{
    m_values[path] = value;
}

void FakeXPlane::SetRateHz(int hz)
{
    if (hz <= 0) {
        m_rateTimer.stop();
        return;
    }
    m_rateTimer.start(1000 / hz);
}

int FakeXPlane::ActiveSubscriptions() const
{
    int active = 0;
    for (const auto& [client, subscriptions] : m_active)
        active += int(subscriptions.size());
    return active;
}

void FakeXPlane::readRequests()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray bytes = datagram.data();
        const Client client{datagram.senderAddress(), quint16(datagram.senderPort())};
        if (bytes.size() == RrefRequestBytes && bytes.startsWith(QByteArray("RREF\0", 5)))
            takeSubscription(bytes, client);
        else if (bytes.startsWith(QByteArray("CMND\0", 5)))
            m_commands.push_back(QByteArray(bytes.constData() + 5)); // up to its zero
        else
            continue;
        emit RequestReceived();
    }
}

void FakeXPlane::takeSubscription(const QByteArray& bytes, const Client& client)
{
    Request request;
    request.frequencyHz = qFromLittleEndian<qint32>(bytes.constData() + 5);
    request.index = qFromLittleEndian<qint32>(bytes.constData() + 9);
    request.path = QByteArray(bytes.constData() + PathOffset); // up to its zero
    request.clientAddress = client.address;
    request.clientPort = client.port;
    m_requests.push_back(request);
    auto& subscriptions = m_active[{client.address.toString(), client.port}];
    // "Frequency 0 ends the subscription" (Exchanging Data with X-Plane, RREF).
    if (request.frequencyHz > 0)
        subscriptions[request.index] = request;
    else
        subscriptions.erase(request.index);
}

void FakeXPlane::SendValues()
{
    for (const auto& [client, subscriptions] : m_active) {
        // Every value due goes in one datagram: "RREF" and one byte, then the pairs.
        QByteArray datagram = "RREF,";
        for (const auto& [index, request] : subscriptions) {
            // A dataref the simulator does not know is never answered.
            const auto value = m_values.find(request.path);
            if (value == m_values.end())
                continue;
            char pair[8];
            qToLittleEndian(index, pair);
            qToLittleEndian(value->second, pair + 4);
            datagram.append(pair, sizeof pair);
        }
        if (datagram.size() > 5)
            sender().writeDatagram(datagram, QHostAddress(client.first), client.second);
    }
}

void FakeXPlane::SendRaw(const QByteArray& bytes)
{
    for (const auto& [client, subscriptions] : m_active) {
        if (!subscriptions.empty())
            sender().writeDatagram(bytes, QHostAddress(client.first), client.second);
    }
}
