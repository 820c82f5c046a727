#pragma once

#include <QString>
#include <functional>

namespace varelo::ui {

/// The program's top-level error report: every error an event handler does not handle itself
/// ends that handler and reaches the user here, as a modal box, and the program goes on.
namespace ErrorReport {

/// Where reports go instead of a box; tests capture them here. An empty sink restores the box.
using Sink = std::function<void(const QString& title, const QString& message)>;
void SetSink(Sink sink);

/// The box's title: the program file's name without extension, "Varelo" for `varelo`.
QString Title();
/// The message as shown: a full stop is added unless the text already ends in one or in a
/// character that sorts before it.
QString WithFullStop(const QString& message);

void Show(const QString& message);

/// Runs one event handler; an error escaping it ends it and is shown. Nothing is rethrown, so
/// no exception ever crosses the event loop.
void Run(const std::function<void()>& handler);

} // namespace ErrorReport

/// Wraps a window's handler for `connect`, so each handler runs under the error report.
template <class Window> auto Handler(Window* window, void (Window::*handler)())
{
    return [window, handler] { ErrorReport::Run([&] { (window->*handler)(); }); };
}

} // namespace varelo::ui
