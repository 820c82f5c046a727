#pragma once

#include "Transcript.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <optional>
#include <vector>

/// A flight plan as FlightGear's route manager holds it: its legs, each a waypoint with the
/// leg's restrictions, the destination and the cruise altitude.
struct FakeFlightPlan
{
    struct Leg
    {
        QByteArray id;
        double latitudeDeg = 0;
        double longitudeDeg = 0;
        std::optional<double> altitudeFt; // the leg's altitude restriction, of any kind
        std::optional<double> speedKt;    // its speed restriction
        bool departure = false;
        bool missedApproach = false;
    };
    std::vector<Leg> legs;
    QByteArray destinationAirport;
    QByteArray destinationRunway;
    double fieldElevationFt = 0;
    int cruiseAltitudeFt = 0;
};

/// A stand-in for FlightGear's property server on 127.0.0.1, answering as FlightGear 2020.3's
/// src/Network/props.cxx does and as tests/link/flightgear-2020.3.transcript recorded it:
/// prompted mode until `data`, a prompt "/> " after every command, `get` of a missing property
/// answered with an empty value, `run pause` pausing or resuming.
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

    /// The value of a property and its type as the server names it ("double", "bool").
    void SetValue(const QByteArray& path, const QByteArray& value,
                  const QByteArray& type = "double");
    /// Loads a flight plan into the route manager, whose properties then hold it as FlightGear
    /// 2020.3's FGRouteMgr::update_mirror() writes them.
    void LoadFlightPlan(const FakeFlightPlan& plan);
    /// The value a property holds now; empty when it has none.
    QByteArray Value(const QByteArray& path) const;
    /// Answers each request with the bytes recorded for it, in the order recorded, the last one
    /// again once all were sent: a real simulator's answers, byte for byte.
    void Replay(const std::vector<Exchange>& exchanges);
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
    struct Typed
    {
        QByteArray value;
        QByteArray type;
    };
    struct Client
    {
        QTcpSocket* socket = nullptr;
        bool prompted = true; // the server's mode on a new connection
    };

    void accept();
    void answer(Client& client);
    QByteArray get(const QByteArray& path, bool prompted) const;
    QByteArray run(const QList<QByteArray>& words);
    static QByteArray number(double value);

    QTcpServer m_server;
    quint16 m_port = 0;
    std::map<QByteArray, Typed> m_values;
    std::map<QByteArray, std::vector<QByteArray>> m_replies; // recorded, by request
    std::map<QByteArray, size_t> m_replied;                  // how many of them were sent
    bool m_answering = true;
    QList<QByteArray> m_lines;
    std::map<QTcpSocket*, Client> m_clients;
    int m_connections = 0;
};
