#!/usr/bin/python3
"""Reads the running program as a screen reader does, over AT-SPI, and prints
one answer on standard output. Usage: accessibility_query.py QUERY [ARG...]

  frame               role|name of the program's main window
  spin NAME           role|labelled by|value|minimum|maximum of a spin button
  label CAPTION       the name of what the label CAPTION is the label for
  tables              one line per table, in window order: name|description
  button NAME         checked or unchecked|description of a push button
  focus               what has the keyboard focus: for a table cell
                      cell|table|column label|row label|text|editable or read only,
                      for a cell's editor text|its text|table|column label|row label
  alert               caption|text|focused button of the open message box
"""
import sys

import pyatspi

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
    if focused.getRoleName() == "table cell":
        return describe_cell(focused)
    if focused.getRoleName() == "text" and above is not None and above.getRoleName() == "table cell":
        text = focused.queryText().getText(0, -1)
        return "text|" + text + "|" + "|".join(describe_cell(above).split("|")[1:4])
    return f"{focused.getRoleName()}|{focused.name}"


def alert():
    for window in windows()[1:]:
        if window.getRoleName() != "alert" or "showing" not in states(window):
            continue
        text = next((o.name for o in walk(window) if o.getRoleName() == "label" and o.name), "")
        button = next((o.name for o in walk(window) if o.getRoleName() == "push button"
                       and "focused" in states(o)), "")
        return f"{window.name}|{text}|{button}"
    return "no alert"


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
        return "\n".join(f"{t.name}|{t.description}" for t in walk(main_window()) if t.getRoleName() == "table")
    if query == "button":
        button = find("push button", args[0])
        return ("checked" if "checked" in states(button) else "unchecked") + "|" + button.description
    if query == "focus":
        return focus()
    if query == "alert":
        return alert()
    raise SystemExit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    print(answer(sys.argv[1], sys.argv[2:]))
