#pragma once

#include "AircraftState.h"
#include "LinkSettings.h"
#include "LinkWatch.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace varelo {

/// The clock the program's links run on.
const LinkClock& SystemClock();

/// A simulator the aircraft's state comes from. Connect starts linking, which goes on through
/// losses and the simulator's restarts until Disconnect; the state is sent at most
/// MaxStatesPerSecond times a second, and the link's state in words whenever it changes.
class SimulatorSource : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatesPerSecond = 20;

    ~SimulatorSource() override;

    void Connect();
    void Disconnect();

    const LinkSettings& Settings() const { return m_settings; }
    LinkPhase Phase() const { return m_watch.Phase(); }
    /// "X-Plane 127.0.0.1:49000: receiving", "...: waiting for data", "...: no data for 3 s",
    /// or the socket's error in words.
    QString StatusText() const;
    virtual const AircraftState& State() const = 0;

signals:
    void StateChanged(const varelo::AircraftState& state);
    void StatusChanged(const QString& status);

protected:
    SimulatorSource(LinkSettings settings, const LinkClock& clock);

    /// Makes the socket and sends the subscriptions.
    virtual void open() = 0;
    /// Sends the subscriptions again: nothing has come for a while.
    virtual void subscribe() = 0;
    /// Ends the subscriptions and closes the socket.
    virtual void close() = 0;

    /// A figure of the state changed.
    void dataArrived();
    void failed(const QString& reason);
    qint64 nowMs() const { return m_clock.NowMs(); }

private:
    void tick();
    void sendState();
    void reportStatus();

    LinkSettings m_settings;
    const LinkClock& m_clock;
    LinkWatch m_watch;
    QTimer m_tickTimer;
    QTimer m_stateTimer; // holds back states that come faster than MaxStatesPerSecond
    bool m_statePending = false;
    QString m_lastStatus;
};

/// The source for the simulator the settings name. The clock must outlive it.
std::unique_ptr<SimulatorSource> MakeSource(const LinkSettings& settings,
                                            const LinkClock& clock = SystemClock());

} // namespace varelo
