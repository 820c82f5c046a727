#include "SocketLinkFactory.h"

#include "FlightGearSource.h"
#include "SettingsLine.h"
#include "XPlaneSource.h"

namespace varelo {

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

QString SocketLinkFactory::HostProblem(const QString& host) const
{
    return varelo::HostProblem(host);
}

ParsedLinkLine SocketLinkFactory::ParseLinkLine(const QString& line) const
{
    return varelo::ParseLinkLine(line);
}

QString SocketLinkFactory::FormatLinkLine(const LinkSettings& settings) const
{
    return varelo::FormatLinkLine(settings);
}

std::unique_ptr<SimulatorSource> SocketLinkFactory::MakeSource(const LinkSettings& settings,
                                                               const LinkClock& clock,
                                                               SourceEvents events) const
{
    switch (settings.simulator) {
    case Simulator::FlightGear:
        return std::make_unique<FlightGearSource>(settings, clock, std::move(events));
    case Simulator::XPlane:
        break;
    }
    return std::make_unique<XPlaneSource>(settings, clock, std::move(events));
}

} // namespace varelo
