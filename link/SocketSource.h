#pragma once

#include "LinkSettings.h"
#include "SimulatorSource.h"

#include <QObject>
#include <QTimer>

namespace varelo {

/// What both simulators' sources share: the link's phase and its words, sending the
/// subscriptions again while nothing comes (later and later after a peer misbehaved), and the
/// one throttle on the state passed on. A subclass makes the socket, speaks its simulator's
/// protocol and says when figures arrived or the socket failed.
class SocketSource : public QObject, public SimulatorSource
{
    Q_OBJECT

public:
    ~SocketSource() override;

    void Connect() override;
    void Disconnect() override;
    LinkPhase Phase() const override { return m_watch.Phase(); }
    /// "X-Plane 127.0.0.1:49000: receiving", "...: waiting for data", "...: no data for 3 s",
    /// or the socket's error in words.
    QString StatusText() const override;
    QString FailureReason() const override { return m_watch.FailureReason(); }

    const LinkSettings& Settings() const { return m_settings; }

protected:
    SocketSource(LinkSettings settings, const LinkClock& clock, SourceEvents events);

    /// Makes the socket and sends the subscriptions.
    virtual void open() = 0;
    /// Sends the subscriptions again: nothing has come for a while.
    virtual void subscribe() = 0;
    /// Ends the subscriptions and closes the socket.
    virtual void close() = 0;

    /// A figure of the state changed.
    void dataArrived();
    /// The socket failed, or the peer sent what no simulator sends (Retry::BackOff).
    void failed(const QString& reason, Retry retry = Retry::Soon);
    /// Closes without telling anyone: for a subclass's destructor.
    void closeQuietly();
    qint64 nowMs() const { return m_clock.NowMs(); }

private:
    void tick();
    void sendState();
    void reportStatus();

    LinkSettings m_settings;
    const LinkClock& m_clock;
    SourceEvents m_events;
    LinkWatch m_watch;
    QTimer m_tickTimer;
    QTimer m_stateTimer; // holds back states that come faster than MaxStatesPerSecond
    bool m_statePending = false;
    QString m_lastStatus;
    std::optional<bool> m_lastPaused; // to log the simulator pausing and resuming
};

} // namespace varelo
