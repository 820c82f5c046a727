#include "SocketLinkFactory.h"

#include "SimulatorSource.h"

namespace varelo {

namespace {

// A source and the events its signals are passed on to: connected here, inside the library
// that holds the source's class.
class SourceLink final : public Link
{
public:
    SourceLink(std::unique_ptr<SimulatorSource> source, LinkEvents events)
        : m_source(std::move(source))
    {
        if (events.StateChanged)
            QObject::connect(m_source.get(), &SimulatorSource::StateChanged, m_source.get(),
                             std::move(events.StateChanged));
        if (events.StatusChanged)
            QObject::connect(m_source.get(), &SimulatorSource::StatusChanged, m_source.get(),
                             std::move(events.StatusChanged));
    }

    void Connect() override { m_source->Connect(); }
    void Disconnect() override { m_source->Disconnect(); }
    LinkPhase Phase() const override { return m_source->Phase(); }
    QString StatusText() const override { return m_source->StatusText(); }
    const AircraftState& State() const override { return m_source->State(); }

private:
    std::unique_ptr<SimulatorSource> m_source;
};

} // namespace

QString SocketLinkFactory::SimulatorName(Simulator simulator) const
{
    return varelo::SimulatorName(simulator);
}

quint16 SocketLinkFactory::DefaultPort(Simulator simulator) const
{
    return varelo::DefaultPort(simulator);
}

bool SocketLinkFactory::IsPlainHost(const QString& host) const
{
    return varelo::IsPlainHost(host);
}

std::optional<LinkSettings> SocketLinkFactory::ParseLinkLine(const QString& line) const
{
    return varelo::ParseLinkLine(line);
}

QString SocketLinkFactory::FormatLinkLine(const LinkSettings& settings) const
{
    return varelo::FormatLinkLine(settings);
}

std::unique_ptr<Link> SocketLinkFactory::MakeLink(const LinkSettings& settings,
                                                  const LinkClock& clock, LinkEvents events) const
{
    return std::make_unique<SourceLink>(MakeSource(settings, clock), std::move(events));
}

} // namespace varelo
