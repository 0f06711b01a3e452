#!/usr/bin/env python3
"""Writes the committed seed corpus of the fuzz targets (fuzz/corpus/<target>/).

Run it again after changing the lists below; libFuzzer finds the rest. Whole-command inputs
follow the format described in grafic_fuzzer.cpp: nine field texts separated by '\\n', then
an options byte (1 axes, 2 "z = z0", 4 "inv", 8 the SVG, 16 the straight lines), the decimal
separator, the count of straight lines less one, and for a view seen another way a view byte
(1 turned, 2 hidden lines) with the azimuth and elevation as doubles.
"""
import hashlib
import pathlib
import struct
from fractions import Fraction

HERE = pathlib.Path(__file__).resolve().parent

REAL_TEXTS = [
    "1", "0", "-1", "2", "0.5", "0,5", ".5", "5.", "-.5", "+.5", "-.", ".", ",", "-", "+",
    "1e5", "1E-6", "1.5E20", "1e+5", "1e", "1e+", "e5", "1.5.5", "1,5,5", "1.5,5", "0x10",
    "inf", "nan", "1_000", " 1 ", "\t-2\r\n", "\x011\x1f", "1 2", "один",
    "1e308", "1.7976931348623157e308", "1.7976931348623159e308", "1e309", "-1e309",
    "1e+99999999999999999999", "1e-400", "-1e-99999999999999999999", "4.9e-324", "2.5e-324",
    "2e-324", "2.2250738585072014e-308", "1e200", "1e155", "7.58e154", "1e-300",
    "0." + "0" * 250 + "1e300",  # 255 characters, a leading digit far behind the point
    "1" * 255, "1" * 256, " " * 10 + "1" * 255 + " " * 10, "-" + "9" * 254, "-" + "9" * 255,
]

COUNT_TEXTS = [
    "41", "40", "1001", "1000", "1003", "1002", "3", "2", "1", "0", "-1", "-2",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999",
    "$FFFFFFFF", "$100000000", "$7fffffff", "0x7FFFFFFF", "0X80000000", "x1F", "X1f", "-$1",
    "&17777777777", "&37777777777", "&40000000000", "%1", "%" + "1" * 32, "%" + "1" * 33,
    "+%101", " \t41", "41 ", "\t-41", "$", "0x", "0X", "x", "X", "&", "%", "&8", "%2", "$G",
    "0x0x1", "00x1", "+", "-", "", "1.5", "1e3", "٤١",
    "0" * 254 + "1", "0" * 255 + "1", " " * 253 + "41", " " * 254 + "41",
]

START_UP = ["", "", "0", "0", "0", "", "", "41", "40"]


def command(fields=None, options=2, separator=".", quick=True, rulings=None, view=None,
            hidden=False):
    texts = list(START_UP)
    if quick:  # the fewest planes that still draw every pass, so mutants run fast
        texts[7:9] = ["3", "4"]
    for index, text in (fields or {}).items():
        texts[index - 1] = text
    trailer = bytes([options]) + separator.encode()
    if rulings is not None or view is not None or hidden:  # the count of straight lines, less one
        trailer += bytes([(rulings or 10) - 1])
    if view is not None or hidden:
        trailer += bytes([(1 if view is not None else 0) | (2 if hidden else 0)])
        if view is not None:
            trailer += struct.pack("<dd", *view)
    return ("\n".join(texts) + "\n").encode() + trailer


