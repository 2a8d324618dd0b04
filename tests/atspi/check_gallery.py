#!/usr/bin/env python3
"""The gallery as a screen reader meets it, read from outside the process over AT-SPI and
driven with real keys (xdotool). Started by run_atspi.sh, which owns the display and the buses.

Checks, tab by tab: every focusable or interactive object that shows has a name (a combo box,
which Qt names by its value on Linux, a label it is labelled by); Tab and Shift+Tab each go
round the whole window in the same stops (out of every widget and back to where they started),
and the focus changes the pixels of every object it reaches enough to see: enough pixels of
its area change at 3:1 or more between the object without and with the focus. Then what a
reader speaks, by Orca 43's rules for the events that Qt 5.15's and 6.4's bridges send (see
spoken()): on Down a tree row says its check state, its opening, its level and its place, and
Space, Right and Left on it say its new state, once each; Space on a tree row tells each row
whose state changed once, with its final state; the region tree's refresh is a push button that
does not latch; a page button that disables itself leaves the focus in its bar, and a page
change is heard once; the split buttons are one Tab stop, read as a choice and a press is heard
once; entering a chart speaks its first point with the chart's name and summary, once, and the
arrows the next; the charts' summaries name each series with its least and greatest value; the charts' tables hold the values the gallery feeds them;
an alarm output switches from the keyboard and through its toggle action and reports its state;
the state dialog's close button and values are reached by Tab, and its close button keeps its
own name after a live switch to German, where the charts write their figures in German.
Each failure is printed; the exit status is 1 when there is one."""
import argparse
import math
import os
import mmap
import re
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


# --- events and what a reader speaks of them ----------------------------------------------------

EVENTS = []  # (type, source, detail1, the text the event carries or None, when it came)


def on_event(event):
    try:
        data = event.any_data if isinstance(event.any_data, str) else None
        EVENTS.append((event.type, event.source, event.detail1, data, time.time()))
    except Exception:  # an object gone meanwhile
        pass


def clear_events():
    global FOCUS_BEFORE
    LAST_FOCUS[0] = focused_object()
    FOCUS_BEFORE = LAST_FOCUS[0]
    del EVENTS[:]
    LAST_KEY[0] = None


FOCUS_BEFORE = None
LAST_KEY = [None]
# A focus event that another object's focus event follows this soon is dropped by the reader, which
# finds the newer one already queued when it comes to the older one.
FOLLOWED_AT_ONCE = 0.15


def same_object(a, b):
    """Whether the reader takes `b` for the object `a` it is on: the same object, or one of the same
    role and name in the same place on screen (a reader's guess at an object made again). One that
    is gone is another object."""
    if a is None or b is None:
        return False
    try:
        if identity(a) == identity(b):
            return True
        if a.getRole() != b.getRole() or a.name != b.name:
            return False
        ea = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        eb = b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        place = (ea.x, ea.y, ea.width, ea.height)
        return place == (eb.x, eb.y, eb.width, eb.height) and ea.x >= 0 and ea.y >= 0 and ea.width > 0 and ea.height > 0
    except Exception:
        return False


