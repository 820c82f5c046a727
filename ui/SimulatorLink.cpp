#include "SimulatorLink.h"

#include "Failure.h"
#include "LinkModule.h"
#include "Seam.h"
#include "ValueFile.h"

#include <QDir>

namespace varelo::ui {

namespace {

using ClockSeam = Seam<struct LinkClockTag, const LinkClock&()>;
using FactorySeam = Seam<struct LinkFactoryTag, const LinkFactory&()>;

const QString KeptFileName = QStringLiteral("SimulatorLink.txt");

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

SimulatorLink::SimulatorLink() = default;

SimulatorLink::~SimulatorLink()
{
    // The simulator is told to stop sending; no signal reaches a window being destroyed.
    blockSignals(true);
    unlink();
}

void SimulatorLink::resumeKept()
{
    const LineRead kept = ValueFile(KeptFileName).ReadLine(MaxLinkLineChars);
    // Disconnect leaves the file empty: no simulator named, no module loaded.
    if (kept.Result != LineRead::Outcome::Read || kept.Text.trimmed().isEmpty())
        return;
    try {
        const LinkFactory& factory = Factory();
        if (const ParsedLinkLine line = factory.ParseLinkLine(kept.Text); line.settings)
            link(factory, *line.settings);
    } catch (const Failure& failure) {
        // The calculator works without the link; the Simulator menu tells why it is missing.
        m_unmade = failure.message();
        emit statusChanged();
    }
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
    const WriteOutcome outcome = ValueFile(KeptFileName).Write(line);
    if (!outcome.Saved) {
        throw Failure(outcome.Kind,
                      QStringLiteral("The simulator link could not be kept: %1 could not be "
                                     "written (%2)")
                          .arg(QDir::current().absoluteFilePath(KeptFileName), outcome.Reason));
    }
}

void SimulatorLink::link(const LinkFactory& factory, const LinkSettings& settings)
{
    unlink();
    m_unmade.clear();
    m_link = factory.MakeSource(settings, clock(),
                                {[this](const AircraftState& state) { emit stateChanged(state); },
                                 [this] { emit statusChanged(); }});
    m_link->Connect();
    emit statusChanged();
}

void SimulatorLink::unlink()
{
    if (!m_link)
        return;
    m_link->Disconnect();
    m_link.reset();
}

LinkPhase SimulatorLink::phase() const
{
    return m_link ? m_link->Phase() : LinkPhase::Off;
}

QString SimulatorLink::statusText() const
{
    if (m_link)
        return m_link->StatusText();
    return m_unmade.isEmpty() ? QStringLiteral("No simulator linked") : m_unmade;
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

} // namespace varelo::ui
