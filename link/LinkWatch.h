#pragma once

#include <QString>

namespace varelo {

/// Where the link takes its time from: the steady clock in the program, a clock the tests set.
class LinkClock
{
public:
    virtual ~LinkClock() = default;
    virtual qint64 NowMs() const = 0;
};

/// Milliseconds of the system's monotonic clock, which no change of the date disturbs.
class SteadyClock final : public LinkClock
{
public:
    qint64 NowMs() const override;
};

enum class LinkPhase {
    Off,       // not linked
    Waiting,   // linked, nothing has arrived yet
    Receiving, // figures arrive
    Lost,      // figures arrived, then none for LossAfterMs
    Failed     // the socket reported an error
};

/// Without figures for this long the link counts as lost.
inline constexpr qint64 LossAfterMs = 3000;
/// While no figures come, the subscriptions are sent again this often: a simulator forgets
/// them when it restarts.
inline constexpr qint64 ResubscribeEveryMs = 5000;
/// A peer that misbehaved is tried again after twice as long each time, up to this.
inline constexpr qint64 LongestRetryMs = 80'000;

/// How soon to try again after a failure: as usual, or later and later, for a peer that
/// misbehaved (it sent what no simulator sends).
enum class Retry { Soon, BackOff };

/// The link's phase from what happens to it and the time. Tick tells when to send the
/// subscriptions again; the caller does the sending.
class LinkWatch
{
public:
    /// Linking starts now, with the subscriptions sent.
    void Start(qint64 nowMs);
    /// Figures arrived.
    void Data(qint64 nowMs);
    /// The socket failed, for the reason given in words.
    void Fail(const QString& reason, Retry retry = Retry::Soon);
    void Stop();
    /// Moves to Lost when figures stopped; true when the subscriptions are due again.
    bool Tick(qint64 nowMs);

    LinkPhase Phase() const { return m_phase; }
    QString FailureReason() const { return m_reason; }

private:
    LinkPhase m_phase = LinkPhase::Off;
    qint64 m_lastDataMs = 0;
    qint64 m_lastSubscribeMs = 0;
    qint64 m_retryMs = ResubscribeEveryMs;
    QString m_reason;
};

/// The link's state as the user reads it: "X-Plane 127.0.0.1:49000: receiving"; a failure
/// shows the socket's reason in its place.
QString LinkStatusText(const QString& endpoint, LinkPhase phase, const QString& failureReason);

} // namespace varelo
