#include "Desktop.h"

#include "Seam.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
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
using OpenerSeam = Seam<struct DocumentOpenerTag, void(const QString&)>;
}

void SetSink(Sink sink)
{
    OpenerSeam::Set(std::move(sink));
}

void Open(const QString& absolutePath)
{
    if (const auto& sink = OpenerSeam::Get()) {
        sink(absolutePath);
        return;
    }
#ifdef Q_OS_WIN
    ShellExecuteW(nullptr, L"open", L"notepad.exe",
                  reinterpret_cast<LPCWSTR>(
                      QString(QLatin1Char('"') + absolutePath + QLatin1Char('"')).utf16()),
                  nullptr, SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
#endif
}

} // namespace DocumentOpener

} // namespace varelo::ui
