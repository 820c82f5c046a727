#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <map>
#include <vector>

/// A stand-in for X-Plane on 127.0.0.1: records the RREF requests it is sent and answers them
/// with the values a test set, as X-Plane does, from the port it listens on. It reads the wire
/// format on its own, so that it does not share a mistake with the link it tests.
class FakeXPlane : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        qint32 frequencyHz = 0;
        qint32 index = 0;
        QByteArray path;
        quint16 clientPort = 0;
    };

    /// Listens on 127.0.0.1 at the port (0: one the system picks); false when it cannot.
    bool Start(quint16 port = 0);
    /// Stops listening and forgets every subscription, as X-Plane does when it quits.
    void Stop();
    quint16 Port() const { return m_port; }

    /// The value sent for a dataref, in X-Plane's own unit; a dataref without one is never sent.
    void SetValue(const QByteArray& path, float value);
    /// Sends the subscribed values this often by itself (0: only on SendValues).
    void SetRateHz(int hz);
    /// One datagram to each subscriber with every subscribed value there is.
    void SendValues();
    /// The bytes as one datagram to each subscriber.
    void SendRaw(const QByteArray& bytes);

    /// Every request received, in order, the unsubscriptions too.
    const std::vector<Request>& Requests() const { return m_requests; }
    /// The subscriptions in force (frequency above 0).
    int ActiveSubscriptions() const;
    /// The port the last request came from.
    quint16 ClientPort() const { return m_requests.empty() ? 0 : m_requests.back().clientPort; }

signals:
    void RequestReceived();

private:
    void readRequests();

    QUdpSocket m_socket;
    QTimer m_rateTimer;
    quint16 m_port = 0;
    std::map<QByteArray, float> m_values;
    std::vector<Request> m_requests;
    std::map<std::pair<quint16, qint32>, Request> m_active; // by client port and index
};
