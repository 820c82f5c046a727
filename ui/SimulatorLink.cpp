#include "SimulatorLink.h"

#include "Failure.h"
#include "Seam.h"
#include "ValueFile.h"

#include <QDir>

namespace varelo::ui {

namespace {

using ClockSeam = Seam<struct LinkClockTag, const LinkClock&()>;

const QString KeptFileName = QStringLiteral("SimulatorLink.txt");
// A settings line is short; anything longer is no link.
constexpr qsizetype KeptLineChars = 300;

const LinkClock& clock()
{
    if (const auto& sink = ClockSeam::Get())
        return sink();
    return SystemClock();
}

} // namespace

void SimulatorLink::SetClockSink(ClockSink sink)
{
    ClockSeam::Set(std::move(sink));
}

SimulatorLink::SimulatorLink() = default;

SimulatorLink::~SimulatorLink()
{
    // The simulator is told to stop sending; no signal reaches a window being destroyed.
    blockSignals(true);
    unlink();
}

void SimulatorLink::resumeKept()
{
    const LineRead kept = ValueFile(KeptFileName).ReadLine(KeptLineChars);
    if (kept.Result != LineRead::Outcome::Read)
        return;
    if (const std::optional<LinkSettings> settings = ParseLinkLine(kept.Text))
        link(*settings);
}

void SimulatorLink::connectTo(const LinkSettings& settings)
{
    link(settings);
    keep(FormatLinkLine(settings) + u'\n');
}

void SimulatorLink::disconnectNow()
{
    unlink();
    emit statusChanged();
    keep(QString());
}

void SimulatorLink::keep(const QString& line)
{
    const WriteOutcome outcome = ValueFile(KeptFileName).Write(line);
    if (!outcome.Saved) {
        throw Failure(outcome.Kind,
                      QStringLiteral("The simulator link could not be kept: %1 could not be "
                                     "written (%2)")
                          .arg(QDir::current().absoluteFilePath(KeptFileName), outcome.Reason));
    }
}

void SimulatorLink::link(const LinkSettings& settings)
{
    unlink();
    m_source = MakeSource(settings, clock());
    connect(m_source.get(), &SimulatorSource::StateChanged, this, &SimulatorLink::stateChanged);
    connect(m_source.get(), &SimulatorSource::StatusChanged, this, &SimulatorLink::statusChanged);
    m_source->Connect();
    emit statusChanged();
}

void SimulatorLink::unlink()
{
    if (!m_source)
        return;
    m_source->Disconnect();
    m_source.reset();
}

LinkPhase SimulatorLink::phase() const
{
    return m_source ? m_source->Phase() : LinkPhase::Off;
}

QString SimulatorLink::statusText() const
{
    return m_source ? m_source->StatusText() : QStringLiteral("No simulator linked");
}

const AircraftState& SimulatorLink::state() const
{
    static const AircraftState nothing;
    return m_source ? m_source->State() : nothing;
}

qint64 SimulatorLink::nowMs() const
{
    return clock().NowMs();
}

} // namespace varelo::ui
