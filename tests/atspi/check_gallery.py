#!/usr/bin/env python3
"""The gallery as a screen reader meets it, read from outside the process over AT-SPI and
driven with real keys (xdotool). Started by run_atspi.sh, which owns the display and the buses.

Checks, tab by tab: every focusable or interactive object that shows has a name (a combo box,
which Qt names by its value on Linux, a label it is labelled by); Tab goes round the whole
window (out of every widget and back to where it started) and the focus changes the pixels of
every object it reaches. Then: Space on a tree row tells each row whose state changed once,
with its final state; the charts' tables hold the values the gallery feeds them; an alarm
output switches from the keyboard and through its toggle action and reports its state.
Each failure is printed; the exit status is 1 when there is one."""
import argparse
import math
import mmap
import struct
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL: " + message, flush=True)


def note(message):
    print(message, flush=True)


# --- events -----------------------------------------------------------------------------------

EVENTS = []


def on_event(event):
    try:
        EVENTS.append((event.type, event.source, event.detail1))
    except Exception:  # an object gone meanwhile
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


# --- the screen -------------------------------------------------------------------------------

class Screen:
    """Xvfb's screen as the XWD file it keeps up to date."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", self.map[:100])
        self.width, self.height = fields[4], fields[5]
        self.bpp, self.bpl = fields[11], fields[12]
        self.offset = fields[0] + fields[19] * 12

    def crop(self, x, y, w, h):
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.width - x), min(h, self.height - y)
        if w <= 0 or h <= 0:
            return b""
        step = self.bpp // 8
        rows = []
        for row in range(y, y + h):
            start = self.offset + row * self.bpl + x * step
            rows.append(self.map[start:start + w * step])
        return b"".join(rows)


# --- the tree of objects ------------------------------------------------------------------------

def state_of(obj):
    try:
        return obj.getState()
    except Exception:
        return None


def showing(obj):
    st = state_of(obj)
    return st is not None and st.contains(pyatspi.STATE_SHOWING) and st.contains(pyatspi.STATE_VISIBLE)


def children(obj):
    try:
        return [obj.getChildAtIndex(i) for i in range(obj.childCount)]
    except Exception:
        return []


def describe(obj):
    try:
        return "%s '%s'" % (obj.getRoleName(), obj.name)
    except Exception:
        return "(gone)"


INTERACTIVE = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
               pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
               pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_CHART,
               pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_TREE_ITEM,
               pyatspi.ROLE_LIST_ITEM}
# Parts of Qt's own that a reader does not stop at, and the rows inside views (checked as rows).
SKIPPED = {pyatspi.ROLE_SCROLL_BAR}


def labelled_name(obj):
    try:
        for relation in obj.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    name = relation.getTarget(i).name.strip()
                    if name:
                        return name
    except Exception:
        pass
    return ""


def unnamed_parts(root):
    """Walks what shows below root; returns (objects met, the unnamed ones)."""
    met, unnamed = 0, []
    stack = [root]
    while stack:
        obj = stack.pop()
        if not showing(obj):
            continue
        role = obj.getRole()
        if role in SKIPPED:
            continue
        st = state_of(obj)
        if role in INTERACTIVE or st.contains(pyatspi.STATE_FOCUSABLE):
            met += 1
            name = obj.name.strip()
            if role == pyatspi.ROLE_COMBO_BOX:
                name = labelled_name(obj)
            if not name:
                unnamed.append(describe(obj))
        # A box's list and a view's many rows: the box and the view stand for them.
        if role not in (pyatspi.ROLE_COMBO_BOX,):
            stack.extend(children(obj))
    return met, unnamed


def find(root, predicate, only_showing=True):
    stack = [root]
    while stack:
        obj = stack.pop()
        if only_showing and not showing(obj):
            continue
        if predicate(obj):
            return obj
        if obj.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_CHART):
            stack.extend(reversed(children(obj)))
    return None


def find_all(root, predicate):
    found, stack = [], [root]
    while stack:
        obj = stack.pop()
        if not showing(obj):
            continue
        if predicate(obj):
            found.append(obj)
        if obj.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_CHART):
            stack.extend(reversed(children(obj)))
    return found


# --- keys ---------------------------------------------------------------------------------------

def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def focused_object():
    """The object that last told it took the focus."""
    for kind, source, detail in reversed(EVENTS):
        if kind.startswith("object:state-changed:focused") and detail == 1:
            return source
    return None


def identity(obj):
    """The same object gives the same key across calls (paths are stable in Qt's bridge)."""
    try:
        return obj.path if hasattr(obj, "path") else (obj.getRoleName(), obj.name, obj.getIndexInParent())
    except Exception:
        return None


def extents(obj):
    try:
        e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height
    except Exception:
        return None


def ring_area(obj):
    """Where the focus shows: the object, for a row or cell its view too."""
    area = extents(obj)
    try:
        if obj.getRole() in (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM):
            area = extents(obj.parent) or area
    except Exception:
        pass
    if not area:
        return None
    x, y, w, h = area
    return x - 3, y - 3, w + 6, h + 6


def tab_cycle(window, screen, outside, limit):
    """Presses Tab until the focus is back where it started. Returns the stops, in order."""
    stops, pictures = [], {}
    start = None
    for _ in range(limit):
        before = focused_object()
        key("Tab")
        pump(0.35)
        now = focused_object()
        if now is None:
            continue
        if before is not None:
            # The object just left: its area without the focus.
            kb = identity(before)
            if kb in pictures and pictures[kb][1] is not None:
                area, focused = pictures[kb][0], pictures[kb][1]
                if screen.crop(*area) == focused:
                    fail("focus changes no pixel: %s" % describe(before))
                pictures[kb] = (area, None)
        k = identity(now)
        if start is None:
            start = k
        elif k == start:
            return stops, True
        area = ring_area(now)
        if area and k not in pictures:
            pictures[k] = (area, screen.crop(*area))
        stops.append(describe(now))
    return stops, False


# --- the checks ---------------------------------------------------------------------------------

def application(pid):
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def tabs_of(frame):
    tablist = find(frame, lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    return tablist, [c for c in children(tablist) if c.getRole() == pyatspi.ROLE_PAGE_TAB] if tablist else []


def select_tab(tablist, index):
    tab = children(tablist)[index]
    action = tab.queryAction()
    action.doAction(0)  # Qt's tab button: press
    pump(0.8)


def current_page(frame):
    pane = find(frame, lambda o: o.getRole() == pyatspi.ROLE_LAYERED_PANE)
    if pane is None:
        return None
    for page in children(pane):
        if showing(page):
            return page
    return None


def check_tree_space(page, screen):
    """Space on unchecked rows, from the bottom up, until one whose parents change too. Each
    press: the row changes, and every row that changed is told once, in its final state."""
    tree = find(page, lambda o: o.getRole() == pyatspi.ROLE_TREE)
    if tree is None:
        fail("the group tree tab shows no tree")
        return
    tree.queryComponent().grabFocus()
    pump(0.3)

    def snapshot():
        rows = {}
        for child in children(tree):
            st = state_of(child)
            if st is not None:
                rows[child.name] = (st.contains(pyatspi.STATE_CHECKED), st.contains(pyatspi.STATE_INDETERMINATE))
        return rows

    def press(row):
        before = snapshot()
        del EVENTS[:]
        key("space")
        pump(1.0)
        after = snapshot()
        told = {}
        for kind, source, detail in EVENTS:
            if kind.startswith("object:state-changed:checked"):
                try:
                    told.setdefault(source.name, []).append(detail)
                    st = state_of(source)
                    # A row told that scrolled out of the laid-out rows: its state now.
                    if source.name not in after and st is not None:
                        after[source.name] = (st.contains(pyatspi.STATE_CHECKED), st.contains(pyatspi.STATE_INDETERMINATE))
                except Exception:
                    pass
        changed = {name for name in after if name in before and before[name] != after[name]}
        changed |= {name for name in told if name not in before}
        for name in changed:
            if name not in told:
                fail("row %s changed but no reader heard it" % name)
        for name, details in told.items():
            if len(details) != 1:
                fail("row %s was told %d times: %s" % (name, len(details), details))
            elif name in after and details[0] != int(after[name][0]):
                fail("row %s was told checked=%d, it is %s" % (name, details[0], after[name]))
        return changed, told

    # The last group, opened, so that its row shows above its devices, none of them checked.
    key("End")
    pump(0.3)
    key("Right")
    pump(0.3)
    for _ in range(40):
        key("Down")
        pump(0.2)
        row = focused_object()
        st = state_of(row) if row is not None else None
        # Qt's bridge gives a tree's rows the role table cell.
        if not st or row.getRole() not in (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL) or row.getIndexInParent() <= 0 \
                or st.contains(pyatspi.STATE_CHECKED) or st.contains(pyatspi.STATE_INDETERMINATE):
            continue
        changed, told = press(row)
        if not changed:
            continue  # a row the device manager refuses (offline): checked above that it was told at most once
        if row.name not in changed:
            fail("Space changed other rows but not %s" % row.name)
        press(row)  # back as it was
        if len(changed) >= 2:
            note("tree: Space on %s changed %s; each told once: %s" % (row.name, sorted(changed), told))
            return
    fail("no row reached whose parents change on Space")


def expected_chart_values():
    values = []
    for s in range(3):
        column = []
        for hour in range(24):
            work = math.exp(-(((hour - 13.0) / 4.0) ** 2)) * (30 + 12 * s)
            shift = 15 if hour in (7, 19) else 0
            value = math.floor(4 + work + shift + ((hour * 7 + s * 3) % 5) + 0.5)
            valid = not (s == 1 and hour in (3, 4))
            column.append(value if valid else None)
        values.append(column)
    return values


def check_charts(page):
    charts = find_all(page, lambda o: o.getRole() == pyatspi.ROLE_CHART)
    if len(charts) != 2:
        fail("the charts tab shows %d charts, not 2" % len(charts))
    expected = expected_chart_values()
    for chart in charts:
        table = chart.queryTable()
        if (table.nRows, table.nColumns) != (24, 3):
            fail("%s: a table of %d x %d" % (describe(chart), table.nRows, table.nColumns))
            continue
        wrong = 0
        for column in range(3):
            for row in range(24):
                text = table.getAccessibleAt(row, column).name
                want = expected[column][row]
                if want is None:
                    ok = not any(ch.isdigit() for ch in text)
                else:
                    digits = "".join(ch for ch in text if ch.isdigit() or ch in ".-")
                    ok = digits != "" and abs(float(digits) - want) < 1e-6
                if not ok:
                    wrong += 1
                    if wrong <= 3:
                        fail("%s: cell %d,%d reads %r, the gallery fed %r" % (describe(chart), row, column, text, want))
        note("%s: %d cells read, %d wrong" % (describe(chart), 72, wrong))


def check_outputs(page):
    outputs = find_all(page, lambda o: o.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON)
                       and o.name.startswith("Output "))
    if not outputs:
        fail("the alarm host tab shows no alarm output switch")
        return
    output = outputs[0]
    st = state_of(output)
    was = st.contains(pyatspi.STATE_CHECKED)
    output.queryComponent().grabFocus()
    pump(0.3)
    del EVENTS[:]
    key("space")
    pump(1.0)
    now = state_of(output).contains(pyatspi.STATE_CHECKED)
    told = [d for k, s, d in EVENTS if k.startswith("object:state-changed:checked")]
    note("alarm output: %s -> %s, told %s, named %r" % (was, now, told, output.name))
    if now == was:
        fail("Space did not switch %s" % describe(output))
    if told != [int(now)]:
        fail("%s was told %s, not once its state %d" % (describe(output), told, int(now)))
    if output.name.endswith(", on") != now:
        fail("%s: the name does not follow the state" % describe(output))
    action = output.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" not in names and "toggle" not in names:
        fail("%s offers no toggle action: %s" % (describe(output), names))
    else:
        action.doAction(names.index("Toggle") if "Toggle" in names else names.index("toggle"))
        pump(0.6)
        if state_of(output).contains(pyatspi.STATE_CHECKED) != was:
            fail("the toggle action did not switch %s back" % describe(output))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--screen", required=True)
    parser.add_argument("--tab-limit", type=int, default=160)
    args = parser.parse_args()

    app = application(args.pid)
    if app is None:
        print("FAIL: the gallery did not register with the accessibility bus")
        return 1
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:state-changed:checked")
    frame = find(app, lambda o: o.getRole() == pyatspi.ROLE_FRAME)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(args.pid)],
                            capture_output=True, text=True).stdout.split()
    if not window:
        print("FAIL: the gallery's window is not on the display")
        return 1
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    pump(0.5)
    screen = Screen(args.screen)
    tablist, tabs = tabs_of(frame)
    if not tabs:
        print("FAIL: no tabs")
        return 1
    toolbar = find(frame, lambda o: o.getRole() == pyatspi.ROLE_TOOL_BAR)
    for index, tab in enumerate(tabs):
        select_tab(tablist, index)
        page = current_page(frame)
        name = tab.name
        met, unnamed = unnamed_parts(page)
        bar_met, bar_unnamed = unnamed_parts(toolbar)
        for part in unnamed + bar_unnamed:
            fail("tab %s: no name: %s" % (name, part))
        # Tab from the tab bar round the window.
        tab.queryComponent().grabFocus()
        pump(0.3)
        stops, closed = tab_cycle(window[0], screen, toolbar, args.tab_limit)
        note("tab %s: %d objects, %d unnamed, Tab cycle of %d stops%s" %
             (name, met + bar_met, len(unnamed) + len(bar_unnamed), len(stops), "" if closed else " (not closed)"))
        if not closed:
            fail("tab %s: Tab does not come back round after %d presses; the last stops: %s" % (name, args.tab_limit, stops[-8:]))
        if name == "Group tree":
            check_tree_space(page, screen)
        elif name == "Charts":
            check_charts(page)
        elif name == "Alarm host":
            check_outputs(page)
    if FAILURES:
        print("%d failures" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
