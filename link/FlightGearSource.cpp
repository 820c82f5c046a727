#include "FlightGearSource.h"

#include <QSignalBlocker>

namespace varelo {

namespace {

// Enough for several rounds of answers; the socket stops reading beyond it until they are taken.
constexpr qint64 ReadBufferBytes = qint64{64} * 1024;

} // namespace

FlightGearSource::FlightGearSource(LinkSettings settings, const LinkClock& clock)
    : SimulatorSource(std::move(settings), clock)
{
    m_socket.setReadBufferSize(ReadBufferBytes);
    m_pollTimer.setInterval(1000 / PollsPerSecond);
    connect(&m_pollTimer, &QTimer::timeout, this, &FlightGearSource::poll);
    connect(&m_socket, &QTcpSocket::connected, this, &FlightGearSource::connected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &FlightGearSource::readLines);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        m_pollTimer.stop();
        failed(m_socket.errorString());
    });
}

FlightGearSource::~FlightGearSource()
{
    const QSignalBlocker quiet(this);
    Disconnect();
}

FlightGearCounts FlightGearSource::Counts() const
{
    FlightGearCounts counts = m_counts;
    counts.overlongLines = m_lines.OverlongLines();
    return counts;
}

void FlightGearSource::open()
{
    m_state = {};
    reconnect();
}

void FlightGearSource::subscribe()
{
    close();
    reconnect();
}

void FlightGearSource::reconnect()
{
    m_lines.Reset();
    m_awaited.clear();
    m_socket.connectToHost(Settings().host, Settings().port);
}

void FlightGearSource::close()
{
    m_pollTimer.stop();
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write("quit\r\n");
        m_socket.flush();
    }
    m_socket.abort();
}

void FlightGearSource::connected()
{
    m_socket.write("data\r\n");
    poll();
    m_pollTimer.start();
}

void FlightGearSource::poll()
{
    if (!m_awaited.empty())
        return;
    QByteArray round;
    for (const Property& property : FlightGearProperties()) {
        round += GetRequest(property);
        m_awaited.push_back(&property);
    }
    m_socket.write(round);
}

void FlightGearSource::readLines()
{
    bool changed = false;
    for (const QByteArray& line : m_lines.Take(m_socket.readAll())) {
        if (take(line))
            changed = true;
    }
    if (changed)
        dataArrived();
}

bool FlightGearSource::take(const QByteArray& line)
{
    if (m_awaited.empty()) {
        ++m_counts.junkLines;
        return false;
    }
    const Property& property = *m_awaited.front();
    m_awaited.pop_front();
    const PropertyAnswer answer = ParsePropertyLine(line);
    switch (answer.kind) {
    case PropertyAnswer::Kind::Value:
        m_state.*property.Figure = Reading{answer.value * property.Factor, nowMs()};
        return true;
    case PropertyAnswer::Kind::Missing:
        ++m_counts.missingProperties;
        return false;
    case PropertyAnswer::Kind::Junk:
        ++m_counts.junkLines;
        return false;
    }
    return false;
}

} // namespace varelo
