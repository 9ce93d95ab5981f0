"""A private desktop session for one run of the program: the accessibility bus,
the program itself on the X server named by DISPLAY, and the ways to look at it
from outside (AT-SPI, xdotool, screenshots). Everything started here is
stopped when the session ends, whatever happened in between."""

import ctypes
import os
import shutil
import signal
import subprocess
import time

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
# Environment that could make Qt pick a desktop's own colour dialog or theme.
DESKTOP_VARIABLES = ("QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                     "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "QT_STYLE_OVERRIDE")


class TestFailure(Exception):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.1, detail=None):
    """Polls probe() until it returns something true, and returns that. On
    timeout, fails with `what` and detail(), or else the last value seen."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
        except TestFailure:
            raise
        except Exception as error:  # the program may still be settling
            last = error
        else:
            if last:
                return last
        if time.monotonic() >= deadline:
            if detail:
                try:
                    last = detail()
                except Exception as error:
                    last = error
            raise TestFailure(f"timed out after {timeout:g} s waiting for {what}; "
                              f"last seen: {last!r}")
        time.sleep(interval)


def stop_process(process, group=False):
    if process is None or process.poll() is not None:
        return
    try:
        if group:
            os.killpg(process.pid, signal.SIGTERM)
        else:
            process.terminate()
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            if group:
                os.killpg(process.pid, signal.SIGKILL)
            else:
                process.kill()
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass


def session_bus_has(name):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                          Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


class XConnection:
    """Holds a connection to the X server for as long as the session lasts: Xvfb
    resets when its last client leaves, and refuses connections while it does."""

    def __init__(self):
        self.xcb = ctypes.CDLL("libxcb.so.1")
        self.xcb.xcb_connect.restype = ctypes.c_void_p
        self.xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        self.xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        self.connection = None

    def open(self):
        connection = self.xcb.xcb_connect(None, None)
        if self.xcb.xcb_connection_has_error(connection):
            self.xcb.xcb_disconnect(connection)
            return False
        self.connection = connection
        return True

    def close(self):
        if self.connection:
            self.xcb.xcb_disconnect(self.connection)
            self.connection = None


class DesktopSession:
    def __init__(self, binary, fonts_conf, environment=None):
        self.binary = binary
        self.fonts_conf = fonts_conf
        # What the desktop under test sets, such as its platform theme.
        self.environment = environment or {}
        self.launcher = None
        self.program = None
        self.app = None
        self.window = None
        self.display = XConnection()

    def __enter__(self):
        try:
            wait_for(f"the X server on {os.environ.get('DISPLAY')} to accept a connection",
                     self.display.open)
            self._start_bus()
            self._start_program()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        stop_process(self.program)
        # The launcher leads its own process group, with the bus daemon and registry it started.
        stop_process(self.launcher, group=True)
        self.display.close()

    def _start_bus(self):
        launcher = next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)
        if not launcher:
            raise TestFailure("at-spi-bus-launcher is not installed (Debian package at-spi2-core)")
        self.launcher = subprocess.Popen([launcher, "--launch-immediately"], start_new_session=True,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus launcher to own org.a11y.Bus",
                 lambda: self.launcher.poll() is None and session_bus_has("org.a11y.Bus"))

    def _start_program(self):
        env = {k: v for k, v in os.environ.items() if k not in DESKTOP_VARIABLES}
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   FONTCONFIG_FILE=self.fonts_conf)
        env.update(self.environment)
        self.program = subprocess.Popen([self.binary], env=env)

        # Loaded late, so that without it the caller can say what to install.
        import pyatspi
        self.pyatspi = pyatspi

        def application():
            if self.program.poll() is not None:
                raise TestFailure(f"glyphora exited with status {self.program.returncode}")
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            return None

        self.app = wait_for("glyphora to appear on the accessibility bus", application, timeout=20)
        # States and names change under us; never answer from a stale copy.
        self.app.setCacheMask(pyatspi.cache.NONE)
        self.window = wait_for("the main window to show", self._main_window, timeout=20)

    def _main_window(self):
        for window in self.app:
            if window is not None and window.name == "Zarnitz Glyphora" and self.showing(window) \
                    and window.childCount > 1:
                return window
        return None

    # AT-SPI helpers.

    def states(self, accessible):
        accessible.clearCache()
        return set(accessible.getState().getStates())

    def showing(self, accessible):
        return self.pyatspi.STATE_SHOWING in self.states(accessible)

    def checked(self, accessible):
        return self.pyatspi.STATE_CHECKED in self.states(accessible)

    def find(self, root, role, name=None):
        """The first descendant with this role name (and name), breadth first."""
        queue = [root]
        while queue:
            node = queue.pop(0)
            for child in node:
                if child is None:
                    continue
                if child.getRoleName() == role and (name is None or child.name == name):
                    return child
                queue.append(child)
        return None

    def control(self, role, name):
        return wait_for(f"a {role} named {name!r}", lambda: self.find(self.window, role, name))

    def extents(self, accessible):
        e = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def do_action(self, accessible, *names):
        action = accessible.queryAction()
        available = [action.getName(i) for i in range(action.nActions)]
        for i, name in enumerate(available):
            if name in names:
                action.doAction(i)
                return
        raise TestFailure(f"{accessible.name!r} offers none of the actions {names}: {available}")

    def text_of(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    # X helpers.

    def xdotool(self, *args):
        if not shutil.which("xdotool"):
            raise TestFailure("xdotool is not installed (Debian package xdotool)")
        subprocess.run(["xdotool", *args], check=True, timeout=10)

    def screenshot(self):
        return Picture.from_ppm(self._import())

    def grab(self, x, y, width, height):
        """The pixels of one rectangle of the screen, row by row."""
        picture = Picture.from_ppm(self._import("-crop", f"{width}x{height}+{x}+{y}"))
        return picture.region(0, 0, picture.width, picture.height)

    def _import(self, *options):
        return subprocess.run(["import", "-window", "root", *options, "-depth", "8", "ppm:-"],
                              check=True, capture_output=True, timeout=20).stdout


class Picture:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @classmethod
    def from_ppm(cls, data):
        fields, pos = [], 0
        while len(fields) < 4 and pos < len(data):
            while pos < len(data) and data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                newline = data.find(b"\n", pos)
                pos = len(data) if newline < 0 else newline + 1
                continue
            end = pos
            while end < len(data) and not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if len(fields) < 4 or fields[0] != b"P6" or fields[3] != b"255":
            raise TestFailure(f"the screenshot is not an 8-bit PPM picture: {fields}")
        return cls(int(fields[1]), int(fields[2]), data[pos + 1:])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def region(self, x, y, width, height):
        """The pixels of a rectangle, clipped to the picture."""
        return [self.pixel(px, py)
                for py in range(max(y, 0), min(y + height, self.height))
                for px in range(max(x, 0), min(x + width, self.width))]
