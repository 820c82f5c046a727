#include "Startup.h"

#include "CalculatorWindow.h"
#include "ErrorReport.h"
#include "Leftovers.h"
#include "Look.h"
#include "WindowSet.h"

#include <QApplication>
#include <csignal>

namespace varelo::ui {

std::unique_ptr<WindowSet> StartWindows()
{
    // A write beyond a file-size limit then fails like one on a full disk, and the program
    // reports it, instead of the signal ending the process and the entries of the run with it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::jthread fontsAside = PrepareFontsAside();
    UseProgramStyle();
    // Before any window reads a file.
    RemoveSaveLeftovers();
    std::unique_ptr<WindowSet> windows;
    ErrorReport::Run([&] { windows = std::make_unique<WindowSet>(); });
    if (windows)
        windows->calculator->showAtStart();
    return windows;
}

} // namespace varelo::ui
