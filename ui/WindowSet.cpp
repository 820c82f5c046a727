#include "WindowSet.h"

#include "AboutPage.h"
#include "Controls.h"
#include "Error.h"
#include "ErrorReport.h"
#include "LabelEnteryPage.h"
#include "ProfilePage.h"
#include "SamplePage.h"
#include "Setup.h"
#include "SetupHelp.h"
#include "WriteHelpPage.h"
#include "decent.h"
#include "help.h"
#include "write.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>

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
        if (event->type() == QEvent::Paint && watched == m_windows.Form4 && !m_queued) {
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

WindowSet::WindowSet()
{
    InstallEnterPressesButtons();
    Form4 = new TForm4(*this);
    m_trigger = new Trigger(*this);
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
    // The icon reaches the calculator's frame a moment after its first paint. Named as PNG, the
    // image is read without probing every image format plug-in first.
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/varelo-64.png"), "PNG")));
    create(About, *this, Form4);
    create(ErrorPage, *this, Form4);
    create(HelpForm, *this, Form4);
    create(SetupPage, *this, Form4);
    create(LabelChange, *this, Form4);
    create(PrintTOD, *this, Form4);
    create(WriteHelp, *this, Form4);
    create(Sample, *this, Form4);
    create(HelpSetupPage, *this, Form4);
    create(ProfilePage, *this, Form4);
}

WindowSet::~WindowSet()
{
    delete m_trigger.data(); // with it any call it still has queued
    delete Form4;            // and with it every other window
}

} // namespace varelo::ui
