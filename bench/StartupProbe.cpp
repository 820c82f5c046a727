// Starts Varelo as main() does and reports, on one line: the moment the calculator's first frame
// is drawn and sent to the display (nanoseconds since the epoch), the peak resident memory up to
// then (KiB), and the peak one second later, when every window has been made. With --until-paint
// it ends at that moment, so that an instruction count of the whole run (callgrind) is the cost
// of the wait.
#include "CalculatorWindow.h"
#include "Look.h"
#include "ProcMemory.h"
#include "WindowSet.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace {

// Watches for the calculator's first paint. The whole window, every control in it, is drawn and
// sent to the display in that same pass; a call queued at its start runs once the pass is over.
// Installed after the windows' own filter, it sees the paint first, so its call comes before any
// work the paint sets off.
class FirstFrame : public QObject
{
public:
    FirstFrame(const varelo::ui::WindowSet& windows, bool untilPaint)
        : m_windows(windows), m_untilPaint(untilPaint)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || watched != &m_windows.calculator())
            return false;
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { frameDone(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void frameDone()
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld ", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        if (m_untilPaint)
            std::_Exit(0);
        QTimer::singleShot(1000, this, [this] {
            // The planner is the last window made.
            const bool allMade = m_windows.calculator().findChild<QWidget*>(
                QStringLiteral("DescentPlannerWindow"), Qt::FindDirectChildrenOnly);
            std::printf("%ld\n", allMade
                                     ? ProcMemoryKib(QStringLiteral("/proc/self/status"), "VmHWM:")
                                     : -1L);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    const varelo::ui::WindowSet& m_windows;
    bool m_untilPaint;
};

} // namespace

int main(int argc, char** argv)
{
    varelo::ui::StartFontSystemEarly();
    QApplication app(argc, argv);
    const bool untilPaint = argc > 1 && std::strcmp(argv[1], "--until-paint") == 0;
    const auto windows = varelo::ui::StartWindows();
    if (!windows)
        return 1;
    FirstFrame probe(*windows, untilPaint);
    qApp->installEventFilter(&probe);
    QApplication::exec();
    return 0;
}
