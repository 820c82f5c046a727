#include "LinkSettings.h"

#include <array>

namespace varelo {

namespace {

struct SimulatorInfo
{
    Simulator kind;
    QStringView name;
    quint16 port;
};

constexpr std::array<SimulatorInfo, 2> Simulators = {{
    {Simulator::XPlane, u"X-Plane", 49000},
    {Simulator::FlightGear, u"FlightGear", 5401},
}};

const SimulatorInfo& InfoFor(Simulator simulator)
{
    for (const SimulatorInfo& info : Simulators) {
        if (info.kind == simulator)
            return info;
    }
    return Simulators.front();
}

} // namespace

QString SimulatorName(Simulator simulator)
{
    return InfoFor(simulator).name.toString();
}

std::optional<Simulator> SimulatorNamed(QStringView name)
{
    for (const SimulatorInfo& info : Simulators) {
        if (info.name.compare(name, Qt::CaseInsensitive) == 0)
            return info.kind;
    }
    return std::nullopt;
}

quint16 DefaultPort(Simulator simulator)
{
    return InfoFor(simulator).port;
}

QString FormatLinkLine(const LinkSettings& settings)
{
    return SimulatorName(settings.simulator) + u' ' + settings.host + u' ' +
           QString::number(settings.port);
}

QString EndpointText(const LinkSettings& settings)
{
    const bool ipv6 = settings.host.contains(u':');
    const QString host = ipv6 ? u'[' + settings.host + u']' : settings.host;
    return SimulatorName(settings.simulator) + u' ' + host + u':' + QString::number(settings.port);
}

} // namespace varelo
