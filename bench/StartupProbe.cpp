// Starts Varelo (as main() does), a bare window, or a bare window showing one line of text, and
// reports the moment its main window
// is first painted and the peak resident memory up to then, then quits.
#include "Version.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

#ifdef VARELO_PROBE
#include "Startup.h"
#include "WindowSet.h"
#endif

namespace {

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%lld %ld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        usage.ru_maxrss);
            // Ends here, so that an instruction count of the whole run (callgrind) is the cost up
            // to the first paint too; what the program does after it is not part of the wait.
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint probe;
    app.installEventFilter(&probe);
#if defined(VARELO_PROBE)
    const auto windows = varelo::ui::StartWindows();
#elif defined(TEXT_PROBE)
    QLabel window(QString::fromLatin1(varelo::ProgramTitle));
    window.show();
#else
    QWidget window;
    window.show();
#endif
    QApplication::exec();
    return 0;
}
