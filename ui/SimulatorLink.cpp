#include "SimulatorLink.h"

#include "Failure.h"
#include "LinkModule.h"
#include "OwnFiles.h"
#include "Seam.h"
#include "ValueFile.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace varelo::ui {

namespace {

using ClockSeam = Seam<struct LinkClockTag, const LinkClock&()>;
using FactorySeam = Seam<struct LinkFactoryTag, const LinkFactory&()>;

const QString KeptFileName = QString::fromLatin1(SimulatorLinkFileName);

// Where the simulator's own figures stop being news: until then the link is only waiting.
constexpr int WaitingSeconds = int(LossAfterMs / 1000);

// When the simulator's last figure arrived, on the link's clock: what the seconds without data
// count from.
qint64 lastArrivalMs(const AircraftState& state, qint64 orMs)
{
    constexpr std::array<StateFigure, 10> figures = {
        &AircraftState::altitudeFt,      &AircraftState::indicatedAirspeedKt,
        &AircraftState::trueAirspeedKt,  &AircraftState::groundSpeedKt,
        &AircraftState::trackDegTrue,    &AircraftState::verticalSpeedFpm,
        &AircraftState::windFromDegTrue, &AircraftState::windSpeedKt,
        &AircraftState::gpsDistanceNm,   &AircraftState::simulatorTimeSec};
    qint64 latestMs = orMs;
    for (const StateFigure figure : figures) {
        if (const std::optional<Reading>& reading = state.*figure)
            latestMs = std::max(latestMs, reading->arrivedMs);
    }
    return latestMs;
}

// A name for this very machine, as typed: the usual names of loopback. (A simulator named by this
// machine's network address is reached on loopback too; for it the advice for another computer
// also holds.)
bool namesThisMachine(const QString& host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
}

const LinkClock& clock()
{
    if (const auto& sink = ClockSeam::Get())
        return sink();
    static const SteadyClock steady;
    return steady;
}

} // namespace

void SimulatorLink::SetClockSink(ClockSink sink)
{
    ClockSeam::Set(std::move(sink));
}

void SimulatorLink::SetFactorySink(FactorySink sink)
{
    FactorySeam::Set(std::move(sink));
}

const LinkFactory& SimulatorLink::Factory()
{
    if (const auto& sink = FactorySeam::Get())
        return sink();
    return LinkModule::Load(Module::Folders());
}

SimulatorLink::SimulatorLink()
{
    m_quietTimer.setInterval(1000);
    connect(&m_quietTimer, &QTimer::timeout, this, &SimulatorLink::statusChanged);
}

SimulatorLink::~SimulatorLink()
{
    // The simulator is told to stop sending; no signal reaches a window being destroyed.
    blockSignals(true);
    unlink();
}

void SimulatorLink::resumeKept()
{
    // One character more than a settings line holds, so that a longer line is told as such.
    const Outcome<QString> kept = ValueFile(KeptFileName).ReadLine(MaxLinkLineChars + 1);
    if (!kept) {
        // No file is no simulator; a file that cannot be read is said, never taken silently.
        if (kept.fault().kind != FailureKind::Missing)
            notLinked(kept.fault().kind == FailureKind::TooLong
                          ? tr("the line is longer than %1 characters").arg(MaxLinkLineChars)
                          : kept.fault().reason);
        return;
    }
    // Disconnect leaves the file empty: no simulator named, no module loaded.
    if (kept->trimmed().isEmpty())
        return;
    try {
        const LinkFactory& factory = Factory();
        if (const ParsedLinkLine line = factory.ParseLinkLine(*kept); line.settings)
            link(factory, *line.settings);
        else
            notLinked(line.problem);
    } catch (const Failure& failure) {
        // The calculator works without the link; the Simulator menu tells why it is missing.
        m_unmade = failure.message();
        emit statusChanged();
    }
}

void SimulatorLink::notLinked(const QString& reason)
{
    m_unmade = tr("No simulator linked: %1 cannot be used (%2)").arg(KeptFileName, reason);
    emit statusChanged();
}

void SimulatorLink::connectTo(const LinkSettings& settings)
{
    const LinkFactory& factory = Factory();
    link(factory, settings);
    keep(factory.FormatLinkLine(settings) + u'\n');
}

void SimulatorLink::disconnectNow()
{
    unlink();
    m_unmade.clear();
    emit statusChanged();
    keep(QString());
}

void SimulatorLink::keep(const QString& line)
{
    const Outcome<> written = ValueFile(KeptFileName).Write(line);
    if (!written) {
        throw Failure(
            written.fault().kind,
            QStringLiteral("The simulator link could not be kept: %1 could not be "
                           "written (%2)")
                .arg(QDir::current().absoluteFilePath(KeptFileName), written.fault().reason));
    }
}

