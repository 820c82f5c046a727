#!/usr/bin/env python3
"""The window layer's structure, as its includes show it: the units of ui/ include one another
without a circle, no window includes another window's header, and only the window set, the
program's main() and the tests name the window set.

    ui_structure.py <source folder>
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main(source):
    ui = pathlib.Path(source) / "ui"
    files = [p for p in ui.rglob("*") if p.suffix in (".h", ".cpp")]
    units = {p.stem for p in files}
    windows = {p.stem for p in (ui / "windows").glob("*.h")}
    problems = []

    uses = {unit: set() for unit in units}
    for path in files:
        text = path.read_text(encoding="utf-8")
        for header in INCLUDE.findall(text):
            used = pathlib.Path(header).stem
            if used in units and used != path.stem:
                uses[path.stem].add(used)
                if path.parent.name == "windows" and used in windows:
                    problems.append(f"{path.relative_to(ui)} includes the window {header}")
        if "WindowSet" in text and path.stem not in ("WindowSet", "main"):
            problems.append(f"{path.relative_to(ui)} names the window set")

    # A circle is a unit reached again while its own uses are being walked.
    state = {}

    def walk(unit, trail):
        state[unit] = "walking"
        for used in sorted(uses[unit]):
            if state.get(used) == "walking":
                circle = trail[trail.index(used):] + [used]
                problems.append("a circle of includes: " + " -> ".join(circle))
            elif used not in state:
                walk(used, trail + [used])
        state[unit] = "done"

    for unit in sorted(units):
        if unit not in state:
            walk(unit, [unit])

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
