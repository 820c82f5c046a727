#include "WindowSet.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "CaptionSetupWindow.h"
#include "Controls.h"
#include "DescentPlannerWindow.h"
#include "EntryWarningWindow.h"
#include "ErrorReport.h"
#include "HeadingCaptionDialog.h"
#include "SaveReportWindow.h"
#include "SimulatorLink.h"
#include "TextWindow.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QEvent>

namespace varelo::ui {

namespace {

// A window whose creation fails is reported and left out; start-up goes on with the next.
template <class Window, class... Args> void create(Window*& slot, Args&&... args)
{
    ErrorReport::Run([&] { slot = new Window(std::forward<Args>(args)...); });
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
        if (event->type() == QEvent::Paint && watched == m_windows.calculator && !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this, [this] { m_windows.CreateTheOthers(); }, Qt::QueuedConnection);
        } else if (isUserInput(event->type())) {
            m_windows.CreateTheOthers();
        }
        return false;
    }

private:
    WindowSet& m_windows;
    bool m_queued = false;
};

WindowSet::WindowSet() : m_simulatorLink(std::make_unique<SimulatorLink>())
{
    InstallEnterPressesButtons();
    calculator = new CalculatorWindow(*this);
    m_trigger = new Trigger(*this);
    // Application-wide until the other windows exist: the first key or click anywhere must
    // find them made.
    qApp->installEventFilter(m_trigger);
}

void WindowSet::CreateTheOthers()
{
    if (m_othersCreated)
        return;
    m_othersCreated = true;
    // Not watched any more; deleted later, as this may run inside its own event filter.
    qApp->removeEventFilter(m_trigger);
    m_trigger->deleteLater();
    // The icon reaches the calculator's frame a moment after its first paint.
    QApplication::setWindowIcon(WindowIcon());
    create(about, *this, calculator);
    create(entryWarning, *this, calculator);
    create(calculatorHelp, TextWindow::Page::CalculatorHelp, *this, calculator);
    create(captionSetup, *this, calculator);
    create(headingCaption, *this, calculator);
    create(saveReport, *this, calculator);
    create(saveHelp, TextWindow::Page::SaveHelp, *this, calculator);
    create(sampleReport, TextWindow::Page::SampleReport, *this, calculator);
    create(setupHelp, TextWindow::Page::SetupHelp, *this, calculator);
    create(descentPlanner, *this, calculator);
    ErrorReport::Run([this] { m_simulatorLink->resumeKept(); });
}

WindowSet::~WindowSet()
{
    delete m_trigger.data(); // with it any call it still has queued
    delete calculator;       // and with it every other window
}

} // namespace varelo::ui
