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
// A settings line is short; anything longer is no link.
constexpr qsizetype KeptLineChars = 300;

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
    const Outcome<QString> kept = ValueFile(KeptFileName).ReadLine(KeptLineChars);
    // Disconnect leaves the file empty: no simulator named, no module loaded.
    if (!kept || kept->trimmed().isEmpty())
        return;
    try {
        const LinkFactory& factory = Factory();
        if (const std::optional<LinkSettings> settings = factory.ParseLinkLine(*kept))
            link(factory, *settings);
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
    m_link = factory.MakeLink(settings, clock(),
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