AXES, LINES, INV, AS_VECTOR, RULINGS = 1, 2, 4, 8, 16
COMMANDS = [
    {"quick": False},
    {"options": LINES | AXES, "quick": False},
    {"options": LINES | INV, "quick": False},
    {},
    {"options": LINES | AXES},
    {"options": LINES | INV},
    {"options": AXES | INV},
    {"options": 0},
    {"fields": {8: "2"}},
    {"fields": {9: "1"}},
    {"fields": {3: "2", 6: "2"}},
    {"fields": {5: "-1", 7: "0"}},
    {"fields": {1: "0", 2: "0", 6: "0"}},
    {"fields": {3: "-"}},
    {"fields": {1: "-"}},
    {"fields": {1: ".", 2: ",", 6: "-", 7: "."}},
    {"fields": {1: "0,5", 6: "1,5"}, "separator": ","},
    {"fields": {1: "0,5"}},
    {"fields": {2: "20"}},
    {"fields": {6: "10"}},
    {"fields": {1: "1e200", 6: "1e200"}},
    {"fields": {1: "1e-300", 6: "1e-300"}},
    {"fields": {6: "1e-322"}},
    {"fields": {1: "5e-324", 2: "5e-324", 6: "5e-324", 7: "-5e-324"}},
    {"fields": {2: "1e-320"}, "options": AXES | LINES},
    {"fields": {6: "1e155"}},
    {"fields": {2: "7.6e154"}},
    {"fields": {7: "-1e300"}},
    {"fields": {3: "-1.7e308", 6: "1.7e308"}},
    {"fields": {4: "1e20"}, "options": AXES | LINES},
    {"fields": {3: "-1e15", 4: "3e15"}, "options": AXES},
    {"fields": {3: "1e300", 6: "1.0000000001e300", 5: "-1e300", 7: "-1.0000001e300"},
     "options": AXES},
    {"fields": {5: "1e-300", 7: "-1e-300"}},
    {"fields": {3: "1e-6", 6: "-1"}},
    {"fields": {5: "1.5e20", 7: "0"}},
    {"fields": {8: "1001", 9: "1000"}, "options": AXES | LINES | INV},
    {"fields": {8: "1003", 9: "1002"}},
    {"fields": {8: "3", 9: "2"}, "options": AXES},
    {"fields": {8: "-2147483648", 9: "-2147483648"}},
    {"fields": {8: "$FFFFFFFF", 9: "%10"}},
    {"fields": {8: "2147483648"}},
    {"fields": {1: "1" * 255}},
    {"fields": {1: "1" * 256}},
    {"fields": {9: "0" * 254 + "4"}},
    {"fields": {9: "0" * 255 + "4"}},
    {"fields": {6: "1e+99999"}},
    # drawn again as lines
    {"options": AXES | LINES | AS_VECTOR},
    {"options": INV | AS_VECTOR},
    {"fields": {1: "1e200", 6: "1e200"}, "options": LINES | AS_VECTOR},
    {"fields": {1: "5e-324", 2: "5e-324", 6: "5e-324", 7: "-5e-324"}, "options": AS_VECTOR},
    {"fields": {4: "1e20"}, "options": AXES | AS_VECTOR},
    {"fields": {3: "-1e15", 4: "3e15"}, "options": AXES | AS_VECTOR},
    {"fields": {3: "-1.7e308", 6: "1.7e308", 5: "1.7e308"}, "options": AXES | AS_VECTOR},
    # with the straight lines
    {"options": LINES | RULINGS},
    {"options": LINES | RULINGS | AS_VECTOR, "rulings": 3},
    {"options": AXES | INV | RULINGS, "rulings": 100},
    {"fields": {1: "2", 2: "1.5", 6: "3", 7: "-4"}, "options": LINES | RULINGS, "rulings": 7},
    {"fields": {1: "1e150", 2: "3e150", 6: "2e150", 7: "-1e150"}, "options": RULINGS | AS_VECTOR},
    {"fields": {1: "1e-300", 6: "1e-300"}, "options": RULINGS},
    {"fields": {2: "1e-320"}, "options": RULINGS | AS_VECTOR},
    {"fields": {1: "5e-324", 2: "5e-324", 6: "5e-324", 7: "-5e-324"}, "options": RULINGS},
    {"fields": {7: "-1e300"}, "options": RULINGS | AS_VECTOR, "rulings": 1},
    # seen another way: turned, from the top and edge on, with hidden lines, far axes
    {"view": (-60, 30)},
    {"view": (-60, 30), "hidden": True, "options": AXES | LINES | AS_VECTOR},
    {"hidden": True, "options": LINES | AS_VECTOR},
    {"view": (-90, 90), "options": AXES | LINES},
    {"view": (0, 0), "hidden": True},
    {"view": (1e300, -1e300), "hidden": True},
    {"view": (-60, 30), "hidden": True, "fields": {4: "1e20"}, "options": AXES | AS_VECTOR},
    {"view": (30, 20), "hidden": True, "fields": {1: "0,1", 2: "10"}, "separator": ","},
    {"view": (30, 20), "hidden": True, "fields": {1: "1e200", 6: "1e200"}, "options": AS_VECTOR},
    {"view": (120, 25), "hidden": True,
     "fields": {1: "5e-324", 2: "5e-324", 6: "5e-324", 7: "-5e-324"}},
    {"view": (-110, -20), "fields": {8: "1001", 9: "1000"}, "quick": False},
]


