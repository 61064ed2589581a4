#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader gets of the window, read through AT-SPI as one reads
it: the program on a private X server, its own D-Bus session with the
accessibility bus, and Debian's pyatspi as the client.

After Make Password the client reads the eight characters of the password as
the text of the result panel, and is told of the new text; no page tab says
it is focused while the tabs lack the focus; the character-set selector,
which is never shown, is not in the tree, and every field has a name.

    tst_atspi.py <svpass program>

Exits 77 (skipped) with a message where AT-SPI cannot run: no Xvfb, no
dbus-run-session, no pyatspi, or no accessibility bus.
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
# Puzzle stage 1-1 at no time, Skelvane: the page as the window starts.
START_PASSWORD = "FP5D29C!"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def fail(reason):
    print("FAIL: " + reason)
    sys.exit(1)


def outside(program):
    """Starts the test again inside a D-Bus session of its own."""
    for tool, package in (("Xvfb", "xvfb"), ("dbus-run-session", "dbus")):
        if not shutil.which(tool):
            skip("needs %s (Debian: %s)" % (tool, package))
    if importlib.util.find_spec("pyatspi") is None:
        skip("needs pyatspi for %s (Debian: python3-pyatspi)" % sys.executable)
    env = dict(os.environ, SVPASS_ATSPI_SESSION="1")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
        env.pop(name, None)
    try:
        done = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, program],
                              env=env, timeout=120)
    except subprocess.TimeoutExpired:
        fail("the test did not end within two minutes")
    sys.exit(done.returncode)


def start_x_server():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "640x480x24",
                               "-nolisten", "tcp"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        skip("Xvfb did not start")
    return server, ":" + number.decode()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def states(node):
    import pyatspi
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    fail("no %s named %r" % (role, name))


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        fail("the %s %r offers no text" % (node.getRoleName(), node.name))


def pump_until(condition, seconds):
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.02)
    return condition()


def inside(program):
    server, display = start_x_server()
    window = None
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        window = subprocess.Popen([program], env=env)
        try:
            import pyatspi
            desktop = pyatspi.Registry.getDesktop(0)
            desktop.childCount
        except Exception as error:   # no accessibility bus or registry
            skip("AT-SPI could not start: %s" % error)
        check(pyatspi, desktop)
    finally:
        for process in (window, server):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()


def check(pyatspi, desktop):
    application = None

    def registered():
        nonlocal application
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "svpass":
                application = child
                return True
        return False

    if not pump_until(registered, 15):
        fail("the window did not register with the accessibility bus")
    if not pump_until(lambda: any(n.getRoleName() == "push button" and n.name == "Make Password"
                                  for n in walk(application)), 10):
        fail("the window's controls did not appear")

    # Nothing is shown at start.
    result = find(application, "label", "Resulting Password")
    if text_of(result) != "":
        fail("the result reads %r at start" % text_of(result))

    # The character-set selector is never shown: not in the tree. Every field
    # a reader lands on has a name.
    for node in walk(application):
        role = node.getRoleName()
        if role == "spin button":
            fail("a spin button is exposed: %r" % node.name)
        in_combo = node.parent is not None and node.parent.getRoleName() == "combo box"
        if role in ("text", "check box", "radio button", "push button", "list") and not in_combo \
                and not node.name:
            fail("a %s has no name" % role)

    # Make Password: the text of the result is the password, and its
    # change is announced.
    announced = []
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append((event.source.name, event.any_data)),
        "object:text-changed:insert")
    find(application, "push button", "Make Password").queryAction().doAction(0)
    if not pump_until(lambda: text_of(result) == START_PASSWORD, 10):
        fail("after Make Password the result reads %r, not %r" % (text_of(result), START_PASSWORD))
    if result.queryText().characterCount != 8:
        fail("the result has %d characters" % result.queryText().characterCount)
    if not pump_until(lambda: ("Resulting Password", START_PASSWORD) in announced, 10):
        fail("the new password was not announced; announced: %r" % announced)

    # Without a window manager no window becomes active, so no control
    # has the focus: no page tab may say it has.
    for node in walk(application):
        if node.getRoleName() == "page tab" and "focused" in states(node):
            fail("the %s tab is marked focused while nothing has the focus" % node.name)
    print("PASS: the result reads %s and its change is announced" % START_PASSWORD)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    if os.environ.get("SVPASS_ATSPI_SESSION") == "1":
        inside(os.path.abspath(sys.argv[1]))
    else:
        outside(os.path.abspath(sys.argv[1]))
