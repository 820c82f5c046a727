#include "FakeFlightGear.h"

#include <utility>

bool FakeFlightGear::Start(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, &FakeFlightGear::accept,
            Qt::UniqueConnection);
    return true;
}

void FakeFlightGear::Stop()
{
    m_server.close();
    // Cut loose first: aborting a client emits disconnected, and so would destroying one still
    // connected, after this fake's members are gone.
    const QList<QTcpSocket*> clients = std::exchange(m_clients, {});
    for (QTcpSocket* client : clients) {
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
}

void FakeFlightGear::SetValue(const QByteArray& path, const QByteArray& answer)
{
    m_values[path] = answer;
}

void FakeFlightGear::SendRaw(const QByteArray& bytes)
{
    for (QTcpSocket* client : m_clients)
        client->write(bytes);
}

void FakeFlightGear::accept()
{
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        ++m_connections;
        m_clients.append(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client] { answer(client); });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            m_clients.removeOne(client);
            client->deleteLater();
        });
    }
}

void FakeFlightGear::answer(QTcpSocket* client)
{
    while (client->canReadLine()) {
        const QByteArray line = client->readLine().trimmed();
        m_lines.append(line);
        emit LineReceived();
        if (!m_answering || !line.startsWith("get "))
            continue;
        const QByteArray path = line.mid(4);
        const auto value = m_values.find(path);
        if (value != m_values.end())
            client->write(value->second + "\r\n");
        else
            client->write("-ERR \"node '" + path + "' not found\"\r\n");
    }
}