def wide(value):
    """A wide_double_fuzzer operand: 8 bytes whose sign and fraction give the significand, then
    2 bytes of exponent. value is 0, -0.0 or a non-zero Fraction with 53 significant bits."""
    if value == 0:
        return struct.pack("<QH", (1 << 63) if str(value).startswith("-") else 0, 0)
    value = Fraction(value)
    sign = 1 << 63 if value < 0 else 0
    value = abs(value)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** exponent > value:
        exponent -= 1
    while Fraction(2) ** (exponent + 1) <= value:
        exponent += 1
    significand = value * Fraction(2) ** (52 - exponent)
    assert significand.denominator == 1 and significand < 2**53, "not 53 bits"
    bits = sign | (1023 << 52) | (int(significand) - 2**52)
    return struct.pack("<Qh", bits, exponent)


ADD, SUBTRACT, MULTIPLY, DIVIDE, SQRT = range(5)
ULP = Fraction(1, 2**52)
WIDE_OPERATIONS = [bytes([op]) + wide(a) + wide(b) for op, a, b in [
    (ADD, 1, Fraction(1, 2**53)),  # a tie, to even
    (ADD, 2 - ULP, Fraction(1, 2**53)),  # a carry into the next binade
    (SUBTRACT, 1, Fraction(1, 2**54)),  # a tie just below a power of two
    (SUBTRACT, Fraction(5, 4) * 2**700, Fraction(5, 4) * 2**700),  # to +0
    (ADD, 2**550, Fraction(1, 2**550)),  # 1100 binades apart
    (SUBTRACT, 1, Fraction(7, 4) / 2**61),  # just past the negligible distance
    (MULTIPLY, 1 + Fraction(1, 2**26), 1 + Fraction(1, 2**27)),  # a product tie
    (MULTIPLY, Fraction(3, 2) * 2**1023, 2**1000),  # beyond the double range
    (MULTIPLY, Fraction(3, 2) / 2**1030, Fraction(1, 2**40)),  # into the subnormals
    (DIVIDE, 1, 3),
    (DIVIDE, 1, 0),
    (SQRT, 2**1001, 0),  # an odd exponent
    (SQRT, Fraction(3, 2) / 2**1101, 0),
    (SQRT, -4, 0),
    (ADD, Fraction(3, 2) / 2**1075, 0),  # stored: a tie between subnormals
    (ADD, (2 - ULP) / 2**1023, 0),  # stored: rounds up to the smallest normal
    (ADD, 2**62 + 2**61, 0),  # rounded to an integer: fits
    (ADD, -(2**63), 0),  # the one value of 2^63 that fits
    (ADD, Fraction(5, 2), 0),  # rounded: a tie, to even
]]

# Texts with ties and range edges, then doubles (eight bytes) followed by a precision byte
# (the precision plus one): halves, thirds, the range's ends and the non-finite values.
DECIMAL_TEXTS = [
    "9007199254740993", "9007199254740995", "9007199254740993.000000000000000000001", "1e23",
    "2.4703282292062327e-324", "2.4703282292062328e-324", "1.7976931348623158e308",
    "1.2e", "1e+x", "-", "12.34.56", "1" + "0" * 400 + "e-400",
]
DECIMAL_VALUES = [
    0.5, 1.5, 2.5, 0.125, 1 / 3, -2 / 3, 1e-20, 5e-324, 2.2250738585072014e-308,
    1.7976931348623157e308, 1e15, 999999999999999.0, 1e23, -0.0, float("inf"), float("nan"),
]
DECIMAL_WRITES = [struct.pack("<d", v) + bytes([p + 1]) for v in DECIMAL_VALUES
                  for p in (-1, 0, 14, 15, 17)]


