// What each window costs in resident memory: started as main() starts the program, once every
// window is made, each window is shown in turn as its command shows it, drawn, and hidden again;
// printed is the resident memory (/proc/self/smaps_rollup) once the calculator is drawn and the
// others made, and the growth each first showing brings (in this order, so code that several
// windows share is counted with the first).
//
//   QT_QPA_PLATFORM=offscreen build/bench/window_costs   (in a working folder)
#include "CalculatorWindow.h"
#include "Desktop.h"
#include "Look.h"
#include "ProcMemory.h"
#include "WindowSet.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <cstdio>

namespace {

// Lets the windows draw what was asked of them.
void settle()
{
    const QDeadlineTimer deadline(300);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv)
{
    varelo::ui::StartFontSystemEarly();
    QApplication app(argc, argv);
    const auto windows = varelo::ui::StartWindows();
    if (!windows)
        return 1;
    // The others are made after the calculator's first frame.
    settle();
    long last = ProcMemoryKib(QStringLiteral("/proc/self/smaps_rollup"), "Rss:");
    std::printf("%-40s %6ld KiB\n", "resident with the calculator drawn", last);
    const QList<QWidget*> shown =
        windows->calculator().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* window : shown) {
        if (!window->isWindow())
            continue;
        varelo::ui::ShowWindow(window);
        settle();
        window->hide();
        settle();
        const long now = ProcMemoryKib(QStringLiteral("/proc/self/smaps_rollup"), "Rss:");
        std::printf("%-40s %+6ld KiB\n",
                    qPrintable(window->windowTitle() + QStringLiteral(", first shown")),
                    now - last);
        last = now;
    }
    std::printf("%-40s %6ld KiB\n", "resident with every window shown once", last);
    return 0;
}
