#!/usr/bin/env python3
"""When a program's window shows: `first_frame.py [--timeout S] -- command...`.

On the X display in $DISPLAY (one with no other program creating windows,
such as a Xvfb of the benchmark's own), starts the command and prints, in
milliseconds from its start: when its first top-level window was mapped,
when that window was first drawn into (the first present, seen through the
DAMAGE extension), and when it first showed a pixel that is not black. Then
the program is ended. Uses only libX11 and libXdamage through ctypes.
"""
import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

CREATE_NOTIFY, MAP_NOTIFY = 16, 19
SUBSTRUCTURE_NOTIFY = 1 << 19
ZPIXMAP = 2
REPORT_RAW_RECTANGLES = 0


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p)]


def long_at(buf, offset):
    return ctypes.c_ulong.from_buffer(buf, offset).value


def shows_colour(dpy, window):
    """Any pixel of the window that is not black (a window not yet viewable reads as none)."""
    img = x11.XGetImage(dpy, window, 0, 0, 640, 960, 0xFFFFFFFF, ZPIXMAP)
    if not img:
        return False
    im = XImage.from_address(img)
    size = im.bytes_per_line * im.height
    data = ctypes.string_at(im.data, size)
    ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(im.destroy_image)(img)  # XDestroyImage is a macro
    # 32 bits a pixel, blue, green, red and an unused byte: colour is any of the three set.
    return any(data[k::4].strip(b"\0") for k in range(3))


def main():
    args = sys.argv[1:]
    timeout = 10.0
    if args[:1] == ["--timeout"]:
        timeout = float(args[1])
        args = args[2:]
    if args[:1] == ["--"]:
        args = args[1:]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("first_frame.py: cannot open the display")
    # A window that goes away while it is looked at is not an error here.
    handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
    x11.XSetErrorHandler(ctypes.cast(handler, ctypes.c_void_p))
    ev_base, err_base = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(dpy, ctypes.byref(ev_base), ctypes.byref(err_base)):
        sys.exit("first_frame.py: the display has no DAMAGE extension")
    damage_notify = ev_base.value
    root = x11.XDefaultRootWindow(dpy)
    x11.XSelectInput(dpy, root, SUBSTRUCTURE_NOTIFY)
    x11.XSync(dpy, 0)
    fd = x11.XConnectionNumber(dpy)

    start = time.monotonic()
    game = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ms = lambda: (time.monotonic() - start) * 1000
    # Every top-level window is watched (a program may make hidden ones
    # first); the one that is mapped is the program's window.
    created, window, mapped, presented, coloured = set(), None, None, None, None
    event = ctypes.create_string_buffer(192)
    while coloured is None and ms() < timeout * 1000 and game.poll() is None:
        if not x11.XPending(dpy):
            select.select([fd], [], [], 0.005)
            continue
        x11.XNextEvent(dpy, event)
        kind = ctypes.c_int.from_buffer(event, 0).value
        if kind == CREATE_NOTIFY and long_at(event, 32) == root:
            w = long_at(event, 40)
            created.add(w)
            xdamage.XDamageCreate(dpy, w, REPORT_RAW_RECTANGLES)
            x11.XFlush(dpy)
        elif kind == MAP_NOTIFY and window is None and long_at(event, 40) in created:
            window, mapped = long_at(event, 40), ms()
        elif kind == damage_notify and window is not None and long_at(event, 32) == window:
            if presented is None:
                presented = ms()
            if shows_colour(dpy, window):
                coloured = ms()
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
    fmt = lambda v: "none" if v is None else "%.0f" % v
    print("mapped %s ms, first present %s ms, first colour %s ms" % (fmt(mapped), fmt(presented), fmt(coloured)))


if __name__ == "__main__":
    main()
