#pragma once

#include <QChar>
#include <QSize>
#include <QString>
#include <Qt>
#include <functional>

class QScrollArea;
class QShowEvent;
class QWidget;

/// What the windows need of the desktop they run on: window kinds, sizes and places, showing a
/// window, the user's number settings and opening a document.
namespace varelo::ui {

class MenuWindow;

/// Window flags of every window but the calculator: a dialog-type window is transient for the
/// calculator, so the window manager keeps it above the calculator (which stays on top of other
/// programs) and gives it no task-bar button of its own.
inline constexpr Qt::WindowFlags SecondaryWindow =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

/// The decimal separator of the user's number settings.
QChar DecimalSeparator();

/// A scroll area to hold a window's client of a fixed design size: where the window fits the
/// screen the client shows exactly as designed, and where it does not, it scrolls.
QScrollArea* ScrollingClient(QWidget* client);

/// Sets the size of the client area below the menu bar, within the screen's available area; a
/// client in a ScrollingClient keeps this size and scrolls where the window is smaller.
void SetClientSize(MenuWindow* window, int width, int height);
/// Sets it for good: the user cannot resize the window. Where the screen is too small for the
/// client, the client is put into a scroll area then, if it is not in one yet.
void FixClientSize(MenuWindow* window, int width, int height);
/// The largest client area the window can have below its menu bar, with its frame, on its screen.
QSize LargestClientSize(const MenuWindow* window);
/// Centres a window, with its frame, on the screen's work area, or over another window, within
/// that area. Before a window is shown, room is kept for a usual frame.
void CentreOnScreen(QWidget* window);
void CentreOver(QWidget* window, const QWidget* over);
/// Moves a window whose frame sticks out of its screen's work area back into it.
void KeepOnScreen(QWidget* window);
/// Every window of the program, once the window manager has put its frame around it as it is
/// shown, is moved into the work area where its frame sticks out.
void KeepWindowsOnScreenOnceFramed();

/// For windows that open centred on the calculator: call from showEvent.
void CentreOverOwnerWhenShown(QWidget* window, const QShowEvent* event);

/// For a secondary window that, rather than staying in front of the calculator, comes in front of
/// it or goes behind it as the user activates one or the other: call from showEvent. It still
/// gets no task-bar button of its own.
void StackAgainstOwnerWhenShown(QWidget* window);

/// Sends what is queued for the display server now rather than when the event loop next runs:
/// a window shown before a long task is then on screen during it.
void FlushToDisplay();

/// Shows a window without blocking; one already visible comes to the front.
void ShowWindow(QWidget* window);

/// Keeps the window in front of other programs, or lets them come in front of it.
void SetStayOnTop(QWidget* window, bool stayOnTop);

/// Opens a document in the desktop's application for it. Tests divert it to a sink.
namespace DocumentOpener {
/// Called later when the opener, once started, ends with a failure or prints an error, with
/// what it said.
using Failed = std::function<void(const QString& said)>;
/// True when the opener was started.
using Sink = std::function<bool(const QString& absolutePath, const Failed& failed)>;
void SetSink(Sink sink);
/// False when no program to open the document could be started.
bool Open(const QString& absolutePath, const Failed& failed);
} // namespace DocumentOpener

/// The system's bell, rung once for something the user should notice at once. Tests count it.
namespace Bell {
using Sink = std::function<void()>;
void SetSink(Sink sink);
void Ring();
} // namespace Bell

} // namespace varelo::ui