def spoken():
    """What Orca 43 says for the events since the last clear_events, by the rules its default and
    Qt scripts apply to what Qt's bridge sends on Qt 5.15 and 6.4 (Orca's own log shows them):
    - a focus gain speaks the object (speech()) and makes it the one the reader is on, unless the
      reader is on it already (same_object) or another object's focus gain follows at once;
    - a checked change of the object the reader is on speaks its state (state_speech()), unless
      it is expandable (Orca leaves those to the expansion event); a radio button's only after
      Space; partly checked likewise, when it becomes so; an expansion change likewise;
    - a name or description change of the object the reader is on speaks the new text only when
      the event carries it (a name not for a table cell or a combo box). Qt's bridge sends the
      object instead, which Orca cannot speak ("bad content sent to speak()"): nothing is said.
    Returns the texts in order."""
    said, focus, last_state = [], FOCUS_BEFORE, None
    for i, (kind, source, detail, data, when) in enumerate(EVENTS):
        try:
            if kind.startswith("object:state-changed:focused"):
                if detail != 1:
                    continue
                newer = [e for e in EVENTS[i + 1:] if e[0].startswith("object:state-changed:focused") and e[2] == 1
                         and identity(e[1]) != identity(source)]
                if newer and newer[0][4] - when < FOLLOWED_AT_ONCE:
                    continue
                st = state_of(source)
                if st is None or not st.contains(pyatspi.STATE_FOCUSED):
                    continue
                if not same_object(focus, source):
                    said.append(speech(source))
                focus = source
            elif kind.startswith("object:state-changed:"):
                what = kind.split(":")[2]
                if what not in ("checked", "indeterminate", "expanded") or not same_object(focus, source):
                    continue
                st = state_of(source)
                if st is None or (what == "checked" and st.contains(pyatspi.STATE_EXPANDABLE)) \
                        or (what == "indeterminate" and detail != 1) \
                        or (what == "checked" and source.getRole() == pyatspi.ROLE_RADIO_BUTTON and LAST_KEY[0] != "space"):
                    continue
                if last_state == (identity(source), what, detail):
                    continue  # a repeat
                last_state = (identity(source), what, detail)
                text = state_speech(source)
                if text:
                    said.append(text)
            elif kind.startswith("object:property-change:accessible-name") or kind.startswith("object:property-change:accessible-description"):
                if data is None or identity(source) != identity(focus):
                    continue
                if "name" in kind and source.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COMBO_BOX):
                    continue
                if data:
                    said.append(data)
        except Exception:  # an object gone meanwhile
            pass
    return said


def has_toggle(obj):
    """Whether Orca reads `obj` (a table cell) as a check box: it offers an action named "toggle"."""
    try:
        action = obj.queryAction()
        return any(action.getName(i) == "toggle" for i in range(action.nActions))
    except Exception:
        return False


def check_word(st):
    if st.contains(pyatspi.STATE_CHECKED) and not st.contains(pyatspi.STATE_INDETERMINATE):
        return "checked"
    return "partly checked" if st.contains(pyatspi.STATE_INDETERMINATE) else "not checked"


def state_speech(obj):
    """What Orca says of the object it is on when its state changes: its check state (a check box,
    or a table cell that Orca reads as one), a radio button's selection, then whether it is open."""
    st = state_of(obj)
    if st is None:
        return ""
    role = obj.getRole()
    words = []
    if role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_CHECK_MENU_ITEM) or (role == pyatspi.ROLE_TABLE_CELL and has_toggle(obj)):
        words.append(check_word(st))
    elif role == pyatspi.ROLE_RADIO_BUTTON:
        words.append("selected" if st.contains(pyatspi.STATE_CHECKED) else "not selected")
    if st.contains(pyatspi.STATE_EXPANDABLE):
        words.append("expanded" if st.contains(pyatspi.STATE_EXPANDED) else "collapsed")
    return " ".join(words)


def speech(obj):
    """An object as Orca speaks it on a focus change: its name, its role (a table cell's is not
    said), its state, its description."""
    st = state_of(obj)
    role = obj.getRole()
    words = [obj.name, "" if role == pyatspi.ROLE_TABLE_CELL else obj.getRoleName()]
    if st is not None:
        if role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_CHECK_MENU_ITEM) or (role == pyatspi.ROLE_TABLE_CELL and has_toggle(obj)):
            words.append(check_word(st))
        if st.contains(pyatspi.STATE_EXPANDABLE):
            words.append("expanded" if st.contains(pyatspi.STATE_EXPANDED) else "collapsed")
    if obj.description and obj.description != obj.name:
        words.append(obj.description)
    return " ".join(w for w in words if w)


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


def luminance(r, g, b):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


LUMINANCE = {}


def seen_contrast(before, after, step=4):
    """How many pixels of two crops of the same area change at 3:1 or more (the WCAG 2 ratio of
    their colours, as common/Contrast.h works it out); the screen holds BGRX pixels."""
    count = 0
    for i in range(0, min(len(before), len(after)) - step + 1, step):
        if before[i:i + 3] == after[i:i + 3]:
            continue
        lums = []
        for pixel in (before[i:i + 3], after[i:i + 3]):
            lum = LUMINANCE.get(pixel)
            if lum is None:
                lum = LUMINANCE[pixel] = luminance(pixel[2], pixel[1], pixel[0])
            lums.append(lum)
        hi, lo = max(lums), min(lums)
        if (hi + 0.05) / (lo + 0.05) >= 3.0:
            count += 1
    return count


