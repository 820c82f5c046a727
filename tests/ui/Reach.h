#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;

/// Finding a window's controls as assistive technology does: by the accessible name (a
/// caption, the label beside a field, or a name of its own) or the accessible description (what
/// a label showing a figure or a file's text is), never by an internal object name. Only the
/// window's own controls count, not those of the windows it owns.
namespace reach {

enum class By { Name, Description };

/// The window's controls of that kind whose accessible name or description is `text`.
QList<QWidget*> all(QWidget* window, By by, const QString& text);
/// The one such control; the test run stops, naming it, when there is none or more than one.
QWidget* one(QWidget* window, By by, const QString& text, const char* kind);

template <class Control> QList<Control*> ofKind(QWidget* window)
{
    QList<Control*> found;
    for (Control* c : window->findChildren<Control*>()) {
        if (c->window() == window)
            found << c;
    }
    return found;
}

template <class Control> Control* named(QWidget* window, const QString& name)
{
    return qobject_cast<Control*>(
        one(window, By::Name, name, Control::staticMetaObject.className()));
}

template <class Control> Control* described(QWidget* window, const QString& description)
{
    return qobject_cast<Control*>(
        one(window, By::Description, description, Control::staticMetaObject.className()));
}

/// A menu of the window's menu bar, by its caption without the '&'.
QMenu* menu(QWidget* window, const QString& caption);
/// A command on the window's menu bar itself.
QAction* barCommand(QWidget* window, const QString& caption);
/// A command in one of the bar's menus.
QAction* menuCommand(QWidget* window, const QString& menuCaption, const QString& caption);

} // namespace reach
