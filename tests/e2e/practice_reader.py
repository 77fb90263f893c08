#!/usr/bin/python3
"""Reads practice mode of the running program as a screen reader does, over
AT-SPI, with the readings of accessibility_query.py, and prints one answer on
standard output. Usage: practice_reader.py QUERY [ARG...]

  status              the name of the status line's label
  cell                name|description of the focused table cell
  told KEY...         presses the keys with xdotool and prints, one a line,
                      each name the status line's label is told to take
                      meanwhile
"""
import subprocess
import sys

import accessibility_query as reader
import pyatspi
from gi.repository import GLib


def status_label():
    for obj in reader.walk(reader.main_window()):
        if obj.getRoleName() == "status bar":
            # The practice's label; the exercise's beside it is named "Feladat".
            return next(child for child in reader.children(obj)
                        if child.getRoleName() == "label" and child.name != "Feladat")
    raise SystemExit("no status bar")


def focused_cell():
    for obj in reader.walk(reader.main_window()):
        if obj.getRoleName() == "table cell" and "focused" in reader.states(obj):
            return f"{obj.name}|{obj.description}"
    return "no cell"


def told(keys):
    names = []

    def heard(event):
        if event.source.getRoleName() == "label" and event.source.parent.getRoleName() == "status bar":
            names.append(event.source.name)

    def press():
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)
        GLib.timeout_add(1000, pyatspi.Registry.stop)
        return False

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    # The program hears of the new listener over the bus before the keys go.
    GLib.timeout_add(500, press)
    pyatspi.Registry.start()
    return "\n".join(names)


def answer(query, args):
    if query == "status":
        return status_label().name
    if query == "cell":
        return focused_cell()
    if query == "told":
        return told(args)
    raise SystemExit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    print(answer(sys.argv[1], sys.argv[2:]))