void SimulatorLink::link(const LinkFactory& factory, const LinkSettings& settings)
{
    unlink();
    m_unmade.clear();
    m_settings = settings;
    m_heardAtMs = nowMs();
    m_link = factory.MakeSource(settings, clock(),
                                {[this](const AircraftState& state) {
                                     m_heardAtMs = lastArrivalMs(state, m_heardAtMs);
                                     emit stateChanged(state);
                                     // The words follow the figures too: a pause, the altitude's
                                     // source.
                                     if (statusText() != m_toldStatus)
                                         noteStatus();
                                 },
                                 [this] { noteStatus(); }});
    m_link->Connect();
    noteStatus();
}

void SimulatorLink::unlink()
{
    m_quietTimer.stop();
    if (!m_link)
        return;
    m_link->Disconnect();
    m_link.reset();
    m_settings.reset();
}

void SimulatorLink::noteStatus()
{
    // While nothing comes, the seconds without figures are told as they go up.
    if (phase() == LinkPhase::Receiving || phase() == LinkPhase::Off)
        m_quietTimer.stop();
    else if (!m_quietTimer.isActive())
        m_quietTimer.start();
    m_toldStatus = statusText();
    emit statusChanged();
}

LinkPhase SimulatorLink::phase() const
{
    return m_link ? m_link->Phase() : LinkPhase::Off;
}

QString SimulatorLink::statusText() const
{
    if (!m_link)
        return m_unmade.isEmpty() ? tr("No simulator linked") : m_unmade;
    const QString endpoint = EndpointText(*m_settings);
    const int quiet = quietSeconds().value_or(0);
    switch (phase()) {
    case LinkPhase::Off:
        break;
    case LinkPhase::Receiving: {
        QString text = tr("%1: receiving").arg(endpoint);
        if (state().paused == true)
            text = tr("%1: receiving, the simulator is paused").arg(endpoint);
        if (state().altitudeFt && state().altitudeSource == AltitudeSource::TrueAltitude)
            text += tr(". The altitude is the true altitude: this aircraft has no altimeter");
        return text;
    }
    case LinkPhase::Waiting:
        if (quiet < WaitingSeconds)
            return tr("%1: waiting for data").arg(endpoint);
        [[fallthrough]];
    case LinkPhase::Lost:
        return tr("%1: no data for %2 s. %3").arg(endpoint).arg(quiet).arg(whatToCheck());
    case LinkPhase::Failed:
        // The seconds are told from the first whole one on.
        if (quiet < 1)
            return tr("%1: %2. %3").arg(endpoint, failureReason(), whatToCheck());
        return tr("%1: %2; no data for %3 s. %4")
            .arg(endpoint, failureReason())
            .arg(quiet)
            .arg(whatToCheck());
    }
    return tr("%1: not linked").arg(endpoint);
}

QString SimulatorLink::whatToCheck() const
{
    const quint16 port = m_settings->port;
    if (m_settings->simulator == Simulator::XPlane)
        return tr("Is X-Plane running, and is %1 the port it receives on (X-Plane's Settings > "
                  "Network, \"Port we receive on\")? With X-Plane on another computer, its "
                  "firewall must let in UDP port %1, and this computer's must let in X-Plane's "
                  "replies, which come from another of its ports (49001 unless changed).")
            .arg(port);
    if (namesThisMachine(m_settings->host))
        return tr("Is FlightGear running with its property server? Start it with "
                  "--telnet=socket,bi,20,localhost,%1,tcp")
            .arg(port);
    return tr("Is FlightGear running with its property server? Start it with --telnet=%1, and "
              "let TCP port %1 in through that computer's firewall")
        .arg(port);
}

QString SimulatorLink::failureReason() const
{
    return phase() == LinkPhase::Failed ? m_link->FailureReason() : QString();
}

std::optional<int> SimulatorLink::quietSeconds() const
{
    if (!m_link || phase() == LinkPhase::Receiving)
        return std::nullopt;
    return int((nowMs() - m_heardAtMs) / 1000);
}

const AircraftState& SimulatorLink::state() const
{
    static const AircraftState nothing;
    return m_link ? m_link->State() : nothing;
}

qint64 SimulatorLink::nowMs() const
{
    return clock().NowMs();
}

PauseOutcome SimulatorLink::requestPause()
{
    return m_link ? m_link->requestPause() : PauseOutcome::NotNow;
}

} // namespace varelo::ui
