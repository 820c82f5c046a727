#pragma once

#include "AircraftState.h"
#include "LinkWatch.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace varelo {

/// What a simulator answered when asked for a set of its properties once: each answer by the
/// path asked, its text as the simulator gave it (the empty text for a property that is not
/// there), or, with `failure` set, why there are none.
struct PropertyAnswers
{
    QHash<QString, QString> answers;
    QString failure;
};

/// What a source tells its holder, called on the thread that made it.
struct SourceEvents
{
    /// New figures, at most SimulatorSource::MaxStatesPerSecond times a second.
    std::function<void(const AircraftState& state)> stateChanged;
    /// The status text changed.
    std::function<void()> statusChanged;
    /// A reading asked for with SimulatorSource::readProperties() was answered, or failed.
    std::function<void(const PropertyAnswers& answers)> propertiesRead;
};

/// What came of a request to read properties.
enum class ReadOutcome {
    Asked,      // asked: SourceEvents::propertiesRead tells the answers
    Busy,       // another reading is under way
    NotNow,     // not connected
    NotOffered, // the simulator's link has no such properties (X-Plane), or they are no paths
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

    /// Asks the simulator to pause, once; the only thing sent besides the requests for figures
    /// and for properties read once.
    virtual PauseOutcome requestPause() = 0;
    /// Asks the simulator once for these properties (FlightGear's property paths); the answers
    /// come through SourceEvents::propertiesRead, always once for a reading Asked, failed if the
    /// connection is lost or made again first.
    virtual ReadOutcome readProperties(const QStringList& paths) = 0;
};

} // namespace varelo
