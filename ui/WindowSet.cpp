#include "WindowSet.h"

#include "AboutWindow.h"
#include "AppState.h"
#include "CalculatorWindow.h"
#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "DescentPlannerWindow.h"
#include "Desktop.h"
#include "EntryWarningWindow.h"
#include "ErrorReport.h"
#include "HeadingCaptionDialog.h"
#include "Leftovers.h"
#include "Look.h"
#include "SaveReportWindow.h"
#include "TextWindow.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <csignal>

namespace varelo::ui {

/// The windows as they were made; one whose making failed is missing (null).
struct WindowSet::Made
{
    CalculatorWindow* calculator = nullptr;
    AboutWindow* about = nullptr;
    EntryWarningWindow* entryWarning = nullptr;
    TextWindow* calculatorHelp = nullptr;
    CaptionSetupWindow* captionSetup = nullptr;
    HeadingCaptionDialog* headingCaption = nullptr;
    SaveReportWindow* saveReport = nullptr;
    TextWindow* saveHelp = nullptr;
    TextWindow* sampleReport = nullptr;
    TextWindow* setupHelp = nullptr;
    DescentPlannerWindow* descentPlanner = nullptr;
    TextWindow* plannerHelp = nullptr;
};

namespace {

// A window whose creation fails is reported and left out; start-up goes on with the next.
template <class Window, class... Args> Window* make(Args&&... args)
{
    Window* window = nullptr;
    ErrorReport::Run([&] { window = new Window(std::forward<Args>(args)...); });
    return window;
}

// Each request reaches what answers it, under the error report of the handler that made it;
// nothing is connected to a window that could not be made.
template <class Sender, class Signal, class Receiver, class Slot>
void wire(Sender* sender, Signal signal, Receiver* receiver, Slot slot)
{
    if (sender && receiver)
        QObject::connect(sender, signal, receiver, slot);
}

// The window comes to the front when the sender asks for it.
template <class Sender, class Signal> void opens(Sender* sender, Signal signal, QWidget* window)
{
    wire(sender, signal, window, [window] { ShowWindow(window); });
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

/// Watches for the calculator's first paint, which queues the creation of the other windows, and
/// for the first input, which creates them at once if the queued call has not come yet.
class WindowSet::Trigger : public QObject
{
public:
    explicit Trigger(WindowSet& windows) : m_windows(windows) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_windows.m_calculator && !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this, [this] { m_windows.createTheOthers(); }, Qt::QueuedConnection);
        } else if (isUserInput(event->type())) {
            m_windows.createTheOthers();
        }
        return false;
    }

private:
    WindowSet& m_windows;
    bool m_queued = false;
};

WindowSet::WindowSet() : m_state(std::make_unique<AppState>())
{
    InstallEnterPressesButtons();
    InstallAltNeverTypes();
    KeepWindowsOnScreenOnceFramed();
    m_calculator = new CalculatorWindow(*m_state);
    m_trigger = new Trigger(*this);
    // Application-wide until the other windows exist: the first key or click anywhere must
    // find them made.
    qApp->installEventFilter(m_trigger);
}

void WindowSet::createTheOthers()
{
    if (m_othersCreated)
        return;
    m_othersCreated = true;
    // Not watched any more; deleted later, as this may run inside its own event filter.
    qApp->removeEventFilter(m_trigger);
    m_trigger->deleteLater();
    // The icon reaches the calculator's frame a moment after its first paint.
    QApplication::setWindowIcon(WindowIcon());
    CalculatorWindow* owner = m_calculator;
    Made windows;
    windows.calculator = m_calculator;
    windows.about = make<AboutWindow>(owner);
    windows.entryWarning = make<EntryWarningWindow>(owner);
    windows.calculatorHelp = make<TextWindow>(TextWindow::Page::CalculatorHelp, owner);
    windows.captionSetup = make<CaptionSetupWindow>(owner);
    windows.headingCaption = make<HeadingCaptionDialog>(owner);
    windows.saveReport = make<SaveReportWindow>(*m_state, owner);
    windows.saveHelp = make<TextWindow>(TextWindow::Page::SaveHelp, owner);
    windows.sampleReport = make<TextWindow>(TextWindow::Page::SampleReport, owner);
    windows.setupHelp = make<TextWindow>(TextWindow::Page::SetupHelp, owner);
    windows.descentPlanner = make<DescentPlannerWindow>(*m_state, owner);
    windows.plannerHelp = make<TextWindow>(TextWindow::Page::PlannerHelp, owner);
    connectWindows(windows);
    ErrorReport::Run([this] { m_state->resumeKeptLink(); });
}

// Who asks whom for what. The state's own signals (calculated, cleared, planChanged,
// aircraftChanged, linkStateChanged) each window that shows them follows by itself.
void WindowSet::connectWindows(const Made& w)
{
    // The calculator's commands.
    opens(w.calculator, &CalculatorWindow::setUpAsked, w.captionSetup);
    opens(w.calculator, &CalculatorWindow::helpAsked, w.calculatorHelp);
    opens(w.calculator, &CalculatorWindow::aboutAsked, w.about);
    wire(w.calculator, &CalculatorWindow::saveAsked, w.saveReport, &SaveReportWindow::open);
    wire(w.calculator, &CalculatorWindow::profileAsked, w.descentPlanner,
         &DescentPlannerWindow::open);
    opens(w.descentPlanner, &DescentPlannerWindow::helpAsked, w.plannerHelp);

    // An entry that makes no sense: the error window, and back to the first entry after it.
    wire(w.calculator, &CalculatorWindow::warningAsked, w.entryWarning,
         &EntryWarningWindow::showMessage);
    wire(m_state.get(), &AppState::startBelowTarget, w.entryWarning,
         [window = w.entryWarning] { window->showMessage(); });
    wire(w.entryWarning, &EntryWarningWindow::closed, w.calculator, [calculator = w.calculator] {
        ErrorReport::Run([calculator] { calculator->resumeEntry(); });
    });

    // The save window stays in front of other programs as the calculator does.
    if (w.saveReport)
        w.saveReport->keepInFront(w.calculator->staysOnTop());
    wire(w.calculator, &CalculatorWindow::stayOnTopChanged, w.saveReport,
         &SaveReportWindow::keepInFront);
    opens(w.saveReport, &SaveReportWindow::helpAsked, w.saveHelp);
    opens(w.saveHelp, &TextWindow::sampleReportAsked, w.sampleReport);

    // Setup: its restore shows the default captions on the calculator at once, and a double
    // click renames its heading row through the caption dialog.
    wire(w.captionSetup, &CaptionSetupWindow::defaultsRestored, w.calculator,
         &CalculatorWindow::applyCaptions);
    wire(w.captionSetup, &CaptionSetupWindow::headingCaptionChangeAsked, w.headingCaption,
         &HeadingCaptionDialog::openFor);
    wire(w.headingCaption, &HeadingCaptionDialog::captionChosen, w.captionSetup,
         &CaptionSetupWindow::renameHeadingCaption);
    opens(w.captionSetup, &CaptionSetupWindow::helpAsked, w.setupHelp);
}

WindowSet::~WindowSet()
{
    delete m_trigger.data(); // with it any call it still has queued
    delete m_calculator;     // and with it every other window, before the state they follow
}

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
        windows->calculator().showAtStart();
    return windows;
}

} // namespace varelo::ui
