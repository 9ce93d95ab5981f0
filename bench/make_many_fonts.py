#!/usr/bin/python3
"""Writes COUNT tiny fonts, each its own family, and a fonts.conf that shows
them beside the DejaVu faces a desktop falls back on: a catalogue as large as a
type library, for timing the family query.
With --variable K, every K-th family is a variable face instead, with a weight
(100 to 900) and a width (75 to 125) axis that move its outlines.
With --duplicates K, every K-th family is installed twice: a second file of
its Regular face, at another version, in a folder of its own.
Usage: make_many_fonts.py FOLDER COUNT [--variable K] [--duplicates K]
(needs Debian's python3-fonttools)"""
import io
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.TupleVariation import TupleVariation


def square():
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0))
    pen.lineTo((100, 700))
    pen.lineTo((500, 700))
    pen.lineTo((500, 0))
    pen.closePath()
    return pen.glyph()


def builder(family):
    fb = FontBuilder(1000, isTTF=True)
    # Every printable ASCII letter, so fontconfig and Qt take it for a Latin face.
    names = [".notdef"] + [f"c{code}" for code in range(0x20, 0x7F)]
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({code: f"c{code}" for code in range(0x20, 0x7F)})
    glyph = square()
    fb.setupGlyf({name: glyph for name in names})
    fb.setupHorizontalMetrics({name: (600, 100) for name in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2()
    fb.font["OS/2"].recalcUnicodeRanges(fb.font)
    fb.setupPost()
    return fb, names


def build(path, family, revision=1.0):
    fb, _ = builder(family)
    fb.font["head"].fontRevision = revision
    fb.save(str(path))


def shift_right(dx):
    """Deltas that move the right edge and the advance: four outline points,
    then the four phantom points of the metrics."""
    return [(0, 0), (0, 0), (dx, 0), (dx, 0), (0, 0), (dx, 0), (0, 0), (0, 0)]


def variable_template():
    """Weight thickens each box, width stretches it and its advance, so every
    instance draws differently."""
    fb, names = builder("Many Variable")
    fb.setupFvar(axes=[("wght", 100, 400, 900, "Weight"), ("wdth", 75, 100, 125, "Width")],
                 instances=[{"stylename": "Regular", "location": {"wght": 400, "wdth": 100}},
                            {"stylename": "Bold", "location": {"wght": 700, "wdth": 100}}])
    variations = [TupleVariation({"wght": (0, 1.0, 1.0)}, shift_right(250)),
                  TupleVariation({"wght": (-1.0, -1.0, 0)}, shift_right(-150)),
                  TupleVariation({"wdth": (0, 1.0, 1.0)}, shift_right(200)),
                  TupleVariation({"wdth": (-1.0, -1.0, 0)}, shift_right(-200))]
    fb.setupGvar({name: variations for name in names})
    data = io.BytesIO()
    fb.save(data)
    return data.getvalue()


def build_variable(path, family, template):
    # Only the names change, so the other tables are copied as they are, not rebuilt.
    font = TTFont(io.BytesIO(template))
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-Regular"
    font.save(str(path))


def main():
    args = sys.argv[1:]
    every = 0
    if "--variable" in args:
        at = args.index("--variable")
        every = int(args[at + 1])
        del args[at:at + 2]
    twice = 0
    if "--duplicates" in args:
        at = args.index("--duplicates")
        twice = int(args[at + 1])
        del args[at:at + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    folder, count = Path(args[0]), int(args[1])
    fonts = folder / "fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    template = variable_template() if every else None
    for i in range(count):
        if every and i % every == 0:
            path = fonts / f"variable{i:05d}.ttf"
            if not path.exists():
                build_variable(path, f"Many Family {i:05d}", template)
            continue
        path = fonts / f"many{i:05d}.ttf"
        if not path.exists():
            build(path, f"Many Family {i:05d}")
    dirs = [fonts]
    if twice:
        again = folder / "again"
        again.mkdir(exist_ok=True)
        dirs.append(again)
        for i in range(0, count, twice):
            path = again / f"many{i:05d}.ttf"
            if not path.exists():
                build(path, f"Many Family {i:05d}", revision=2.0)
    listed = "".join(f"  <dir>{d}</dir>\n" for d in dirs)
    (folder / "fonts.conf").write_text(
        '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
        "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
        "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
        f"{listed}  <cachedir>{folder}/cache</cachedir>\n</fontconfig>\n")


if __name__ == "__main__":
    main()
