#include "Desktop.h"

#include "MenuWindow.h"
#include "OpenerOutcome.h"
#include "Seam.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QWindow>

#ifdef VARELO_X11
#include <xcb/xcb.h>
#endif

namespace varelo::ui {

QChar DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

namespace {

int menuHeight(const MenuWindow* window)
{
    return window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0;
}

// The frame a window manager puts around a window is known only once the window is shown; until
// then room for a usual frame is kept. Frames differ between windows of one program (a window
// the user can resize has a wider edge to grip), so no other window's frame is taken for it.
constexpr QSize UsualFrame(10, 40);

bool framed(const QWidget* window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

QSize frameSizeOf(const QWidget* window)
{
    return framed(window) ? window->frameGeometry().size() - window->size() : UsualFrame;
}

// The window with its frame, as it is or will be on the screen: a window's position is that of
// its frame, also while the frame is not there yet.
QRect frameRectOf(const QWidget* window)
{
    if (framed(window))
        return window->frameGeometry();
    return {window->pos(), window->size() + frameSizeOf(window)};
}

// The area the window is placed in: its screen's, less what the desktop's panels take.
QRect workAreaOf(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// Moves the window so that its frame stands at `frame`'s place, as far within the work area as
// it fits (its top left corner first, where the window is larger than the area).
void placeFrame(QWidget* window, QRect frame)
{
    const QRect area = workAreaOf(window);
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    // A window's position is that of its frame.
    window->move(frame.topLeft());
}

} // namespace

QScrollArea* ScrollingClient(QWidget* client)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);         // the controls inside take the focus, never the area
    area->setBackgroundRole(QPalette::Window); // as the window around it, not as a text field
    area->setWidgetResizable(true);
    area->setWidget(client);
    return area;
}

namespace {

QWidget* scrollingClientOf(const MenuWindow* window)
{
    const auto* area = qobject_cast<const QScrollArea*>(window->centralWidget());
    return area ? area->widget() : nullptr;
}

// The window's client size within the largest the screen allows; where one side is cut, the
// other makes room for the scroll bar the cut side then shows.
QSize fitted(const MenuWindow* window, QSize client)
{
    const QSize largest = LargestClientSize(window);
    const int barPx = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = client.boundedTo(largest);
    if (size.height() < client.height())
        size.setWidth(std::min(size.width() + barPx, largest.width()));
    if (size.width() < client.width())
        size.setHeight(std::min(size.height() + barPx, largest.height()));
    return size;
}

// Puts the window's client into a scroll area, keeping the focus where it was: moving the client
// hides it for a moment, which can move the focus out of it.
void scrollClient(MenuWindow* window)
{
    QWidget* focused = window->focusWidget();
    window->setCentralWidget(ScrollingClient(window->takeCentralWidget()));
    if (focused && window->focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

} // namespace

void SetClientSize(MenuWindow* window, int width, int height)
{
    if (QWidget* client = scrollingClientOf(window))
        client->setMinimumSize(width, height);
    const QSize size = fitted(window, {width, height});
    window->resize(size.width(), size.height() + menuHeight(window));
}

void FixClientSize(MenuWindow* window, int width, int height)
{
    const QSize size = fitted(window, {width, height});
    if (size != QSize(width, height) && !scrollingClientOf(window))
        scrollClient(window);
    if (QWidget* client = scrollingClientOf(window))
        client->setFixedSize(width, height);
    window->setFixedSize(size.width(), size.height() + menuHeight(window));
}

QSize LargestClientSize(const MenuWindow* window)
{
    return workAreaOf(window).size() - frameSizeOf(window) - QSize(0, menuHeight(window));
}

namespace {

void centreIn(QWidget* window, const QRect& area)
{
    QRect frame = frameRectOf(window);
    frame.moveCenter(area.center());
    placeFrame(window, frame);
}

} // namespace

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreIn(window, screen->availableGeometry());
}

void KeepOnScreen(QWidget* window)
{
    placeFrame(window, frameRectOf(window));
}

void CentreOver(QWidget* window, const QWidget* over)
{
    centreIn(window, over->frameGeometry());
}

namespace {

// Placed before it was shown, a window's frame was a guess; once the window manager has framed
// it (the first move it reports), a window that sticks out of the work area is moved into it.
// Only then: a window the user moves later stays where it is put.
class FramedOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip)
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            m_placing.insert(window);
        } else if ((event->type() == QEvent::Move && event->spontaneous()) ||
                   event->type() == QEvent::Hide) {
            if (m_placing.remove(window) && event->type() == QEvent::Move && framed(window))
                KeepOnScreen(window);
        }
        return false;
    }

