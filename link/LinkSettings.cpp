#include "LinkSettings.h"

#include <QHostAddress>
#include <QStringList>
#include <algorithm>
#include <array>

namespace varelo {

namespace {

struct SimulatorInfo
{
    Simulator Kind;
    QStringView Name;
    quint16 Port;
};

constexpr std::array<SimulatorInfo, 2> Simulators = {{
    {Simulator::XPlane, u"X-Plane", 49000},
    {Simulator::FlightGear, u"FlightGear", 5401},
}};

const SimulatorInfo& InfoFor(Simulator simulator)
{
    for (const SimulatorInfo& info : Simulators) {
        if (info.Kind == simulator)
            return info;
    }
    return Simulators.front();
}

// Host names as DNS spells them: labels of 1 to 63 letters, digits and inner hyphens.
constexpr qsizetype MaxHostNameChars = 253;
constexpr qsizetype MaxLabelChars = 63;

bool IsHostLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > MaxLabelChars || label.front() == u'-' ||
        label.back() == u'-')
        return false;
    for (QChar c : label) {
        const char16_t u = c.unicode();
        const bool letterOrDigit =
            (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!letterOrDigit && u != u'-')
            return false;
    }
    return true;
}

bool IsHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > MaxHostNameChars)
        return false;
    QStringView rest(host);
    if (rest.endsWith(u'.'))
        rest.chop(1); // a fully qualified name
    const auto labels = rest.split(u'.');
    return std::all_of(labels.begin(), labels.end(), IsHostLabel);
}

std::optional<quint16> ParsePort(QStringView text)
{
    constexpr qsizetype MaxPortDigits = 5;
    if (text.isEmpty() || text.size() > MaxPortDigits)
        return std::nullopt;
    int port = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

} // namespace

QString SimulatorName(Simulator simulator)
{
    return InfoFor(simulator).Name.toString();
}

quint16 DefaultPort(Simulator simulator)
{
    return InfoFor(simulator).Port;
}

bool IsPlainHost(const QString& host)
{
    QHostAddress address;
    return address.setAddress(host) || IsHostName(host);
}

bool IsOnThisMachine(const QString& host)
{
    return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

std::optional<LinkSettings> ParseLinkLine(const QString& line)
{
    const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 3 || !IsPlainHost(fields[1]))
        return std::nullopt;
    const std::optional<quint16> port = ParsePort(fields[2]);
    if (!port)
        return std::nullopt;
    for (const SimulatorInfo& info : Simulators) {
        if (info.Name.compare(fields[0], Qt::CaseInsensitive) == 0)
            return LinkSettings{info.Kind, fields[1], *port};
    }
    return std::nullopt;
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
