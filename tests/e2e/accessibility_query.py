#!/usr/bin/python3
"""Reads the running program as a screen reader does, over AT-SPI, and prints
one answer on standard output. Usage: accessibility_query.py QUERY [ARG...]

  frame               role|name of the program's main window
  spin NAME           role|labelled by|value|minimum|maximum of a spin button
  label CAPTION       the name of what the label CAPTION is the label for
  tables              one line per table, top to bottom on screen: name|description
  cells               each table as tables names it, then its rows, labels
                      included, the texts of a row separated by tabs
  button NAME         checked or unchecked|description of a push button
  focus               what has the keyboard focus: for a table cell
                      cell|table|column label|row label|text|editable or read only,
                      for a cell's editor text|its text|table|column label|row label
  alert               caption|text|focused button of the open message box
  menus               the names of the menus on the main window's menu bar
  window TITLE        role|name of the program's shown window titled TITLE,
                      or "no window"
  events KEY...       presses the keys with xdotool and prints, one a line,
                      what the reader is told meanwhile: focus WHAT (as focus
                      answers; a menu's entry as menu item|its text) for each
                      object that takes the focus, and checked|unchecked NAME
                      for each change of a check state
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

APP = "bazis"


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def walk(obj):
    yield obj
    for child in children(obj):
        if child is not None:
            yield from walk(child)


def walk_with_parents(obj, parent=None):
    yield obj, parent
    for child in children(obj):
        if child is not None:
            yield from walk_with_parents(child, obj)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    raise SystemExit("no accessible application " + APP)


def windows():
    return children(application())


def main_window():
    return windows()[0]


def find(role, name):
    for obj in walk(main_window()):
        if obj.getRoleName() == role and obj.name == name:
            return obj
    raise SystemExit(f"no {role} named {name!r}")


def tables():
    """The tables of the main window, top to bottom on screen."""
    found = [t for t in walk(main_window()) if t.getRoleName() == "table"]
    found.sort(key=lambda t: t.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
    return found


def related(obj, relation):
    for rel in obj.getRelationSet():
        if rel.getRelationType() == relation:
            return ",".join(rel.getTarget(i).name for i in range(rel.getNTargets()))
    return ""


def editable(obj):
    return "editable" if "editable" in states(obj) else "read only"


def describe_cell(cell):
    table = cell.parent
    cells = table.queryTable()
    index = cell.getIndexInParent()
    row, col = cells.getRowAtIndex(index), cells.getColumnAtIndex(index)
    return "|".join(["cell", table.name, cells.getColumnHeader(col).name, cells.getRowHeader(row).name,
                     cell.name, editable(cell)])


def describe(obj, parent=None):
    if obj.getRoleName() == "table cell":
        return describe_cell(obj)
    if obj.getRoleName() == "text" and parent is not None and parent.getRoleName() == "table cell":
        text = obj.queryText().getText(0, -1)
        return "text|" + text + "|" + "|".join(describe_cell(parent).split("|")[1:4])
    return f"{obj.getRoleName()}|{obj.name}"


def events(keys):
    told = []

    def heard(event):
        if event.type == "object:state-changed:focused" and event.detail1 == 1:
            told.append("focus " + describe(event.source))
        elif event.type == "object:state-changed:checked":
            told.append(("checked " if event.detail1 else "unchecked ") + event.source.name)

    def press():
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)
        GLib.timeout_add(1000, pyatspi.Registry.stop)
        return False

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "object:state-changed:checked")
    # The program hears of the new listener over the bus before the keys go.
    GLib.timeout_add(500, press)
    pyatspi.Registry.start()
    return "\n".join(told)


def focus():
    # A table keeps the focus while its current cell or that cell's editor
    # has it: the innermost focused object is the answer. An editor is
    # reached through its cell, the way down a reader takes.
    focused, above = None, None
    for obj, parent in walk_with_parents(main_window()):
        if "focused" in states(obj):
            focused, above = obj, parent
    if focused is None:
        return "nothing"
    return describe(focused, above)


def alert():
    for window in windows()[1:]:
        if window.getRoleName() != "alert" or "showing" not in states(window):
            continue
        text = next((o.name for o in walk(window) if o.getRoleName() == "label" and o.name), "")
        button = next((o.name for o in walk(window) if o.getRoleName() == "push button"
                       and "focused" in states(o)), "")
        return f"{window.name}|{text}|{button}"
    return "no alert"


def shown_window(title):
    for window in windows()[1:]:
        if window.name == title and "showing" in states(window):
            return f"{window.getRoleName()}|{window.name}"
    return "no window"


def answer(query, args):
    if query == "frame":
        window = main_window()
        return f"{window.getRoleName()}|{window.name}"
    if query == "spin":
        spin = find("spin button", args[0])
        value = spin.queryValue()
        return "|".join([spin.getRoleName(), related(spin, pyatspi.RELATION_LABELLED_BY),
                         f"{value.currentValue:g}", f"{value.minimumValue:g}", f"{value.maximumValue:g}"])
    if query == "label":
        return related(find("label", args[0]), pyatspi.RELATION_LABEL_FOR)
    if query == "tables":
        return "\n".join(f"{t.name}|{t.description}" for t in tables())
    if query == "cells":
        lines = []
        for table in tables():
            lines.append(f"{table.name}|{table.description}")
            grid = table.queryTable()
            lines.append("\t".join([""] + [grid.getColumnHeader(c).name for c in range(grid.nColumns)]))
            for r in range(grid.nRows):
                lines.append("\t".join([grid.getRowHeader(r).name] +
                                       [grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)]))
        return "\n".join(lines)
    if query == "button":
        button = find("push button", args[0])
        return ("checked" if "checked" in states(button) else "unchecked") + "|" + button.description
    if query == "focus":
        return focus()
    if query == "alert":
        return alert()
    if query == "menus":
        bar = next(o for o in walk(main_window()) if o.getRoleName() == "menu bar")
        return "\n".join(menu.name for menu in children(bar))
    if query == "window":
        return shown_window(args[0])
    if query == "events":
        return events(args)
    raise SystemExit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    print(answer(sys.argv[1], sys.argv[2:]))
