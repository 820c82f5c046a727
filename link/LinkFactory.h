#pragma once

#include "LinkSettings.h"
#include "SimulatorSource.h"

#include <QString>
#include <QtPlugin>
#include <memory>

namespace varelo {

/// What the simulator link module offers: the settings' rules, which read an address as the
/// sockets do, and the sources themselves. Everything crosses as value types and the plain
/// interface of SimulatorSource.
class LinkFactory
{
public:
    virtual ~LinkFactory() = default;

    /// As LinkSettings.h and SettingsLine.h say.
    virtual QString SimulatorName(Simulator simulator) const = 0;
    virtual quint16 DefaultPort(Simulator simulator) const = 0;
    virtual bool IsPlainHost(const QString& host) const = 0;
    virtual QString HostProblem(const QString& host) const = 0;
    virtual ParsedLinkLine ParseLinkLine(const QString& line) const = 0;
    virtual QString FormatLinkLine(const LinkSettings& settings) const = 0;

    /// A source for the simulator the settings name, not yet connected. The clock must outlive
    /// it; the events are called until it is destroyed.
    virtual std::unique_ptr<SimulatorSource>
    MakeSource(const LinkSettings& settings, const LinkClock& clock, SourceEvents events) const = 0;
};

} // namespace varelo

// The program's version is part of the name: a module built from other sources is refused,
// since the classes above may have changed with them.
#define VARELO_LINK_FACTORY_IID "org.varelo.LinkFactory/" VARELO_VERSION
Q_DECLARE_INTERFACE(varelo::LinkFactory, VARELO_LINK_FACTORY_IID)
