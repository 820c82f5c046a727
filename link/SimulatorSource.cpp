#include "SimulatorSource.h"

#include "FlightGearSource.h"
#include "XPlaneSource.h"

namespace varelo {

namespace {

// Often enough that a loss shows within a tenth of a second of the limit.
constexpr int TickEveryMs = 100;

} // namespace

const LinkClock& SystemClock()
{
    static const SteadyClock clock;
    return clock;
}

SimulatorSource::SimulatorSource(LinkSettings settings, const LinkClock& clock)
    : m_settings(std::move(settings)), m_clock(clock)
{
    m_tickTimer.setInterval(TickEveryMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &SimulatorSource::tick);
    m_stateTimer.setSingleShot(true);
    m_stateTimer.setInterval(1000 / MaxStatesPerSecond);
    connect(&m_stateTimer, &QTimer::timeout, this, [this] {
        if (m_statePending)
            sendState();
    });
    m_lastStatus = StatusText();
}

SimulatorSource::~SimulatorSource() = default;

void SimulatorSource::Connect()
{
    if (m_watch.Phase() != LinkPhase::Off)
        return;
    m_watch.Start(nowMs());
    m_tickTimer.start();
    reportStatus();
    open();
}

void SimulatorSource::Disconnect()
{
    if (m_watch.Phase() == LinkPhase::Off)
        return;
    close();
    m_tickTimer.stop();
    m_stateTimer.stop();
    m_statePending = false;
    m_watch.Stop();
    reportStatus();
}

QString SimulatorSource::StatusText() const
{
    return LinkStatusText(EndpointText(m_settings), m_watch.Phase(), m_watch.FailureReason());
}

void SimulatorSource::dataArrived()
{
    m_watch.Data(nowMs());
    reportStatus();
    if (m_stateTimer.isActive())
        m_statePending = true;
    else
        sendState();
}

void SimulatorSource::failed(const QString& reason)
{
    m_watch.Fail(reason);
    reportStatus();
}

void SimulatorSource::tick()
{
    const bool due = m_watch.Tick(nowMs());
    reportStatus();
    if (due)
        subscribe();
}

void SimulatorSource::sendState()
{
    m_statePending = false;
    m_stateTimer.start();
    emit StateChanged(State());
}

void SimulatorSource::reportStatus()
{
    const QString status = StatusText();
    if (status == m_lastStatus)
        return;
    m_lastStatus = status;
    emit StatusChanged(status);
}

std::unique_ptr<SimulatorSource> MakeSource(const LinkSettings& settings, const LinkClock& clock)
{
    if (settings.simulator == Simulator::FlightGear)
        return std::make_unique<FlightGearSource>(settings, clock);
    return std::make_unique<XPlaneSource>(settings, clock);
}

} // namespace varelo
