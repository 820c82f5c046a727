#pragma once

#include "LinkWatch.h"

/// A clock that stands still until a test moves it.
class ManualClock final : public varelo::LinkClock
{
public:
    qint64 NowMs() const override { return m_nowMs; }
    void Advance(qint64 ms) { m_nowMs += ms; }

private:
    qint64 m_nowMs = 1'000'000;
};
