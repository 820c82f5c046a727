#include "FlightGearSource.h"

#include "LinkLog.h"
#include "SettingsLine.h"

#include <QCoreApplication>

namespace varelo {

// These texts in the user's language (the program's translations).
struct SourceWords
{
    Q_DECLARE_TR_FUNCTIONS(SourceWords)
};

namespace {

// Enough for several rounds of answers; the socket stops reading beyond it until they are taken.
constexpr qint64 ReadBufferBytes = qint64{64} * 1024;

} // namespace

FlightGearSource::FlightGearSource(LinkSettings settings, const LinkClock& clock,
                                   SourceEvents events)
    : SocketSource(std::move(settings), clock, std::move(events))
{
    m_socket.setReadBufferSize(ReadBufferBytes);
    m_pollTimer.setInterval(1000 / PollsPerSecond);
    connect(&m_pollTimer, &QTimer::timeout, this, &FlightGearSource::poll);
    connect(&m_socket, &QTcpSocket::connected, this, &FlightGearSource::connected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &FlightGearSource::readLines);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        m_pollTimer.stop();
        m_rounds.FailReading(m_socket.errorString());
        reportReading();
        failed(m_socket.errorString());
    });
}

FlightGearSource::~FlightGearSource()
{
    closeQuietly();
}

void FlightGearSource::open()
{
    m_rounds.Reset();
    reportReading();
    const QString& host = Settings().host;
    if (IsOnThisMachine(host) && QHostAddress(host).isNull()) { // "localhost": no lookup
        connectTo(QHostAddress(QHostAddress::LocalHost));
        return;
    }
    if (const QHostAddress address(host); !address.isNull()) {
        connectTo(address);
        return;
    }
    m_lookup.Start(host, [this](const ResolvedHost& found) { resolved(found); });
}

void FlightGearSource::resolved(const ResolvedHost& host)
{
    if (host.addresses.isEmpty()) {
        failed(host.error);
        return;
    }
    connectTo(host.addresses.front());
}

void FlightGearSource::connectTo(const QHostAddress& address)
{
    m_lines.Reset();
    m_rounds.Reset();
    reportReading();
    const QHostAddress target =
        IsThisMachine(address) && !address.isLoopback() ? LoopbackFor(address) : address;
    qCInfo(lcLink).noquote() << "FlightGear: connecting to" << target.toString() << "port"
                             << Settings().port;
    m_socket.connectToHost(target, Settings().port);
}

void FlightGearSource::subscribe()
{
    if (m_lookup.Busy())
        return;
    close();
    open();
}

void FlightGearSource::close()
{
    m_lookup.Drop();
    m_pollTimer.stop();
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write("quit\r\n");
        m_socket.flush();
    }
    m_socket.abort();
    m_rounds.FailReading(QStringLiteral("the link to FlightGear was ended"));
    reportReading();
}

void FlightGearSource::connected()
{
    qCInfo(lcLink) << "FlightGear: connected";
    poll();
    m_pollTimer.start();
}

void FlightGearSource::poll()
{
    const QByteArray round = m_rounds.StartRound();
    if (!round.isEmpty())
        m_socket.write(round);
}

PauseOutcome FlightGearSource::requestPause()
{
    if (State().paused == true)
        return PauseOutcome::AlreadyPaused;
    if (m_socket.state() != QAbstractSocket::ConnectedState || !State().paused)
        return PauseOutcome::NotNow;
    qCInfo(lcLink) << "FlightGear: asking to pause";
    m_socket.write(m_rounds.RequestPause());
    return PauseOutcome::Sent;
}

ReadOutcome FlightGearSource::readProperties(const QStringList& paths)
{
    if (m_rounds.ReadingUnderWay())
        return ReadOutcome::Busy;
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return ReadOutcome::NotNow;
    if (!m_rounds.RequestReading(paths))
        return ReadOutcome::NotOffered;
    qCInfo(lcLink) << "FlightGear: reading" << paths.size() << "properties";
    return ReadOutcome::Asked;
}

void FlightGearSource::reportReading()
{
    if (std::optional<PropertyAnswers> read = m_rounds.TakeReading())
        propertiesRead(*read);
}

void FlightGearSource::readLines()
{
    const int dropped = m_rounds.Counts().droppedRounds;
    bool changed = false;
    for (const QByteArray& line : m_lines.Take(m_socket.readAll()))
        changed = m_rounds.Take(line, nowMs()) || changed;
    if (m_rounds.Counts().droppedRounds != dropped)
        qCInfo(lcLink) << "FlightGear: dropped a round whose answers did not match the requests ("
                       << m_rounds.Counts().droppedRounds << "so far)";
    if (changed)
        dataArrived();
    reportReading();
    if (!m_lines.Overran())
        return;
    // A peer that sends no line end within the bound is no property server: reading on would
    // only cost the processor.
    close();
    failed(SourceWords::tr("the peer sent more than %1 bytes without a line end")
               .arg(LineSplitter::MaxLineBytes),
           Retry::BackOff);
}

} // namespace varelo
