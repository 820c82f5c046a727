#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>

/// A stand-in for FlightGear's property server on 127.0.0.1: answers `get <path>` with the
/// value from its table, `-ERR` for a path it does not know, and ignores `data`.
class FakeFlightGear : public QObject
{
    Q_OBJECT

public:
    ~FakeFlightGear() override { Stop(); }

    /// Listens on 127.0.0.1 at the port (0: one the system picks); false when it cannot.
    bool Start(quint16 port = 0);
    /// Closes every connection and stops listening.
    void Stop();
    quint16 Port() const { return m_port; }

    /// The answer to `get <path>`, as the server writes it.
    void SetValue(const QByteArray& path, const QByteArray& answer);
    /// A server that stops answering keeps the connection open and reads on.
    void SetAnswering(bool answering) { m_answering = answering; }
    /// The bytes to every connection.
    void SendRaw(const QByteArray& bytes);

    /// Every line received, without its line end.
    const QList<QByteArray>& Lines() const { return m_lines; }
    int Connections() const { return m_connections; }

signals:
    void LineReceived();

private:
    void accept();
    void answer(QTcpSocket* client);

    QTcpServer m_server;
    quint16 m_port = 0;
    std::map<QByteArray, QByteArray> m_values;
    bool m_answering = true;
    QList<QByteArray> m_lines;
    QList<QTcpSocket*> m_clients;
    int m_connections = 0;
};
