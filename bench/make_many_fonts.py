#!/usr/bin/python3
"""Writes COUNT tiny fonts, each its own family, and a fonts.conf that shows
them beside the DejaVu faces a desktop falls back on: a catalogue as large as a
type library, for timing the family query.
Usage: make_many_fonts.py FOLDER COUNT   (needs Debian's python3-fonttools)"""
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def square():
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0))
    pen.lineTo((100, 700))
    pen.lineTo((500, 700))
    pen.lineTo((500, 0))
    pen.closePath()
    return pen.glyph()


def build(path, family):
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
    fb.save(str(path))


def main():
    folder, count = Path(sys.argv[1]), int(sys.argv[2])
    fonts = folder / "fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    for i in range(count):
        path = fonts / f"many{i:05d}.ttf"
        if not path.exists():
            build(path, f"Many Family {i:05d}")
    (folder / "fonts.conf").write_text(
        '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
        "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
        "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
        f"  <dir>{fonts}</dir>\n  <cachedir>{folder}/cache</cachedir>\n</fontconfig>\n")


if __name__ == "__main__":
    main()
