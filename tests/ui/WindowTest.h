#pragma once

#include "Reach.h"
#include "Session.h"

#include <QObject>
#include <memory>

class QAbstractButton;
class QAction;

/// What every window test shares: the decimal point pinned, a fresh run of the program for each
/// test function, and presses that reach only what a user can see and reach.
class WindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Session> s;

    /// Clicks a button with the mouse. False, with the reason in the log, when no user could:
    /// the button is hidden (also by a hidden window) or disabled.
    [[nodiscard]] static bool press(QAbstractButton* button);
    /// Chooses a command with the mouse: a command on the menu bar directly, one in a menu by
    /// opening the menu from the bar first. False when the command or its menu is out of reach.
    [[nodiscard]] static bool press(QAction* action);

protected slots:
    void initTestCase();
    /// A fresh working folder and the program started in it.
    void init();
    void cleanup();
};
