#include "Reach.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace reach {

namespace {

QString accessibleText(QWidget* widget, By by)
{
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget);
    if (!a11y)
        return {};
    return a11y->text(by == By::Name ? QAccessible::Name : QAccessible::Description);
}

QString caption(const QAction* action)
{
    return QString(action->text()).remove(QLatin1Char('&'));
}

QMenuBar* barOf(QWidget* window)
{
    const QList<QMenuBar*> bars = ofKind<QMenuBar>(window);
    if (bars.size() != 1)
        qFatal("%s has no menu bar", qPrintable(window->windowTitle()));
    return bars.front();
}

QAction* onlyAction(const QList<QAction*>& actions, const QString& wanted, const QString& where)
{
    QAction* found = nullptr;
    for (QAction* action : actions) {
        if (caption(action) != wanted)
            continue;
        if (found)
            qFatal("two commands '%s' in %s", qPrintable(wanted), qPrintable(where));
        found = action;
    }
    if (!found)
        qFatal("no command '%s' in %s", qPrintable(wanted), qPrintable(where));
    return found;
}

} // namespace

QList<QWidget*> all(QWidget* window, By by, const QString& text)
{
    QList<QWidget*> found;
    for (QWidget* widget : ofKind<QWidget>(window)) {
        if (accessibleText(widget, by) == text)
            found << widget;
    }
    return found;
}

QWidget* one(QWidget* window, By by, const QString& text, const char* kind)
{
    QList<QWidget*> found;
    for (QWidget* widget : all(window, by, text)) {
        if (widget->inherits(kind))
            found << widget;
    }
    if (found.size() != 1)
        qFatal("%lld %s with the accessible %s '%s' in %s", qlonglong(found.size()), kind,
               by == By::Name ? "name" : "description", qPrintable(text),
               qPrintable(window->windowTitle()));
    return found.front();
}

QMenu* menu(QWidget* window, const QString& menuCaption)
{
    QAction* action = onlyAction(barOf(window)->actions(), menuCaption, window->windowTitle());
    if (!action->menu())
        qFatal("'%s' is no menu", qPrintable(menuCaption));
    return action->menu();
}

QAction* barCommand(QWidget* window, const QString& commandCaption)
{
    QAction* action = onlyAction(barOf(window)->actions(), commandCaption, window->windowTitle());
    if (action->menu())
        qFatal("'%s' is a menu", qPrintable(commandCaption));
    return action;
}

QAction* menuCommand(QWidget* window, const QString& menuCaption, const QString& commandCaption)
{
    return onlyAction(menu(window, menuCaption)->actions(), commandCaption, menuCaption);
}

} // namespace reach
