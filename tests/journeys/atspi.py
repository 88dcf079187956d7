"""Drives the application as a person does, through the accessibility tree
(AT-SPI): finds controls by role and name, presses, types and reads them."""

import subprocess
import time

import pyatspi

DEFAULT_TIMEOUT = 30


class JourneyError(AssertionError):
    pass


def _states(node):
    try:
        return node.getState().getStates()
    except Exception:
        return []


def showing(node):
    return pyatspi.STATE_SHOWING in _states(node)


def enabled(node):
    return pyatspi.STATE_ENABLED in _states(node)


def checked(node):
    return pyatspi.STATE_CHECKED in _states(node)


def walk(node, only_showing=True):
    """Every node below node (node included), depth first."""
    stack = [node]
    while stack:
        n = stack.pop()
        if n is None:
            continue
        if only_showing and n is not node and not showing(n):
            continue
        yield n
        try:
            count = n.childCount
        except Exception:
            continue
        for i in reversed(range(count)):
            try:
                stack.append(n.getChildAtIndex(i))
            except Exception:
                pass


def application(name, timeout=DEFAULT_TIMEOUT):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == name.lower():
                return app
        time.sleep(0.3)
    raise JourneyError(f"no application named {name!r} on the accessibility bus")


def fresh(app):
    """Qt does not announce every change of what is shown: read the tree anew."""
    try:
        app.clear_cache()
    except Exception:
        pass


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keys(*names):
    xdotool("key", "--delay", "30", *names)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if w <= 0 or h <= 0:
        raise JourneyError(f"{node.getRoleName()} {node.name!r} has no place on the screen")
    xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
    xdotool("click", "1")
    time.sleep(0.15)


def settle(node, timeout=3.0):
    """Waits until a control stops moving (a view scrolled by the wheel glides on)."""
    end = time.time() + timeout
    last = None
    while time.time() < end:
        place = tuple(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
        if place == last:
            return
        last = place
        time.sleep(0.25)


class App:
    def __init__(self, name):
        self.root = application(name)
        try:
            self.root.set_cache_mask(pyatspi.Atspi.Cache.NONE)
        except Exception:
            pass

    def find_all(self, role=None, name=None, contains=None, under=None):
        fresh(self.root)
        out = []
        for n in walk(under or self.root):
            # A node can vanish between listing and reading while the view changes.
            try:
                node_role = n.getRoleName()
                label = n.name or ""
            except Exception:
                continue
            if role is not None and node_role != role:
                continue
            if name is not None and label != name:
                continue
            if contains is not None and contains not in label:
                continue
            out.append(n)
        return out

    def wait(self, role=None, name=None, contains=None, timeout=DEFAULT_TIMEOUT, under=None, gone=False):
        end = time.time() + timeout
        turns = 0
        while True:
            found = self.find_all(role, name, contains, under)
            if gone and not found:
                return None
            if not gone and found:
                return found[0]
            if time.time() > end:
                what = f"{role or 'any'} {name or contains!r}"
                raise JourneyError(f"{'still shown' if gone else 'not shown'} after {timeout}s: {what}\n"
                                   + self.describe())
            time.sleep(0.2)

    def inside_window(self, node):
        fx, fy, fw, fh = self.root.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return w > 0 and h > 0 and fy + 8 <= y + h // 2 <= fy + fh - 8 and fx <= x + w // 2 <= fx + fw

    def scroll(self, under=None, clicks=1, up=False):
        """Turns the mouse wheel over the middle of the window (or of under)."""
        area = under or self.root.getChildAtIndex(0)
        x, y, w, h = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
        xdotool("click", "--repeat", str(clicks), "--delay", "40", "4" if up else "5")
        # The view glides on for a while after the wheel.
        time.sleep(0.7)

    def bring_into_window(self, node, attempts=12):
        """Qt reports a control scrolled out of its view as shown: turn the
        wheel over it until it lies inside the window."""
        frame = self.root.getChildAtIndex(0)
        fx, fy, fw, fh = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for _ in range(attempts):
            if self.inside_window(node):
                return
            x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            column = min(max(x + w // 2, fx + 8), fx + fw - 8)
            xdotool("mousemove", "--sync", str(column), str(fy + fh // 2))
            xdotool("click", "--repeat", "2", "--delay", "40", "5" if y + h // 2 > fy + fh - 8 else "4")
            time.sleep(0.3)
            settle(node)
        raise JourneyError(f"{node.getRoleName()} {node.name!r} stays outside the window")

    def press(self, role="push button", name=None, contains=None, timeout=DEFAULT_TIMEOUT, under=None):
        """Clicks the control with the mouse, as a person does (Qt 6.4's Quick
        controls ignore the accessibility press action); a control outside the
        visible part of a view is scrolled to with the wheel first."""
        end = time.time() + timeout
        started = time.time()
        turns = 0
        while True:
            found = self.find_all(role, name, contains, under)
            if found:
                node = found[0]
                break
            if time.time() > end:
                self.wait(role, name, contains, 0, under)
            # Give what is coming a moment, then look down the view and back up.
            if time.time() < started + 2.0:
                time.sleep(0.2)
                continue
            turns += 1
            self.scroll(under, up=(turns % 60) >= 20)
        # A control that just appeared may still be placed by its layout.
        settle(node)
        self.bring_into_window(node)
        while not enabled(node):
            if time.time() > end:
                raise JourneyError(f"{role} {name or contains!r} stays disabled")
            time.sleep(0.2)
        click(node)
        return node

    def press_item(self, label, under=None, timeout=DEFAULT_TIMEOUT):
        """A list line, by the text it shows (the pickers' lines carry no name of their own)."""
        end = time.time() + timeout
        while True:
            for item in self.find_all("list item", under=under):
                if any(n.name == label for n in walk(item) if n.getRoleName() == "label"):
                    click(item)
                    return item
            if time.time() > end:
                raise JourneyError(f"no list line shows {label!r}\n" + self.describe(under))
            time.sleep(0.2)

    def type_into(self, name, text, role="text", timeout=DEFAULT_TIMEOUT, under=None, contains=None):
        node = self.wait(role, name, contains, timeout, under)
        click(node)
        keys("ctrl+a")
        if text:
            xdotool("type", "--delay", "5", text)
        else:
            keys("BackSpace")
        return node

    def text_of(self, node):
        try:
            t = node.queryText()
            return t.getText(0, t.characterCount)
        except Exception:
            return node.name or ""

    def labels(self, under=None):
        return [n.name for n in walk(under or self.root) if n.getRoleName() == "label" and n.name]

    def describe(self, under=None, limit=400):
        fresh(self.root)
        lines = []

        def rec(n, depth):
            if len(lines) > limit:
                return
            lines.append("  " * depth + f"[{n.getRoleName()}] {n.name!r}")
            for i in range(n.childCount):
                c = n.getChildAtIndex(i)
                if c is not None and showing(c):
                    rec(c, depth + 1)

        rec(under or self.root, 0)
        return "\n".join(lines)
