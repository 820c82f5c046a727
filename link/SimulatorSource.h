#pragma once

#include "AircraftState.h"
#include "LinkWatch.h"

#include <QString>
#include <functional>

namespace varelo {

/// What a source tells its holder, called on the thread that made it.
struct SourceEvents
{
    /// New figures, at most SimulatorSource::MaxStatesPerSecond times a second.
    std::function<void(const AircraftState& state)> stateChanged;
    /// The status text changed.
    std::function<void()> statusChanged;
};

/// What came of a request to pause the simulator.
enum class PauseOutcome {
    Sent,          // the simulator was told to pause
    AlreadyPaused, // it says it is paused: nothing was sent
    NotNow,        // no link, or the simulator has not said enough to pause it safely yet
};

/// One simulator the aircraft's state comes from, as the program holds it: made by the link's
/// factory (LinkFactory.h), one kind per simulator. Plain C++ on purpose: its code comes from a
/// module loaded at run time, where a QObject class of the program's would be a second class
/// of the same name with a meta-object of its own, and signals would silently not arrive.
class SimulatorSource
{
public:
    /// The state is passed on at most this often, however fast the simulator sends: the one
    /// throttle between the simulator and the windows.
    static constexpr int MaxStatesPerSecond = 10;

    virtual ~SimulatorSource() = default;

    /// Starts linking, which goes on through losses and the simulator's restarts.
    virtual void Connect() = 0;
    /// Ends the subscriptions and closes the socket.
    virtual void Disconnect() = 0;

    virtual LinkPhase Phase() const = 0;
    /// "X-Plane 127.0.0.1:49000: receiving", or the socket's error in words.
    virtual QString StatusText() const = 0;
    /// While the phase is Failed, why: the socket's error or what the peer did, in words.
    virtual QString FailureReason() const = 0;
    /// What the simulator last said.
    virtual const AircraftState& State() const = 0;

    /// Asks the simulator to pause, once; the only thing sent besides the requests for figures.
    virtual PauseOutcome requestPause() = 0;
};

} // namespace varelo