def dump(area, unfocused, focused, what):
    """Keeps both pictures of a faint focus (ORVEX_ATSPI_DUMP=folder), as PPM files."""
    x, y, w, h = area
    folder = os.environ["ORVEX_ATSPI_DUMP"]
    base = os.path.join(folder, "%d-%d-%s" % (x, y, "".join(c if c.isalnum() else "_" for c in what)[:40]))
    for suffix, data in (("without", unfocused), ("with", focused)):
        rgb = bytearray()
        for i in range(0, len(data), 4):
            rgb += bytes((data[i + 2], data[i + 1], data[i]))
        with open("%s-%s.ppm" % (base, suffix), "wb") as out:
            out.write(b"P6 %d %d 255\n" % (len(data) // 4 // max(1, h), h) + bytes(rgb))


def needed_pixels(area):
    """A focus indication as large as half a one-pixel line round the object two pixels inside
    its edge, at least (the area has three pixels more on each side): a ring may lie partly
    under a neighbour (a tab bar's under the page)."""
    x, y, w, h = area
    return max(8, (w - 10) + (h - 10))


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
    LAST_KEY[0] = name
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def focused_object():
    """The object that last told it took the focus (before the events were last cleared, too)."""
    for kind, source, detail, _, _ in reversed(EVENTS):
        if kind.startswith("object:state-changed:focused") and detail == 1:
            return source
    return LAST_FOCUS[0]


LAST_FOCUS = [None]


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


def tab_cycle(window, screen, outside, limit, backwards=False, judge=True):
    """Presses Tab (Shift+Tab) until the focus is back where it started. Returns the stops, in
    order, and whether it came back; each stop's focus must be seen (see seen_contrast)."""
    stops, pictures = [], {}
    start = None
    for _ in range(limit):
        before = focused_object()
        key("shift+Tab" if backwards else "Tab")
        pump(0.35)
        now = focused_object()
        if now is None:
            continue
        if before is not None:
            # The object just left: its area without the focus.
            kb = identity(before)
            if kb in pictures and pictures[kb][1] is not None:
                area, focused = pictures[kb][0], pictures[kb][1]
                unfocused = screen.crop(*area)
                if not judge:
                    pass
                elif unfocused == focused:
                    fail("focus changes no pixel: %s" % describe(before))
                else:
                    seen, needed = seen_contrast(unfocused, focused), needed_pixels(area)
                    if seen < needed and os.environ.get("ORVEX_ATSPI_DUMP"):
                        dump(area, unfocused, focused, describe(before))
                    if seen < needed:
                        fail("focus is faint: %s changes %d pixels at 3:1, it needs %d" % (describe(before), seen, needed))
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

    def press(current):
        before = snapshot()
        del EVENTS[:]
        key("space")
        pump(1.0)
        after = snapshot()
        told = {}
        for kind, source, detail, _, _ in EVENTS:
            if kind.startswith("object:state-changed:checked"):
                try:
                    st = state_of(source)
                    name = source.name
                    # The current row is told anew after its change, as an object made again (a
                    # reader reads it afresh): the one its change came from is gone by now.
                    if not name and (st is None or st.contains(pyatspi.STATE_DEFUNCT)):
                        name, st = current, None
                    told.setdefault(name, []).append(detail)
                    # A row told that scrolled out of the laid-out rows: its state now.
                    if name not in after and st is not None:
                        after[name] = (st.contains(pyatspi.STATE_CHECKED), st.contains(pyatspi.STATE_INDETERMINATE))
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
        name = row.name
        changed, told = press(name)
        if not changed:
            continue  # a row the device manager refuses (offline): checked above that it was told at most once
        if name not in changed:
            fail("Space changed other rows but not %s" % name)
        press(name)  # back as it was
        if len(changed) >= 2:
            note("tree: Space on %s changed %s; each told once: %s" % (name, sorted(changed), told))
            return
    fail("no row reached whose parents change on Space")


def focus_on(obj):
    obj.queryComponent().grabFocus()
    pump(0.4)


def by_name(root, role, name):
    return find(root, lambda o: o.getRole() == role and o.name == name)


def heard_check(text):
    """The check state an utterance says, or None."""
    for word in ("partly checked", "not checked", "checked"):
        if word in text:
            return word
    return None


def check_tree_reading(page):
    """What a reader hears on a tree row: on Down its check state, opening, level and place; on
    Space its new check state, on Right and Left its opening, each once."""
    tree = find(page, lambda o: o.getRole() == pyatspi.ROLE_TREE)
    if tree is None:
        return
    focus_on(tree)
    key("Home")
    pump(0.3)
    for _ in range(2):
        key("Down")
        pump(0.25)
    clear_events()
    key("Down")
    pump(0.6)
    heard = spoken()
    row = focused_object()
    if row is None:
        fail("tree: no row has the focus after Down")
        return
    note("tree: Down to %s -> %r" % (row.name, heard))
    said = " ".join(heard)
    if heard_check(said) is None or not re.search(r"level \d+, \d+ of \d+", said):
        fail("tree: Down to %s says neither its check state nor its level and place: %r" % (row.name, heard))
    levels = {child.description.split("level ")[1].split(",")[0] for child in children(tree) if "level " in child.description}
    if len(levels) < 2:
        fail("tree: the rows say no levels: %s" % [c.description for c in children(tree)[:4]])
    # A row whose check the device manager allows (Space changes it), with children. Each Space
    # tells the row anew: the focus's object is the row as it is now.
    for _ in range(30):
        st = state_of(row)
        before = st.contains(pyatspi.STATE_CHECKED) if st else None
        key("space")
        pump(0.6)
        row = focused_object()
        st = state_of(row)
        changed = st is not None and st.contains(pyatspi.STATE_CHECKED) != before
        if changed:
            key("space")
            pump(0.6)
            row = focused_object()
            if st.contains(pyatspi.STATE_EXPANDABLE):
                break
        key("Down")
        pump(0.25)
        row = focused_object()
    else:
        fail("tree: no row with children whose check Space changes")
        return
    if state_of(row).contains(pyatspi.STATE_EXPANDED):
        key("Left")
        pump(0.6)
        row = focused_object()
    note("tree: the row for Space, Right and Left: %s" % speech(row))
    for press in ("space", "space", "Right", "Left"):
        name = row.name
        clear_events()
        key(press)
        pump(0.8)
        heard = spoken()
        row = focused_object()
        st = state_of(row)
        about = [t for t in heard if t.startswith(name)]
        note("tree: %s on %s -> %r" % (press, name, heard))
        if row is None or st is None or row.name != name:
            fail("tree: %s on %s moved the focus to %s" % (press, name, describe(row)))
            return
        if len(about) != 1:
            fail("tree: %s on %s is heard %d times, not once: %r" % (press, name, len(about), heard))
            continue
        if press == "space":
            want = check_word(st)
            if heard_check(about[0]) != want:
                fail("tree: Space on %s says %r, not that it is now %s" % (name, about[0], want))
        else:
            want = "expanded" if press == "Right" else "collapsed"
            if not st.contains(pyatspi.STATE_EXPANDED) == (press == "Right") or want not in about[0]:
                fail("tree: %s on %s says %r, not that it is %s" % (press, name, about[0], want))


def check_region_refresh(page):
    button = find(page, lambda o: o.name == "Refresh snapshots")
    if button is None:
        fail("region tree: no refresh button")
        return
    if button.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        fail("region tree: the refresh reads as %s" % button.getRoleName())
    action = button.queryAction()
    for _ in range(2):
        action.doAction(0)
        pump(0.4)
        st = state_of(button)
        if st.contains(pyatspi.STATE_CHECKED) or st.contains(pyatspi.STATE_PRESSED):
            fail("region tree: the refresh latches")


def check_page_bars(page):
    """In each bar: Next page is heard once as a page change, Last page leaves the focus in the
    bar, and the two bars' buttons read apart."""
    nexts = find_all(page, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Next page")
    lasts = find_all(page, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Last page")
    if len(nexts) != 2 or len(lasts) != 2:
        fail("paged table: %d next and %d last page buttons, not 2 each" % (len(nexts), len(lasts)))
        return
    if nexts[0].description == nexts[1].description:
        fail("paged table: the two bars' next page buttons read alike: %r" % nexts[0].description)
    for nxt, last in zip(nexts, lasts):
        focus_on(nxt)
        clear_events()
        key("space")
        pump(0.8)
        heard = [t for t in spoken() if "age 2 of" in t]
        note("paged table: Next page -> %r" % spoken())
        if len(heard) != 1:
            fail("paged table: a page change is heard %d times, not once: %r" % (len(heard), spoken()))
        focus_on(last)
        clear_events()
        key("space")
        pump(0.8)
        now = focused_object()
        heard = spoken()
        note("paged table: Last page -> focus on %s, heard %r" % (describe(now), heard))
        if now is None or now.name not in ("Previous page", "First page", "Next page", "Last page"):
            fail("paged table: Last page threw the focus out of its bar, to %s" % describe(now))
        if len([t for t in heard if " of " in t and "age" in t]) != 1:
            fail("paged table: the last page is heard %d times: %r" % (len(heard), heard))


def check_split_group(page, screen, toolbar):
    splits = find_all(page, lambda o: o.getRole() == pyatspi.ROLE_RADIO_BUTTON and o.name.startswith(("One window", "Split into")))
    if len(splits) != 9:
        fail("video wall: %d split buttons read as a choice, not 9" % len(splits))
        return
    current = [o.name for o in splits if state_of(o).contains(pyatspi.STATE_CHECKED)]
    if current != ["Split into 4"]:
        fail("video wall: the current split reads as %s, not Split into 4" % current)
    focus_on(splits[1])
    clear_events()
    key("Right")
    pump(0.4)
    now = focused_object()
    if now is None or now.name != "Split into 6":
        fail("video wall: Right in the split group went to %s" % describe(now))
    clear_events()
    key("space")
    pump(0.8)
    heard = spoken()
    note("video wall: Space on Split into 6 -> %r" % heard)
    if heard.count("selected") != 1:
        fail("video wall: the press that makes Split into 6 current is not heard once: %r" % heard)


def inside(obj, container):
    try:
        return identity(obj) == identity(container) or identity(obj.parent) == identity(container)
    except Exception:
        return False


def check_chart_reading(page):
    """Entering each chart from the part before it says its first point with the chart's name
    and summary, once; Right says the next point."""
    charts = find_all(page, lambda o: o.getRole() == pyatspi.ROLE_CHART)
    for chart in charts:
        description = chart.description
        if "  " in description or " :" in description or "least" not in description or "greatest" not in description:
            fail("%s: the summary %r" % (describe(chart), description))
        for attempt in range(2):
            if inside(focused_object(), chart):
                key("shift+Tab")
                pump(0.4)
            clear_events()
            focus_on(chart)
            pump(0.6)
            now = focused_object()
            try:
                if now is not None and now.name:
                    break
            except Exception:  # a cell made again since: enter once more
                key("shift+Tab")
                pump(0.4)
        first = chart.queryTable().getAccessibleAt(0, 0)
        try:
            landed = now is not None and now.getRole() == pyatspi.ROLE_TABLE_CELL and now.name == first.name
        except Exception:  # the chart's data changed meanwhile and its cells were made again
            landed = state_of(first) is not None and state_of(first).contains(pyatspi.STATE_FOCUSED)
        if not landed:
            fail("%s: entering it lands on %s, not its first point %r" % (describe(now), describe(chart), first.name))
        entering = spoken()
        said = [t for t in entering if t.startswith(first.name)]
        if len(said) != 1 or description not in said[0]:
            fail("%s: entering it says %r, not once its first point %r with its summary" % (describe(chart), entering, first.name))
        clear_events()
        key("Right")
        pump(0.4)
        heard = spoken()
        second = chart.queryTable().getAccessibleAt(1, 0).name
        if not heard or second not in heard[-1]:
            fail("%s: Right says %r, not the second point %r" % (describe(chart), heard, second))
        note("%s: entering says %r, Right %r" % (describe(chart), entering, heard))


def check_state_dialog(app, page, screen, toolbar, pid, main_window):
    """After a live switch to German, opens the state dialog: its close button is named as one
    ("Schließen"), not as the power state ("Aus"), and Tab reaches it and the values."""
    language = find(toolbar, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX and labelled_name(o) == "Language:")
    if language is None:
        fail("no language box")
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", main_window], check=False)
    focus_on(language)
    # Tab to it when grabbing the focus did not reach it (a box in a tool bar).
    for _ in range(40):
        now = focused_object()
        try:
            if now is not None and now.getRole() == pyatspi.ROLE_COMBO_BOX and labelled_name(now) == "Language:":
                break
        except Exception:
            pass
        key("Tab")
        pump(0.3)
    note("the language box has the focus: %s" % describe(focused_object()))
    key("End")
    pump(2.0)
    note("the language box reads %r" % language.name)
    opener = find(page, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and "state dialog" in o.name)
    if opener is None:
        fail("alarm host: no button opens the state dialog")
        return
    opener.queryAction().doAction(0)
    pump(1.5)
    dialog = None
    for frame in children(app):
        if find(frame, lambda o: o.name == "Aktualisieren" or o.name == "Refresh"):
            dialog = frame
    if dialog is None:
        fail("the state dialog did not open")
        return
    names = [o.name for o in find_all(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
    note("state dialog in German: its buttons read %s" % names)
    if "Schließen" not in names or "Aus" in names:
        fail("state dialog in German: the close button is not named Schließen: %s" % names)
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True).stdout.split()
    for w in windows:
        if w != main_window:
            subprocess.run(["xdotool", "windowfocus", "--sync", w], check=False)
    pump(0.5)
    close = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Schließen")
    if close is not None:
        focus_on(close)
    stops, closed = tab_cycle(None, screen, None, 30)
    note("state dialog: Tab cycle of %d stops: %s" % (len(stops), stops))
    if not closed or len(stops) != 9:
        fail("state dialog: Tab goes round %d stops (the close button, six values and two buttons make 9)" % len(stops))
    key("Escape")
    pump(0.5)
    subprocess.run(["xdotool", "windowfocus", "--sync", main_window], check=False)
    pump(0.5)


def check_german_figures(frame, tablist, tabs):
    for index, tab in enumerate(tabs):
        if tab.name in ("Charts", "Diagramme"):
            select_tab(tablist, index)
    page = current_page(frame)
    for chart in find_all(page, lambda o: o.getRole() == pyatspi.ROLE_CHART):
        text = chart.queryTable().getAccessibleAt(0, 0).name
        if "," not in text or "." in text.replace("/h", ""):
            fail("%s in German: a value reads %r" % (describe(chart), text))
        else:
            note("%s in German: a value reads %r" % (describe(chart), text))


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
    told = [d for k, s, d, _, _ in EVENTS if k.startswith("object:state-changed:checked")]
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
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:state-changed:checked",
                                           "object:state-changed:expanded", "object:property-change:accessible-description",
                                           "object:property-change:accessible-name")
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
    only = os.environ.get("ORVEX_ATSPI_TABS", "")
    for index, tab in enumerate(tabs):
        if only and tab.name not in only.split(","):
            continue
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
        # Shift+Tab: the same stops, the other way round.
        tab.queryComponent().grabFocus()
        pump(0.3)
        back, back_closed = tab_cycle(window[0], screen, toolbar, args.tab_limit, backwards=True, judge=False)
        if not back_closed or sorted(back) != sorted(stops):
            fail("tab %s: Shift+Tab goes round %d stops%s, Tab %d" % (name, len(back), "" if back_closed else " (not closed)", len(stops)))
        if name == "Group tree":
            check_tree_reading(page)
            check_tree_space(page, screen)
        elif name == "Region tree":
            check_region_refresh(page)
        elif name == "Paged table":
            check_page_bars(page)
        elif name == "Charts":
            check_charts(page)
            check_chart_reading(page)
        elif name == "Video wall":
            check_split_group(page, screen, toolbar)
        elif name == "Alarm host":
            check_outputs(page)
            check_state_dialog(app, page, screen, toolbar, args.pid, window[0])
            check_german_figures(frame, tablist, tabs)
    if FAILURES:
        print("%d failures" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
