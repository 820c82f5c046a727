#include "FakeXPlane.h"

#include <QNetworkDatagram>
#include <QtEndian>

namespace {

constexpr qsizetype RrefRequestBytes = 413; // "RREF\0", frequency, index, path[400]
constexpr qsizetype PathOffset = 13;
const QByteArray PausedDataref = "sim/time/paused";
const QByteArray ClockDataref = "sim/time/total_running_time_sec";

} // namespace

FakeXPlane::FakeXPlane()
{
    SetValue("sim/version/xplane_internal_version", 120100);
    SetValue(PausedDataref, 0);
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

void FakeXPlane::RunClock(float fromSec)
{
    m_clockFromSec = fromSec;
    m_clock.start();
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
        if (bytes.size() == RrefRequestBytes && bytes.startsWith(QByteArray("RREF\0", 5))) {
            takeSubscription(bytes, client);
        } else if (bytes.startsWith(QByteArray("CMND\0", 5))) {
            runCommand(QByteArray(bytes.constData() + 5)); // up to its zero
        } else {
            continue;
        }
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

void FakeXPlane::runCommand(const QByteArray& path)
{
    m_commands.push_back(path);
    // Commands.txt: "sim/operation/pause_on  Pause the simulation." (12.1.0), and
    // sim/operation/pause_toggle (11 and 12), which pauses a running simulator and resumes a
    // paused one; what they did shows in sim/time/paused ("Is the sim paused?", DataRefs.txt).
    float& paused = m_values[PausedDataref];
    if (path == "sim/operation/pause_on")
        paused = 1;
    else if (path == "sim/operation/pause_toggle")
        paused = paused != 0 ? 0 : 1;
}

void FakeXPlane::SendValues()
{
    // The X-Plane SDK calls the time XPLMGetElapsedTime gives, which the running time is taken to
    // be, "a wall timer; it keeps counting upward even if the sim is paused": the fake takes that
    // reading, the harder one for a client, which must then go by sim/time/paused.
    if (m_clock.isValid())
        m_values[ClockDataref] = m_clockFromSec + float(m_clock.elapsed()) / 1000;
    for (const auto& [client, subscriptions] : m_active) {
        // Every value due goes in one datagram: "RREF" and one byte (',' from X-Plane 11), then
        // pairs of int32 index and float32 value (simulator-protocols.md, after X-Plane's
        // "Exchanging Data with X-Plane").
        QByteArray datagram = "RREF,";
        for (const auto& [index, request] : subscriptions) {
            // A dataref the simulator does not know gets no error reply; whether it gets no value
            // or zeros is not documented: the fake sends none, the case that leaves a figure
            // unknown rather than zero.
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