private:
    QSet<const QObject*> m_placing;
};

} // namespace

void KeepWindowsOnScreenOnceFramed()
{
    static FramedOnScreen* filter = nullptr;
    if (!filter) {
        filter = new FramedOnScreen(qApp);
        qApp->installEventFilter(filter);
    }
}

void CentreOverOwnerWhenShown(QWidget* window, const QShowEvent* event)
{
    if (!event->spontaneous() && window->parentWidget())
        CentreOver(window, window->parentWidget());
}

namespace {

// Asks an X11 window manager for no task-bar button: a window that is transient for no other
// window would otherwise get one.
void skipTaskBar([[maybe_unused]] QWidget* window)
{
#ifdef VARELO_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, false, static_cast<uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    };
    // The window is not mapped yet: its state is set directly, and Qt adds its own to it.
    const xcb_atom_t skip = atom("_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()), atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 1, &skip);
#endif
}

} // namespace

void StackAgainstOwnerWhenShown(QWidget* window)
{
    // Transient for no window of the program (Qt then names its own client leader), the window
    // keeps the dialog kind that the window manager's keyboard switch reaches, while the window
    // manager stacks it against the calculator by activation instead of above it.
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(nullptr);
    skipTaskBar(window);
}

void FlushToDisplay()
{
#ifdef VARELO_X11
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && QGuiApplication::platformName() == QLatin1String("xcb"))
        xcb_flush(connection);
#endif
}

void ShowWindow(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void SetStayOnTop(QWidget* window, bool stayOnTop)
{
    if (window->testAttribute(Qt::WA_WState_Created) &&
        window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == stayOnTop)
        return;
    // A new window kind hides a shown window: it is shown again as it was.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    if (shown)
        window->show();
}

namespace DocumentOpener {

namespace {

using OpenerSeam = Seam<struct DocumentOpenerTag, bool(const QString&, const Failed&)>;

// The desktop's opener is run as a child whose end and error output are watched: it can start
// and still fail to launch an editor (one that needs a terminal, for one), and Qt's own call
// only tells whether it started.
bool runOpener(const QString& opener, const QString& absolutePath, const Failed& failed)
{
    // Never deleted but by its own end: closing Varelo must not end an editor the opener waits
    // for.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         const QString said =
                             QString::fromLocal8Bit(process->readAllStandardError());
                         process->deleteLater();
                         if (const std::optional<QString> failure =
                                 OpenerFailure(status == QProcess::NormalExit, exitCode, said))
                             failed(*failure);
                     });
    process->start(opener, {absolutePath});
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

} // namespace

void SetSink(Sink sink)
{
    OpenerSeam::Set(std::move(sink));
}

bool Open(const QString& absolutePath, const Failed& failed)
{
    if (const auto& sink = OpenerSeam::Get())
        return sink(absolutePath, failed);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
    return runOpener(opener, absolutePath, failed);
}

} // namespace DocumentOpener

namespace Bell {

namespace {
using BellSeam = Seam<struct BellTag, void()>;
}

void SetSink(Sink sink)
{
    BellSeam::Set(std::move(sink));
}

void Ring()
{
    if (const auto& sink = BellSeam::Get())
        sink();
    else
        QApplication::beep();
}

} // namespace Bell

} // namespace varelo::ui
