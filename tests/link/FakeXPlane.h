#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <map>
#include <vector>

/// A stand-in for X-Plane on loopback that behaves as the real one is documented and measured
/// to (see /work/shared notes cited beside each behaviour in FakeXPlane.cpp): it takes RREF
/// subscriptions and CMND commands on one socket and sends its replies from a second socket on
/// another port. It reads the wire format on its own, so that it does not share a mistake with
/// the link it tests.
class FakeXPlane : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        qint32 frequencyHz = 0;
        qint32 index = 0;
        QByteArray path;
        QHostAddress clientAddress;
        quint16 clientPort = 0;
    };

    /// How replies leave: from a second socket, as X-Plane sends (49001 for 49000), or from the
    /// socket that took the request, as some other servers do.
    enum class ReplyFrom { SecondPort, ListeningPort };

    /// An X-Plane 12.1.0, running, where magnetic north is true north, until told otherwise.
    FakeXPlane();

    /// Listens at the address and port (0: one the system picks) and replies from the second
    /// socket at replyAddress; false when it cannot.
    bool Start(quint16 port = 0, const QHostAddress& listenAddress = QHostAddress::LocalHost,
               const QHostAddress& replyAddress = QHostAddress::LocalHost);
    /// Stops listening and forgets every subscription, as X-Plane does when it quits.
    void Stop();
    quint16 Port() const { return m_port; }
    /// The port replies come from.
    quint16 ReplyPort() const;
    void SetReplyFrom(ReplyFrom from) { m_replyFrom = from; }

    /// The value sent for a dataref, in X-Plane's own unit; a dataref without one is never
    /// answered.
    void SetValue(const QByteArray& path, float value);
    /// Sends the subscribed values this often by itself (0: only on SendValues).
    void SetRateHz(int hz);
    /// Runs the simulator's clock (sim/time/total_running_time_sec) from this many seconds on,
    /// with the real time, also while paused; until called, the clock is a value like any other.
    void RunClock(float fromSec);
    /// One datagram to each subscriber with every subscribed value there is.
    void SendValues();
    /// The bytes as one datagram to each subscriber.
    void SendRaw(const QByteArray& bytes);

    /// Every request received, in order, the unsubscriptions too.
    const std::vector<Request>& Requests() const { return m_requests; }
    /// Every command received (CMND), its path. The pause commands pause and resume the fake.
    const std::vector<QByteArray>& Commands() const { return m_commands; }
    /// The subscriptions in force (frequency above 0).
    int ActiveSubscriptions() const;
    /// The port the last request came from.
    quint16 ClientPort() const { return m_requests.empty() ? 0 : m_requests.back().clientPort; }

signals:
    void RequestReceived();

private:
    struct Client
    {
        QHostAddress address;
        quint16 port = 0;
        auto operator<=>(const Client&) const = default;
    };

    void readRequests();
    void takeSubscription(const QByteArray& bytes, const Client& client);
    void runCommand(const QByteArray& path);
    QUdpSocket& sender() { return m_replyFrom == ReplyFrom::SecondPort ? m_replies : m_socket; }

    QUdpSocket m_socket;  // where requests come in
    QUdpSocket m_replies; // where replies go out from
    QTimer m_rateTimer;
    QElapsedTimer m_clock; // valid while the clock runs by itself
    float m_clockFromSec = 0;
    quint16 m_port = 0;
    ReplyFrom m_replyFrom = ReplyFrom::SecondPort;
    std::map<QByteArray, float> m_values;
    std::vector<Request> m_requests;
    std::vector<QByteArray> m_commands;
    std::map<std::pair<QString, quint16>, std::map<qint32, Request>> m_active; // by client
};
