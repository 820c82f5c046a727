#include "FakeFlightGear.h"

#include <utility>

namespace {

// props.cxx: getTerminator() and the prompt of the root folder, sent without a line end.
constexpr char Terminator[] = "\r\n";
constexpr char Prompt[] = "/> ";

} // namespace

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
    const auto clients = std::exchange(m_clients, {});
    for (const auto& [socket, client] : clients) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void FakeFlightGear::SetValue(const QByteArray& path, const QByteArray& value,
                              const QByteArray& type)
{
    m_values[path] = {value, type};
}

QByteArray FakeFlightGear::Value(const QByteArray& path) const
{
    const auto found = m_values.find(path);
    return found == m_values.end() ? QByteArray() : found->second.value;
}

void FakeFlightGear::LoadFlightPlan(const FakeFlightPlan& plan)
{
    // FlightGear 2020.3, src/Autopilot/route_mgr.cxx. The destination and the cruise are tied
    // to the route manager's getters (FGRouteMgr's constructor): the airport's ident, the
    // runway's, the airport's elevation and the cruise altitude as an int.
    const QByteArray base = "/autopilot/route-manager/";
    SetValue(base + "destination/airport", plan.destinationAirport, "string");
    SetValue(base + "destination/runway", plan.destinationRunway, "string");
    SetValue(base + "destination/field-elevation-ft", number(plan.fieldElevationFt));
    SetValue(base + "cruise/altitude-ft", QByteArray::number(plan.cruiseAltitudeFt), "int");
    // update_mirror(): the old waypoints removed (mirror->removeChildren("wp")), each leg's
    // written, then the count. The leg's course and distances, which the link does not read,
    // are left out.
    const QByteArray route = base + "route/";
    std::erase_if(m_values,
                  [&](const auto& entry) { return entry.first.startsWith(route + "wp["); });
    for (size_t i = 0; i < plan.legs.size(); ++i) {
        const FakeFlightPlan::Leg& leg = plan.legs[i];
        const QByteArray wp = route + "wp[" + QByteArray::number(qulonglong(i)) + "]/";
        SetValue(wp + "id", leg.id, "string");
        SetValue(wp + "longitude-deg", number(leg.longitudeDeg));
        SetValue(wp + "latitude-deg", number(leg.latitudeDeg));
        // Without a restriction the altitude is -9999.9, and there is no flight level.
        constexpr double NoAltitudeFt = -9999.9;
        constexpr double MetresPerFoot = 0.3048;
        const double altitudeFt = leg.altitudeFt.value_or(NoAltitudeFt);
        SetValue(wp + "altitude-m",
                 number(leg.altitudeFt ? altitudeFt * MetresPerFoot : NoAltitudeFt));
        SetValue(wp + "altitude-ft", number(altitudeFt));
        if (leg.altitudeFt)
            SetValue(wp + "flight-level", QByteArray::number(int(altitudeFt / 1000) * 10), "int");
        // A speed restriction's property only where there is one.
        if (leg.speedKt)
            SetValue(wp + "speed-kts", number(*leg.speedKt));
        // The flags only where set, but "generated" always.
        if (leg.departure)
            SetValue(wp + "departure", "true", "bool");
        if (leg.missedApproach)
            SetValue(wp + "missed-approach", "true", "bool");
        SetValue(wp + "generated", "false", "bool");
    }
    SetValue(route + "num", QByteArray::number(qulonglong(plan.legs.size())), "int");
}

QByteArray FakeFlightGear::number(double value)
{
    // As Debian's FlightGear 2020.3 answered doubles: ten significant digits
    // (tests/link/flightgear-2020.3.transcript).
    constexpr int Digits = 10;
    return QByteArray::number(value, 'g', Digits);
}

void FakeFlightGear::Replay(const std::vector<Exchange>& exchanges)
{
    for (const Exchange& exchange : exchanges)
        m_replies[exchange.request].push_back(exchange.answer);
}

void FakeFlightGear::SendRaw(const QByteArray& bytes)
{
    for (const auto& [socket, client] : m_clients)
        socket->write(bytes);
}

void FakeFlightGear::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_connections;
        m_clients[socket] = Client{socket};
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (const auto found = m_clients.find(socket); found != m_clients.end())
                answer(found->second);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_clients.erase(socket);
            socket->deleteLater();
        });
    }
}

void FakeFlightGear::answer(Client& client)
{
    QTcpSocket* socket = client.socket;
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        m_lines.append(line);
        emit LineReceived();
        if (!m_answering)
            continue;
        if (const auto recorded = m_replies.find(line); recorded != m_replies.end()) {
            size_t& sent = m_replied[line];
            socket->write(recorded->second[std::min(sent, recorded->second.size() - 1)]);
            ++sent;
            continue;
        }
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray& command = words.front();
        QByteArray reply;
        if (command == "get" && words.size() == 2) {
            reply = get(words[1], client.prompted);
        } else if (command == "run" && words.size() >= 2) {
            reply = run(words);
            if (!client.prompted) // a command's outcome is told in prompted mode only
                reply.clear();
        } else if (command == "data") {
            client.prompted = false;
        } else if (command == "prompt") {
            client.prompted = true;
        } else if (command == "quit") {
            socket->disconnectFromHost();
            return;
        }
        if (client.prompted)
            reply += Prompt;
        socket->write(reply);
    }
}

QByteArray FakeFlightGear::get(const QByteArray& path, bool prompted) const
{
    const auto found = m_values.find(path);
    // A missing property reads as the empty value, of type "unknown"; never "-ERR".
    const Typed typed = found == m_values.end() ? Typed{{}, "unknown"} : found->second;
    if (!prompted)
        return typed.value + Terminator;
    return path + " = '" + typed.value + "' (" + typed.type + ")" + Terminator;
}

QByteArray FakeFlightGear::run(const QList<QByteArray>& words)
{
    if (words[1] != "pause")
        return QByteArray("*failed*") + Terminator;
    // fg_commands.cxx do_pause: toggles both freeze flags, or pauses with force-pause=true.
    const bool paused =
        Value("/sim/freeze/master") == "true" || Value("/sim/freeze/clock") == "true";
    const bool pause = words.contains("force-pause=true") || !paused;
    for (const QByteArray& flag :
         {QByteArray("/sim/freeze/master"), QByteArray("/sim/freeze/clock")})
        SetValue(flag, pause ? "true" : "false", "bool");
    return QByteArray("<completed>") + Terminator;
}
