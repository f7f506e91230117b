#!/usr/bin/env python3
"""Writes the crafted seeds of fuzz/corpus/ (the real files there come from the game itself, see
fuzz/README.md). Each crafted seed is built here byte by byte, so what it holds can be read."""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    path = os.path.join(here, "corpus", target, name)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def i32(v):
    return struct.pack("<i", v)


def text(s):
    b = s.encode()
    return bytes([len(b)]) + b  # short strings only: one length byte


HEADER = b"\x00" + i32(1) + i32(-1) + i32(1) + i32(0)
LIBRARY = b"\x0c" + i32(2) + text("Lib")


def klass(obj_id, members):
    """A class with members and types: (name, binary type, primitive type or None)."""
    out = b"\x05" + i32(obj_id) + text("C") + i32(len(members))
    out += b"".join(text(m[0]) for m in members)
    out += bytes(m[1] for m in members)
    out += bytes(m[2] for m in members if m[2] is not None)
    return out + i32(2)


INT, OBJECT = (0, 8), (2, None)

# A class nested in a class, reusing the id of the one still being read: its three members
# replaced the one the outer loop walked, which then wrote past the outer object's one member (a
# heap overflow before the reader took ids as records name them).
put("save", "crafted-nested-class-reuses-outer-id.dat",
    HEADER + LIBRARY
    + klass(1, [("n", *OBJECT)])
    + klass(1, [("x", *INT), ("y", *INT), ("z", *INT)]) + i32(7) + i32(8) + i32(9)
    + i32(1) + i32(2) + b"\x0b")
# The same through a class record that reuses metadata, and an array taking the class's id.
put("save", "crafted-metadata-of-the-class-being-read.dat",
    HEADER + LIBRARY + klass(1, [("n", *OBJECT), ("a", *INT)]) + b"\x01" + i32(3) + i32(1)
    + b"\x0a" + i32(5) + i32(6) + b"\x0b")
put("save", "crafted-array-reusing-class-id.dat",
    HEADER + LIBRARY + klass(1, [("x", 7, 8)]) + b"\x09" + i32(1) + b"\x0f" + i32(1) + i32(0) + b"\x08" + b"\x0b")
# Record programs (the '~' inputs of SaveReaderFuzz.cpp): a class, a nested class on the same id,
# values, references and arrays.
put("save", "program-nested-classes.bin", b"~" + bytes([1, 2, 0, 3, 2, 1, 2, 4, 1, 2, 2, 0, 2, 3, 0, 0, 0, 0, 6, 3, 12]))
put("save", "program-arrays-and-strings.bin", b"~" + bytes([0, 3, 1, 1, 2, 0, 3, 1, 7, 8, 5, 3, 8, 4, 3, 8, 1, 0, 0, 0, 9, 4, 1, 12]))

# A recording claiming a frame near the cap in 60 bytes (it took 206 MB before a frame number
# stopped being a count of frames held), one past the cap, and a run killed mid-line.
put("recording", "crafted-late-frame.rec", "strandrunner recording 1\nseed 1\nscene 0\n600000 back\n")
put("recording", "crafted-past-the-cap.rec", "strandrunner recording 1\nseed 1\nscene 0\n2160000 end running\n")
put("recording", "crafted-killed-mid-line.rec",
    "strandrunner recording 1\nseed 3\nscene 1\n0 seconds 0.016666666666666666\n0 screen 1280 720\n"
    "40 down 1099511627776 640 360 power\n41 up 1099511627776 640 360 pow")

# Settings nested past the cap, a newer version's members, and values out of range.
put("settings", "crafted-deep-nesting.json", '{"window": ' + "[" * 200 + "]" * 200 + "}")
put("settings", "crafted-newer-members.json",
    '{"render": {"scale": 0.5, "modes": [1, 2, {"a": null}]}, "window": {"width": 900, "monitor": 2}}')
put("settings", "crafted-out-of-range.json", '{"window": {"width": 5, "height": 99999999999, "fullscreen": 1}}')

# Scripts: every action, a comment, times out of order, and the faults the parser names.
put("script", "crafted-every-action.txt",
    "# a comment\n0.5 click start\n1 press power\n1.5 release power\n0.25 wait menu-levels\n2 key back\n")
put("script", "crafted-faults.txt", "1e400 click x\n-1 click x\n1 fly x\n1 key up\n1 click a b\nnan click x\n")

sys.exit(0)
