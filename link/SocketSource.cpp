#include "SocketSource.h"

#include "LinkLog.h"

namespace varelo {

namespace {

// Often enough that a loss shows within a tenth of a second of the limit.
constexpr int TickEveryMs = 100;

} // namespace

SocketSource::SocketSource(LinkSettings settings, const LinkClock& clock, SourceEvents events)
    : m_settings(std::move(settings)), m_clock(clock), m_events(std::move(events))
{
    m_tickTimer.setInterval(TickEveryMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &SocketSource::tick);
    m_stateTimer.setSingleShot(true);
    m_stateTimer.setInterval(1000 / MaxStatesPerSecond);
    connect(&m_stateTimer, &QTimer::timeout, this, [this] {
        if (m_statePending)
            sendState();
    });
    m_lastStatus = StatusText();
}

SocketSource::~SocketSource() = default;

void SocketSource::Connect()
{
    if (m_watch.Phase() != LinkPhase::Off)
        return;
    qCInfo(lcLink).noquote() << "linking to" << EndpointText(m_settings);
    m_watch.Start(nowMs());
    m_tickTimer.start();
    reportStatus();
    open();
}

void SocketSource::Disconnect()
{
    if (m_watch.Phase() == LinkPhase::Off)
        return;
    qCInfo(lcLink).noquote() << "unlinking from" << EndpointText(m_settings);
    close();
    m_tickTimer.stop();
    m_stateTimer.stop();
    m_statePending = false;
    m_watch.Stop();
    reportStatus();
}

void SocketSource::closeQuietly()
{
    m_events = {};
    Disconnect();
}

QString SocketSource::StatusText() const
{
    return LinkStatusText(EndpointText(m_settings), m_watch.Phase(), m_watch.FailureReason());
}

void SocketSource::dataArrived()
{
    if (State().paused != m_lastPaused) {
        m_lastPaused = State().paused;
        if (m_lastPaused)
            qCInfo(lcLink).noquote()
                << EndpointText(m_settings)
                << (*m_lastPaused ? "says it is paused" : "says it is running");
    }
    m_watch.Data(nowMs());
    reportStatus();
    if (m_stateTimer.isActive())
        m_statePending = true;
    else
        sendState();
}

void SocketSource::propertiesRead(const PropertyAnswers& answers)
{
    if (!answers.failure.isEmpty())
        qCInfo(lcLink).noquote() << EndpointText(m_settings)
                                 << "could not read properties:" << answers.failure;
    if (m_events.propertiesRead)
        m_events.propertiesRead(answers);
}

void SocketSource::failed(const QString& reason, Retry retry)
{
    qCInfo(lcLink).noquote() << EndpointText(m_settings) << "failed:" << reason;
    m_watch.Fail(reason, retry);
    reportStatus();
}

void SocketSource::tick()
{
    const bool due = m_watch.Tick(nowMs());
    reportStatus();
    if (!due)
        return;
    qCDebug(lcLink).noquote() << "subscribing again to" << EndpointText(m_settings);
    subscribe();
}

void SocketSource::sendState()
{
    m_statePending = false;
    m_stateTimer.start();
    if (m_events.stateChanged)
        m_events.stateChanged(State());
}

void SocketSource::reportStatus()
{
    const QString status = StatusText();
    if (status == m_lastStatus)
        return;
    m_lastStatus = status;
    qCDebug(lcLink).noquote() << status;
    if (m_events.statusChanged)
        m_events.statusChanged();
}

} // namespace varelo
