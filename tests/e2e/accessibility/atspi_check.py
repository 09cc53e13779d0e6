#!/usr/bin/env python3
"""The real BRANVEL seen through the accessibility bus, as a screen reader sees
it: the navigation tiles are focusable push buttons named by their labels, and
a day can be filled and saved with the keyboard alone (keys sent through the
X server, the focus followed through AT-SPI events).

Runs inside its own D-Bus session (see run_atspi_check.sh), with its own
Xvfb display, window manager and accessibility bus. Exit 77 means skipped."""
import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:  # pragma: no cover - depends on the machine
    print(f"SKIP: the AT-SPI bindings are missing ({error})")
    sys.exit(SKIP)

TILES = ["INICI", "MENÚ AUTOMÀTIC", "MENÚ MANUAL", "DESPENSA", "ALIMENTS", "RECEPTES", "LLISTA COMPRA", "HISTORIAL",
         "PES I MESURES", "CONTROL NUTRICIONAL", "INFORMES", "CONFIGURACIÓ", "AJUDA", "SORTIR"]


class Failure(Exception):
    pass


def wait_for(what, test, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        value = test()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


def start(command, **kwargs):
    kwargs.setdefault("stdout", subprocess.DEVNULL)
    kwargs.setdefault("stderr", subprocess.DEVNULL)
    return subprocess.Popen(command, **kwargs)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        yield from walk(child, depth + 1)


def has_state(node, state):
    return node.get_state_set().contains(state)


def find_app(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


class Focus:
    """The object that has the keyboard focus, as AT-SPI reports it. It listens
    from before the engine starts: the window manager activates the new window
    and Qt focuses its first tile at once, and an object that already has the
    focus sends no event when asked to take it again."""

    def __init__(self):
        self.current = None
        self.moves = 0
        self.listener = Atspi.EventListener.new(self._changed)
        self.listener.register("object:state-changed:focused")

    def _changed(self, event):
        if event.detail1 == 1:
            self.current = event.source
            self.moves += 1

    def settle_on(self, node):
        """Asks `node` to take the focus and waits until the bus says it has it."""
        node.grab_focus()
        wait_for(f"the focus on {node.get_name()!r}", lambda: has_state(node, Atspi.StateType.FOCUSED), 10)
        self.current = node

    def name(self):
        GLib.MainContext.default().iteration(False)
        try:
            return self.current.get_name() if self.current is not None else None
        except GLib.Error:
            return None


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    time.sleep(0.06)


def keys(text):
    for c in text:
        Atspi.generate_keyboard_event(0, c, Atspi.KeySynthType.STRING)
        time.sleep(0.04)


TAB, SPACE, RETURN, ESCAPE = 0xFF09, 0x20, 0xFF0D, 0xFF1B


def tab_to(focus, name, presses=300):
    """Presses Tab until the control named `name` has the focus. Each press
    waits for the bus to report where the focus went, so that a busy machine
    delaying the events cannot make it press past the control (and a stop in
    the tab order a screen reader is not told about fails the check)."""
    for _ in range(presses):
        if focus.name() == name:
            return
        before = focus.moves
        key(TAB)
        wait_for(f"the focus to move on Tab from {focus.name()!r}", lambda: focus.moves != before, 10)
    raise Failure(f"Tab never reached a control named {name!r}")


def check(engine_bin, cartridge, work):
    root = os.path.join(work, "root")
    os.makedirs(root)
    shutil.copy(engine_bin, os.path.join(root, "BRANVEL"))
    shutil.copy(cartridge, os.path.join(root, os.path.basename(cartridge)))
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    focus = Focus()
    app = None
    engine = start([os.path.join(root, "BRANVEL")], cwd=root, env=env)
    try:
        wait_for("the engine's ready marker", lambda: os.path.exists(os.path.join(root, ".motor_preparat.flag")), 90)
        app = wait_for("BRANVEL on the accessibility bus", lambda: find_app("BRANVEL"), 30)
        # Keys go to the active window only: the window manager must have
        # given it the focus, as a desktop does.
        wait_for("the main window to be active",
                 lambda: any(has_state(app.get_child_at_index(i), Atspi.StateType.ACTIVE)
                             for i in range(app.get_child_count())), 20)
        buttons = wait_for("the main window's buttons",
                           lambda: [n for n in walk(app) if n.get_role() == Atspi.Role.PUSH_BUTTON], 30)
        named = {b.get_name(): b for b in buttons}
        for tile in TILES:
            if tile not in named:
                raise Failure(f"no push button named {tile!r} (buttons: {sorted(named)})")
            if not has_state(named[tile], Atspi.StateType.FOCUSABLE):
                raise Failure(f"the tile {tile!r} cannot take the focus")
        for symbol in ("◀", "▶"):
            if symbol in named:
                raise Failure(f"a button is read as the bare symbol {symbol!r}")

        # The keyboard alone: from the first tile to the first meal's AFEGIR.
        focus.settle_on(named["INICI"])
        tab_to(focus, "AFEGIR")
        key(SPACE)
        wait_for("the food dialog", lambda: find_dialog(app, "Afegir aliment"), 20)
        time.sleep(0.5)
        keys("poma")
        time.sleep(0.5)
        key(RETURN)
        time.sleep(0.3)
        keys("150")
        key(RETURN)
        wait_for("the food dialog to close", lambda: not find_dialog(app, "Afegir aliment"), 20)
        tab_to(focus, "GUARDAR DIA")
        key(SPACE)
        wait_for("the rating window", lambda: find_dialog(app, "Com ha anat el dia?"), 20)
        key(ESCAPE)
        time.sleep(0.5)
        key(RETURN)  # "Dia guardat correctament."
        database = os.path.join(root, "data", "branvel_nerel.db")

        def saved():
            try:
                with sqlite3.connect(database) as db:
                    return db.execute("SELECT COUNT(*) FROM meal_items WHERE food_name LIKE 'Poma%'").fetchone()[0]
            except sqlite3.Error:
                return 0
        wait_for("the day saved with its food", saved, 20)
    except Failure as failure:
        # What a person would have seen: the windows on screen and the focus.
        shown = [w.get_name() for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
                 if w is not None and has_state(w, Atspi.StateType.SHOWING)] if app is not None else []
        raise Failure(f"{failure} (windows shown: {shown}; focus on: {focus.name()!r})") from None
    finally:
        engine.terminate()
        try:
            engine.wait(20)
        except subprocess.TimeoutExpired:
            engine.kill()


def find_dialog(app, title):
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_name() == title and has_state(window, Atspi.StateType.SHOWING):
            return window
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--cartridge", required=True)
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is missing")
            return SKIP
    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.path.exists(p)), None)
    if launcher is None:
        print("SKIP: the accessibility bus launcher (at-spi2-core) is missing")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        read_fd, write_fd = os.pipe()
        with open(os.path.join(work, "xvfb.log"), "w") as x_log:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1366x768x24", "-nolisten",
                                     "tcp"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=x_log)
        os.close(write_fd)
        # Read up to the newline, and keep the pipe open until Xvfb ends: it
        # may write the number and the newline apart, and a second write into a
        # closed pipe is fatal to it.
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            display += chunk
        display = display.decode().strip()
        helpers = []
        try:
            if not display:
                print("SKIP: Xvfb did not start")
                return SKIP
            os.environ["DISPLAY"] = ":" + display
            # Openbox runs its start-up command once it manages the screen; a
            # window mapped before that would never be activated.
            wm_ready = os.path.join(work, "openbox.ready")
            with open(os.path.join(work, "openbox.log"), "w") as wm_log:
                wm = start(["openbox", "--startup", f"touch {wm_ready}"], stdout=wm_log, stderr=wm_log)
            helpers.append(wm)
            helpers.append(start([launcher, "--launch-immediately"]))
            wait_for("the window manager", lambda: os.path.exists(wm_ready) or wm.poll() is not None, 30)
            if not os.path.exists(wm_ready):
                with open(os.path.join(work, "openbox.log")) as log, open(os.path.join(work, "xvfb.log")) as x_log:
                    print(f"FAIL: openbox did not start on :{display}: {log.read().strip()}\n"
                          f"Xvfb (running: {xvfb.poll() is None}): {x_log.read().strip()}")
                return 1
            time.sleep(0.5)
            if Atspi.init() not in (0, 1):
                print("SKIP: the accessibility bus did not answer")
                return SKIP
            try:
                check(args.bin, args.cartridge, work)
            except Failure as failure:
                print(f"FAIL: {failure}")
                return 1
            print("PASS: the tiles are named focusable buttons and a day was filled by keyboard")
            return 0
        finally:
            # Waited for, so that nothing the check started outlives it.
            for process in reversed([xvfb] + helpers):
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            os.close(read_fd)


if __name__ == "__main__":
    sys.exit(main())
