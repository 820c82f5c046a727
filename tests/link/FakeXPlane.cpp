#include "FakeXPlane.h"

#include <QNetworkDatagram>
#include <QtEndian>
#include <set>

bool FakeXPlane::Start(quint16 port)
{
    if (!m_socket.bind(QHostAddress::LocalHost, port))
        return false;
    m_port = m_socket.localPort();
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeXPlane::readRequests,
            Qt::UniqueConnection);
    connect(&m_rateTimer, &QTimer::timeout, this, &FakeXPlane::SendValues, Qt::UniqueConnection);
    return true;
}

void FakeXPlane::Stop()
{
    m_socket.close();
    m_active.clear();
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
    return int(m_active.size());
}

void FakeXPlane::readRequests()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray bytes = datagram.data();
        if (bytes.size() != 413 || !bytes.startsWith(QByteArray("RREF\0", 5)))
            continue;
        Request request;
        request.frequencyHz = qFromLittleEndian<qint32>(bytes.constData() + 5);
        request.index = qFromLittleEndian<qint32>(bytes.constData() + 9);
        request.path = QByteArray(bytes.constData() + 13); // up to its zero
        request.clientPort = quint16(datagram.senderPort());
        m_requests.push_back(request);
        const std::pair key{request.clientPort, request.index};
        if (request.frequencyHz > 0)
            m_active[key] = request;
        else
            m_active.erase(key);
        emit RequestReceived();
    }
}

void FakeXPlane::SendValues()
{
    std::map<quint16, QByteArray> datagrams;
    for (const auto& [key, request] : m_active) {
        const auto value = m_values.find(request.path);
        if (value == m_values.end())
            continue;
        QByteArray& datagram = datagrams[key.first];
        if (datagram.isEmpty())
            datagram = "RREF,";
        char pair[8];
        qToLittleEndian(request.index, pair);
        qToLittleEndian(value->second, pair + 4);
        datagram.append(pair, sizeof pair);
    }
    for (const auto& [port, datagram] : datagrams)
        m_socket.writeDatagram(datagram, QHostAddress::LocalHost, port);
}

void FakeXPlane::SendRaw(const QByteArray& bytes)
{
    std::set<quint16> ports;
    for (const auto& [key, request] : m_active)
        ports.insert(key.first);
    for (quint16 port : ports)
        m_socket.writeDatagram(bytes, QHostAddress::LocalHost, port);
}
