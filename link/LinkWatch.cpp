#include "LinkWatch.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <chrono>

namespace varelo {

// These texts in the user's language (the program's translations).
struct WatchWords
{
    Q_DECLARE_TR_FUNCTIONS(WatchWords)
};

qint64 SteadyClock::NowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void LinkWatch::Start(qint64 nowMs)
{
    m_phase = LinkPhase::Waiting;
    m_lastSubscribeMs = nowMs;
    m_reason.clear();
}

void LinkWatch::Data(qint64 nowMs)
{
    if (m_phase == LinkPhase::Off)
        return;
    m_phase = LinkPhase::Receiving;
    m_lastDataMs = nowMs;
    m_retryMs = ResubscribeEveryMs;
    m_reason.clear();
}

void LinkWatch::Fail(const QString& reason, Retry retry)
{
    if (m_phase == LinkPhase::Off)
        return;
    m_phase = LinkPhase::Failed;
    m_reason = reason;
    if (retry == Retry::BackOff)
        m_retryMs = std::min(m_retryMs * 2, LongestRetryMs);
}

void LinkWatch::Stop()
{
    m_phase = LinkPhase::Off;
    m_retryMs = ResubscribeEveryMs;
    m_reason.clear();
}

bool LinkWatch::Tick(qint64 nowMs)
{
    if (m_phase == LinkPhase::Off)
        return false;
    if (m_phase == LinkPhase::Receiving) {
        if (nowMs - m_lastDataMs < LossAfterMs)
            return false;
        m_phase = LinkPhase::Lost;
    }
    // Counted from the last figures too, so the first resubscription after a loss waits the
    // whole period rather than following the loss at once.
    const qint64 quietSinceMs = std::max(m_lastSubscribeMs, m_lastDataMs);
    if (nowMs - quietSinceMs < m_retryMs)
        return false;
    m_lastSubscribeMs = nowMs;
    return true;
}

QString LinkStatusText(const QString& endpoint, LinkPhase phase, const QString& failureReason)
{
    struct PhaseText
    {
        LinkPhase Phase;
        QString Text;
    };
    const std::array<PhaseText, 4> texts = {{
        {LinkPhase::Off, WatchWords::tr("not linked")},
        {LinkPhase::Waiting, WatchWords::tr("waiting for data")},
        {LinkPhase::Receiving, WatchWords::tr("receiving")},
        {LinkPhase::Lost, WatchWords::tr("no data for %1 s").arg(LossAfterMs / 1000)},
    }};
    QString text = failureReason;
    for (const PhaseText& entry : texts) {
        if (entry.Phase == phase)
            text = entry.Text;
    }
    return endpoint + QStringLiteral(": ") + text;
}

} // namespace varelo
