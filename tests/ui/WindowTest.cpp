#include "WindowTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

bool reachable(const QWidget* widget, const char* what)
{
    if (widget->isVisible() && widget->isEnabled())
        return true;
    qWarning("%s in '%s' is %s: no user can press it", what,
             qPrintable(widget->window()->windowTitle()),
             widget->isVisible() ? "disabled" : "hidden");
    return false;
}

QMenuBar* barOf(const QAction* action)
{
    for (QObject* owner : action->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            return bar;
    }
    return nullptr;
}

QMenu* menuOf(const QAction* action)
{
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu;
    }
    return nullptr;
}

bool clickOnBar(QMenuBar* bar, QAction* action)
{
    if (!reachable(bar, "menu bar") || !action->isVisible() || !action->isEnabled()) {
        qWarning("menu command '%s' is out of reach", qPrintable(action->text()));
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    return true;
}

} // namespace

bool WindowTest::press(QAbstractButton* button)
{
    if (!reachable(button, "button"))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool WindowTest::press(QAction* action)
{
    if (QMenuBar* bar = barOf(action))
        return clickOnBar(bar, action);
    QMenu* menu = menuOf(action);
    QMenuBar* bar = menu ? barOf(menu->menuAction()) : nullptr;
    if (!bar) {
        qWarning("command '%s' is on no menu bar", qPrintable(action->text()));
        return false;
    }
    if (!clickOnBar(bar, menu->menuAction()) ||
        !QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return false;
    if (!action->isVisible() || !action->isEnabled()) {
        menu->close();
        qWarning("menu command '%s' is out of reach", qPrintable(action->text()));
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

void WindowTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void WindowTest::init()
{
    s = std::make_unique<Session>();
    s->start();
}

void WindowTest::cleanup()
{
    s.reset();
    QLocale::setDefault(QLocale::c());
}
