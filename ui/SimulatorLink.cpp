#include "SimulatorLink.h"

#include "Failure.h"
#include "LinkModule.h"
#include "OwnFiles.h"
#include "Seam.h"
#include "ValueFile.h"

#include <QDir>

namespace varelo::ui {

namespace {

using ClockSeam = Seam<struct LinkClockTag, const LinkClock&()>;
using FactorySeam = Seam<struct LinkFactoryTag, const LinkFactory&()>;

const QString KeptFileName = QString::fromLatin1(SimulatorLinkFileName);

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
