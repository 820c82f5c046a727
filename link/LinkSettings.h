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

/// A settings line as read: the settings, or why the line names no simulator. Neither, for an
/// empty line: no simulator is chosen.
struct ParsedLinkLine
{
    std::optional<LinkSettings> settings;
    QString problem;
};

/// A settings line is one short line; a longer one is refused with a reason.
inline constexpr qsizetype MaxLinkLineChars = 300;

/// "X-Plane" or "FlightGear": the name in the settings line and in the link's state.
QString SimulatorName(Simulator simulator);
/// The simulator of that name, in any case.
std::optional<Simulator> SimulatorNamed(QStringView name);
/// The port each simulator listens on unless told otherwise.
quint16 DefaultPort(Simulator simulator);

/// "X-Plane 127.0.0.1 49000": the line ParseLinkLine (SettingsLine.h) reads back.
QString FormatLinkLine(const LinkSettings& settings);

/// "X-Plane 127.0.0.1:49000" ("X-Plane [::1]:49000"): how the link's state names it.
QString EndpointText(const LinkSettings& settings);

} // namespace varelo
