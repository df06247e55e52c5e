#!/usr/bin/python3
"""Clicks the left mouse button at X Y through the X server's test extension and, OFFSET
milliseconds from the click (before it when negative), lets a stopped process go on.

  clic_a_tempo.py X Y OFFSET PID      OFFSET "-": nothing is let go

xdotool starts a process of its own for every click, some milliseconds late and more on a busy
machine; here the click and the signal keep their distance to within a millisecond or so.
Prints the distance that was kept, in milliseconds.
"""
import ctypes
import os
import signal
import sys
import time


def main(argv):
    x, y, offset = int(argv[1]), int(argv[2]), argv[3]
    pid = int(argv[4]) if offset != "-" else 0
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XSync(display, 0)
    # The button learns that the pointer is over it before it is pressed.
    time.sleep(0.3)

    times = {}

    def click():
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
        x11.XSync(display, 0)
        times["click"] = time.monotonic()

    def go_on():
        os.kill(pid, signal.SIGCONT)
        times["cont"] = time.monotonic()

    start = time.monotonic() + 0.05
    steps = [(start, click)]
    if offset != "-":
        steps.append((start + int(offset) / 1000, go_on))
    for when, step in sorted(steps, key=lambda s: s[0]):
        while time.monotonic() < when:
            pass
        step()
    if "cont" in times:
        print("%.1f" % ((times["cont"] - times["click"]) * 1000))


if __name__ == "__main__":
    main(sys.argv)
