#pragma once

#include <QString>
#include <optional>

namespace varelo {

enum class Simulator { XPlane, FlightGear };

/// The simulator to link to, as the user typed it: kept as one line of `SimulatorLink.txt`.
struct LinkSettings
{
    Simulator simulator = Simulator::XPlane;
    QString host;
    quint16 port = 0;

    bool operator==(const LinkSettings&) const = default;
};

/// "X-Plane" or "FlightGear": the name in the settings line and in the link's state.
QString SimulatorName(Simulator simulator);
/// The port each simulator listens on unless told otherwise.
quint16 DefaultPort(Simulator simulator);

/// Reads "X-Plane 127.0.0.1 49000": the simulator's name (any case), a plain address or host
/// name, and a port from 1 to 65535, separated by blanks. Anything else gives no link.
std::optional<LinkSettings> ParseLinkLine(const QString& line);
/// The line ParseLinkLine reads back.
QString FormatLinkLine(const LinkSettings& settings);

/// True for an IPv4 or IPv6 address or a host name of letters, digits, hyphens and dots.
bool IsPlainHost(const QString& host);
/// True when the host is this machine's loopback: the link then listens on loopback only.
bool IsOnThisMachine(const QString& host);

/// "X-Plane 127.0.0.1:49000" ("X-Plane [::1]:49000"): how the link's state names it.
QString EndpointText(const LinkSettings& settings);

} // namespace varelo