# saddleplot-render's arguments, one per line, as render_command_fuzzer.cpp takes them: every
# output and style, the questions, a usage error, and the views and sweeps that once ran away
# (a very large b, the levels below the saddle).
RENDER_COMMANDS = [
    ["-o", "p.png"], ["-o", "p.svg"], ["-o", "p.pdf"], ["-o", "-"],
    ["--style", "print", "-o", "p.png"], ["--style=print", "--axes", "-o", "p.pdf"],
    ["--palette", "cvd", "--inv", "-o", "p.svg"], ["--axes", "--no-z0", "-o", "p.png"],
    ["--at", "250,175", "--at", "410,15", "--at=0,0"],
    ["--sep", ",", "--a", "0,5", "--section", "z=-0,5", "--describe"],
    ["--section", "x=0.5", "--describe", "-o", "v.png"],
    ["--section", "y=0", "-o", "v.svg"], ["--section", "z=0", "-o", "v.pdf"],
    ["--sweep", "z", "--frames", "2", "-o", "s.gif"],
    ["--sweep", "x", "--frames", "3", "--ox", "5", "-o", "s.gif"],
    ["--ox", "1001", "--oz", "1000", "-o", "p.png"],
    ["--x0", "1e20", "--axes", "-o", "p.png"], ["--a", "0", "-o", "p.png"],
    ["--q", "1e999", "-o", "p.png"], ["--bogus"], ["--help"], ["--version"], ["-o"],
    ["--b", "1e15", "--section", "z=-1", "-o", "v.png"],
    ["--b", "1e15", "--section", "z=-0.999999", "-o", "v.svg"],
    ["--b", "1e15", "--section", "z=-1e-300", "-o", "v.pdf"],
    ["--b", "2e20", "--section", "z=-1", "-o", "v.png"],
    ["--b", "200000000000000000004", "--x0", "32", "--p", "33", "--ox", "32",
     "--section", "z=-1", "-o", "v.svg"],
    ["--b", "1e15", "--sweep", "z", "--frames", "3", "-o", "s.gif"],
    ["--a", "1e-300", "--b", "1e300", "--section", "x=1", "-o", "v.png"],
    ["--b", "1e-320", "--section", "y=0", "-o", "v.svg"],
    ["--rulings", "3", "-o", "p.png"], ["--rulings", "10", "--style", "print", "-o", "p.svg"],
    ["--rulings", "100", "--palette", "cvd", "--inv", "-o", "p.pdf"],
    ["--rulings", "1", "--at", "353,232", "--at", "250,175"], ["--rulings", "0", "-o", "p.png"],
    ["--plane", "1,1,-1,0.5", "--describe"], ["--tangent", "1,0", "--describe"],
    ["--a", "2", "--b", "1.5", "--plane", "1.5,-2,0,7", "--describe"],
    ["--sep", ",", "--plane", "0;0;1;-0,5", "--describe"], ["--plane", "0,0,0,1", "--describe"],
    ["--plane", "1e-300,1e300,1,1e300", "--describe"], ["--tangent", "1e200,-3", "--describe"],
    ["--plane", "1,0,0,1", "--describe", "-o", "v.png"],
    ["--a", "2", "--x0", "1", "--p", "4", "--plane", "1,1,-1,0.5", "--style", "print", "-o",
     "v.svg"],
    ["--tangent", "0.5,0.25", "-o", "v.pdf"],
    ["--a", "0.1", "--b", "10", "--plane", "1,1,1,0", "-o", "v.png"],
    ["--plane", "1e-300,1e300,1,1e300", "-o", "v.svg"],
    ["--plane", "1,1,-1,0", "--sweep", "D", "--frames", "3", "--once", "-o", "s.gif"],
    # worksheets
    ["--worksheet", "2", "--seed", "7", "-o", "w.pdf", "--key", "k.pdf", "--moodle", "q.xml"],
    ["--worksheet", "1", "--seed", "18446744073709551615", "--questions", "surface,z-saddle",
     "--sep", ".", "--describe"],
    ["--worksheet", "3", "--questions", "elements,elements", "-o", "w.pdf"],
    ["--worksheet", "2", "--questions", "rulings,vertical,tangent", "-o", "w.pdf", "--moodle",
     "q.xml"],
    ["--worksheet", "61", "-o", "w.pdf"], ["--worksheet", "1", "--key", "w.pdf", "-o", "w.pdf"],
    # seen another way
    ["--view", "-60,30", "-o", "p.png"], ["--view=30,20", "--hidden", "--style", "print", "-o", "p.svg"],
    ["--hidden", "--axes", "-o", "p.pdf"], ["--view", "-90,90", "--describe-view"],
    ["--describe-view", "--x0", "1e308", "--p", "1.7e308"],
    ["--view", "1e300,-90", "--axes", "--at", "250,250", "--describe-view"],
    ["--view", "0,0", "--hidden", "--section", "z=-0.5", "-o", "v.png"],
    ["--view", "-60,30", "--hidden", "--sweep", "y", "--frames", "2", "-o", "s.gif"],
    ["--spin", "--frames", "2", "-o", "s.gif"],
    ["--view", "0,90", "--hidden", "--spin", "--frames", "3", "--b", "1e-320", "-o", "s.gif"],
    ["--view", "nan,0", "-o", "p.png"], ["--view", "30", "-o", "p.png"],
]

