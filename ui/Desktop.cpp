#include "Desktop.h"

#include "Seam.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QShowEvent>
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

int menuHeight(const QMainWindow* window)
{
    return window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0;
}

// The frame a window manager puts around a window is known only once the window is shown; until
// then what a usual frame takes is kept free.
constexpr QSize UsualFrame(10, 40);

} // namespace

void SetClientSize(QMainWindow* window, int width, int height)
{
    window->resize(width, height + menuHeight(window));
}

void FixClientSize(QMainWindow* window, int width, int height)
{
    window->setFixedSize(width, height + menuHeight(window));
}

QSize LargestClientSize(const QMainWindow* window)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize kept(std::max(frame.width(), UsualFrame.width()),
                     std::max(frame.height(), UsualFrame.height()) + menuHeight(window));
    return window->screen()->availableGeometry().size() - kept;
}

namespace {

void centreIn(QWidget* window, const QRect& area)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreIn(window, screen->availableGeometry());
}

void KeepOnScreen(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    window->move(frame.topLeft());
}

void CentreOver(QWidget* window, const QWidget* over)
{
    centreIn(window, over->frameGeometry());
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

void ShowWindow(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

namespace DocumentOpener {

namespace {
using OpenerSeam = Seam<struct DocumentOpenerTag, bool(const QString&)>;
}

void SetSink(Sink sink)
{
    OpenerSeam::Set(std::move(sink));
}

bool Open(const QString& absolutePath)
{
    if (const auto& sink = OpenerSeam::Get())
        return sink(absolutePath);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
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
