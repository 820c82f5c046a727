#pragma once

#include <QSignalSpy>
#include <QTest>
#include <functional>

/// Waits for the event loop to make the condition true; long enough for any loopback exchange,
/// never part of what a test checks.
inline bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}
