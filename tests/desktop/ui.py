#!/usr/bin/python3
"""Reaches the program's controls as assistive technology does, by role and accessible name.

  ui.py press WINDOW ROLE NAME   presses a button or chooses a menu command; a text field gets
                                 the keyboard focus instead
  ui.py text WINDOW ROLE NAME    prints the control's text (a label's text is its name)
  ui.py wait WINDOW              waits until a window of that title is shown
  ui.py focused WINDOW           prints the role and name of the control with the keyboard
                                 focus in that window
  ui.py item WINDOW MENU INDEX   prints the name of the item at INDEX (0 first) of the menu that
                                 drops down from the menu bar's MENU
  ui.py extents WINDOW ROLE NAME prints the control's place on the screen: x y width height

WINDOW is the window's exact title; ROLE an AT-SPI role name ("push button", "menu item",
"text", "label"); NAME the control's accessible name (its caption where it has one) or, for a
label showing a figure, its accessible description. Only a
control that is shown and enabled can be pressed, as for a user. Each command waits up to ten
seconds for its control to appear, then fails with exit code 1.
"""
import sys
import time

import pyatspi

TIMEOUT_S = 10


def shown(accessible):
    states = accessible.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def window(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for win in app:
            if win is not None and win.name == title and shown(win):
                return win
    return None


def control(win, role, name):
    def named(a):
        return a is not None and a.getRoleName() == role and name in (a.name, a.description)
    # The one shown, as a command on the menu bar before its namesake in a closed menu; a
    # command of a closed menu is not shown, yet a user reaches it through its menu.
    found = pyatspi.findDescendant(win, lambda a: named(a) and shown(a))
    if found is None and role == "menu item":
        found = pyatspi.findDescendant(win, named)
    return found


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"ui.py: no {what} within {TIMEOUT_S} s")


def main(argv):
    if len(argv) == 2 and argv[0] == "wait":
        wait_for(f"window '{argv[1]}'", lambda: window(argv[1]))
        return
    if len(argv) == 2 and argv[0] == "focused":
        def focused():
            win = window(argv[1])
            return win and pyatspi.findDescendant(
                win, lambda a: a is not None and a.getState().contains(pyatspi.STATE_FOCUSED))
        found = wait_for(f"a focused control in window '{argv[1]}'", focused)
        print(f"{found.getRoleName()}: {found.name}")
        return
    if len(argv) == 4 and argv[0] == "item":
        title, menu, index = argv[1], argv[2], int(argv[3])
        found = wait_for(f"menu '{menu}' in window '{title}'",
                         lambda: (lambda w: w and control(w, "menu item", menu))(window(title)))
        items = pyatspi.findAllDescendants(
            found, lambda a: a is not None and a.getRoleName() == "menu item")
        print(items[index].name)
        return
    if len(argv) != 4 or argv[0] not in ("press", "text", "extents"):
        sys.exit(__doc__)
    verb, title, role, name = argv
    found = wait_for(f"{role} '{name}' in window '{title}'",
                     lambda: (lambda w: w and control(w, role, name))(window(title)))
    if verb == "extents":
        box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        return
    if verb == "text":
        if role == "label":
            print(found.name)
        else:
            text = found.queryText()
            print(text.getText(0, text.characterCount))
        return
    if not found.getState().contains(pyatspi.STATE_SENSITIVE):
        sys.exit(f"ui.py: {role} '{name}' is disabled")
    if role == "text":
        found.queryComponent().grabFocus()
    else:
        found.queryAction().doAction(0)


if __name__ == "__main__":
    main(sys.argv[1:])
