#pragma once

#include "AircraftState.h"
#include "LinkSettings.h"
#include "LinkWatch.h"

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <optional>

namespace varelo {

/// One link to a simulator, as the program holds it. Plain C++ on purpose: its code may come
/// from a module loaded at run time, where a QObject class of the program's would be a second
/// class of the same name with a meta-object of its own, and signals would silently not arrive.
class Link
{
public:
    virtual ~Link() = default;

    /// Starts linking, which goes on through losses and the simulator's restarts.
    virtual void Connect() = 0;
    /// Ends the subscriptions and closes the socket.
    virtual void Disconnect() = 0;

    virtual LinkPhase Phase() const = 0;
    /// "X-Plane 127.0.0.1:49000: receiving", or the socket's error in words.
    virtual QString StatusText() const = 0;
    /// What the simulator last said.
    virtual const AircraftState& State() const = 0;
};

/// What a link tells its holder, called on the thread that made the link.
struct LinkEvents
{
    /// New figures, at most SimulatorSource::MaxStatesPerSecond times a second.
    std::function<void(const AircraftState& state)> StateChanged;
    /// The status text changed.
    std::function<void()> StatusChanged;
};

/// What the simulator link module offers: the settings' rules, which read an address as the
/// sockets do, and the links themselves. Everything crosses as value types.
class LinkFactory
{
public:
    virtual ~LinkFactory() = default;

    /// As LinkSettings.h says.
    virtual QString SimulatorName(Simulator simulator) const = 0;
    virtual quint16 DefaultPort(Simulator simulator) const = 0;
    virtual bool IsPlainHost(const QString& host) const = 0;
    virtual std::optional<LinkSettings> ParseLinkLine(const QString& line) const = 0;
    virtual QString FormatLinkLine(const LinkSettings& settings) const = 0;

    /// A link to the simulator the settings name, not yet connected. The clock must outlive it;
    /// the events are called until it is destroyed.
    virtual std::unique_ptr<Link> MakeLink(const LinkSettings& settings, const LinkClock& clock,
                                           LinkEvents events) const = 0;
};

} // namespace varelo

// The program's version is part of the name: a module built from other sources is refused,
// since the classes above may have changed with them.
#define VARELO_LINK_FACTORY_IID "org.varelo.LinkFactory/" VARELO_VERSION
Q_DECLARE_INTERFACE(varelo::LinkFactory, VARELO_LINK_FACTORY_IID)