# cutting_plane_fuzzer's saddles and planes: a, b, x0, y0, z0, A, B, C, D as doubles, then the
# tangent's byte. Planes across the axes, oblique, along a straight line, tangent, and far ends.
CUTTING_PLANES = [
    (1, 1, 0, 0, 0, 1, 1, -1, 0.5, 0), (2, 1.5, 1, -2, 0.5, 1, 0, 0, 3, 0),
    (2, 1.5, 1, -2, 0.5, 0, 0, -2, 3, 0), (2, 1.5, 1, -2, 0.5, 1.5, -2, 0, 7, 0),
    (1, 1, 0, 0, 0, 1, -0.5, -1, 0.1875, 0), (1, 1, 0, 0, 0, 0.5, 0.25, 0, 0, 1),
    (2, 1.5, 1, -2, 0.5, 4, -3, 0, 0, 1), (1e200, 1e-200, 0, 0, 0, 1e-200, 1e200, 0, 0.5, 0),
    (1e-300, 3e-300, 1e300, -1e300, 5e-324, 1, 2, 3, 4, 0), (1, 1e300, 0, 0, 0, 1e-300, 1, 1e300, 1, 0),
    (5e-324, 5e-324, 0, 0, 0, 1, 1, 1, 0, 0), (1, 1, 0, 0, 0, 1e6, 0, 1, 5, 0),
]

# The explorer's input that froze it (b = 2e20 + 4, 32 planes across Ox, then the level family
# and Home), and its neighbours: the same with b = 1e15 and a level typed just above z = q.
EXPLORER_FOUND = [
    b"1\n200000000000000000004\n32\n0\n0\n33\n-1\n32\n4\n\x02.\x20\x21\x31\x11",
    b"1\n1e15\n0\n0\n0\n1\n-1\n\n\n\x02.\x20\x21\x03\x09-0.999999",
    b"1\n2e20\n0\n0\n0\n1\n-1\n\n\n\x02.\x10\x21\x31\x20\x03\x07-1e-300",
]


# The explorer's planes at any angle: the plane A·x + B·y + C·z = D typed and swept with the
# keys, the vertical plane stepped, and the tangent plane picked by a double-click.
EXPLORER_ANGLES = [
    b"2\n1\n0\n0\n0\n3\n-2\n\n\n\x02.\x40\x3a\x011\x02-1\x011\x21\x11\x31",
    b"2\n1\n0\n0\n0\n3\n-2\n\n\n\x02,\x30\x01\x91\x03\x0426,5",
    b"1\n1\n1\n-1\n0\n2\n-1\n\n\n\x02.\x50\x0b\x00\xfa\x00\xc8\x2a\x011\x030,5",
]


def write(target, inputs):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for data in inputs:
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


write("real_field", [t.encode() for t in REAL_TEXTS])
write("count_field", [t.encode() for t in COUNT_TEXTS])
write("wide_double", WIDE_OPERATIONS)
write("grafic", [command(**c) for c in COMMANDS])
write("render_command", ["\n".join(c).encode() for c in RENDER_COMMANDS])
write("cutting_plane", [struct.pack("<9d", *c[:9]) + bytes([c[9]]) for c in CUTTING_PLANES])
(HERE / "corpus" / "section_explorer").mkdir(parents=True, exist_ok=True)
for number, data in enumerate(EXPLORER_FOUND):
    (HERE / "corpus" / "section_explorer" / f"regression-large-b-{number + 1}").write_bytes(data)
write("section_explorer", EXPLORER_ANGLES)
write("decimal_conversion", [t.encode() for t in REAL_TEXTS + DECIMAL_TEXTS] + DECIMAL_WRITES)
