#!/usr/bin/python3
# Regenerates every icon file in this directory: run `/usr/bin/python3 resources/make_icons.py`.
# Needs Debian packages: python3-fonttools python3-pil librsvg2-bin fonts-dejavu-extra fonts-blankenburg
# The letters are converted to paths, so the committed SVG renders the same without these fonts.

import io
import logging
import os
import struct
import subprocess
import sys
import tempfile

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import Image

# Blankenburg's head table carries a zero creation date, which fontTools warns about.
logging.getLogger("fontTools").setLevel(logging.ERROR)

HERE = os.path.dirname(os.path.abspath(__file__))
APP_ID = "com.zarnitz.glyphora"
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)

FONTS = "/usr/share/fonts/truetype"
# A cascade rather than a row: three letters side by side would be under 11 px
# tall at 32 px. Each entry: character, font file, colour, left edge, baseline,
# cap height, on the 32 px grid.
LETTERS = (
    ("A", f"{FONTS}/dejavu/DejaVuSerifCondensed-Bold.ttf", "#d42a1e", 3.0, 15.0, 12.0),
    ("B", f"{FONTS}/blankenburg/Blankenburg_UNZ1A.ttf", "#1f4fcf", 13.0, 22.0, 13.0),
    ("C", f"{FONTS}/dejavu/DejaVuSansCondensed-Bold.ttf", "#707070", 19.5, 28.0, 12.0),
)
# White outline that separates each letter from the one it overlaps.
HALO = 1.2
CARD_FILL = "#ffffff"
CARD_STROKE = "#a8a8a8"

# The .ico's 1-bit and 4-bit images are drawn by hand: thresholded renderings
# of the outlines came out ragged at 32 px. Same layout as the SVG.
# ' ' transparent, '.' card, '#' card edge, A/B/C letters.
PIXEL_ART = (
    "                                ",
    "    ########################    ",
    "  ##........................##  ",
    "  #.....AA...................#  ",
    " #.....AAA....................# ",
    " #.....AAAA...................# ",
    " #....A.AAA...................# ",
    " #....A.AAA...................# ",
    " #...A...AAA..................# ",
    " #...A...AAA..BB.BB...........# ",
    " #...AAAAAAA...BBBBB..........# ",
    " #..A.....AAA..BB..BB.........# ",
    " #..A.....AAA..BB..BB.........# ",
    " #..A.....AAA..BB.BB..........# ",
    " #.AAA...AAAAA.BBBB...........# ",
    " #.............BB.BB..........# ",
    " #.............BB..BB.........# ",
    " #.............BB..BB..CCCCC..# ",
    " #.............BB..BB.CCCCCCC.# ",
    " #.............BBBBB.CCC....C.# ",
    " #...............BB..CC.......# ",
    " #...................CC.......# ",
    " #...................CC.......# ",
    " #...................CC.......# ",
    " #...................CC.......# ",
    " #...................CC.......# ",
    " #...................CCC....C.# ",
    " #....................CCCCCCC.# ",
    "  #....................CCCCC.#  ",
    "  ##........................##  ",
    "    ########################    ",
    "                                ",
)

# At 16 px a scaled-down outline blurs into pale strokes, so that size is drawn
# by hand, one pixel per character, with 1 px letters in full-strength colours.
PIXEL_ART_16 = (
    " ############## ",
    "#..............#",
    "#..AA..........#",
    "#.A..A.........#",
    "#.AAAA.........#",
    "#.A..A.BBB.....#",
    "#.A..A.B..B....#",
    "#......BBB.....#",
    "#......B..B....#",
    "#......BBB.CCC.#",
    "#.........C....#",
    "#.........C....#",
    "#.........C....#",
    "#..........CCC.#",
    "#..............#",
    " ############## ",
)
COLOURS_16 = {".": (255, 255, 255, 255), "#": (96, 96, 96, 255), "A": (200, 16, 24, 255),
              "B": (16, 64, 208, 255), "C": (40, 40, 40, 255), " ": (0, 0, 0, 0)}

# Standard Windows 16-colour palette, so the 4-bit image looks right anywhere.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
VGA_SILVER, VGA_GREY, VGA_RED, VGA_BLUE, VGA_WHITE = 7, 8, 9, 12, 15


def num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def glyph_outline(char, font_path):
    font = TTFont(font_path)
    glyphs = font.getGlyphSet()
    glyph = glyphs[font.getBestCmap()[ord(char)]]
    bounds = BoundsPen(glyphs)
    glyph.draw(bounds)
    return glyphs, glyph, bounds.bounds


def letter_paths():
    out = []
    for char, path, colour, left, baseline, cap in LETTERS:
        glyphs, glyph, (x0, _, _, y1) = glyph_outline(char, path)
        scale = cap / y1
        pen = SVGPathPen(glyphs, ntos=num)
        # Font units are y-up; SVG is y-down.
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, left - x0 * scale, baseline)))
        out.append((char, colour, pen.getCommands()))
    return out


def build_svg(letters):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">']
    # Half-pixel inset keeps the 1 px edge crisp at 32 px.
    parts.append(f'<rect x="1.5" y="1.5" width="29" height="29" rx="4" '
                 f'fill="{CARD_FILL}" stroke="{CARD_STROKE}"/>')
    for char, colour, d in letters:
        parts.append(f'<path id="letter-{char}" fill="{colour}" stroke="{CARD_FILL}" '
                     f'stroke-width="{HALO}" stroke-linejoin="round" paint-order="stroke" d="{d}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def rsvg(svg_text, size):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        name = f.name
    try:
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), name],
                             check=True, capture_output=True).stdout
    finally:
        os.unlink(name)
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Re-encode through Pillow: no timestamps, so reruns give identical files.
    img.save(path, format="PNG", optimize=True)


def pixel_art_16():
    img = Image.new("RGBA", (16, 16))
    img.putdata([COLOURS_16[ch] for row in PIXEL_ART_16 for ch in row])
    return img


def palette_images():
    four = {" ": None, ".": VGA_WHITE, "#": VGA_SILVER, "A": VGA_RED, "B": VGA_BLUE, "C": VGA_GREY}
    mono = {" ": None, ".": 1, "#": 0, "A": 0, "B": 0, "C": 0}
    return ([[mono[ch] for ch in row] for row in PIXEL_ART],
            [[four[ch] for ch in row] for row in PIXEL_ART])


def pack_rows(rows, bpp):
    """Bottom-up DIB rows, each padded to 4 bytes; None (transparent) packs as index 0."""
    out = bytearray()
    per_byte = 8 // bpp
    for row in reversed(rows):
        line = bytearray()
        for i in range(0, len(row), per_byte):
            b = 0
            for v in row[i:i + per_byte]:
                b = (b << bpp) | (v or 0)
            line.append(b)
        line += b"\0" * (-len(line) % 4)
        out += line
    return bytes(out)


def ico_entry(rows, bpp, palette):
    size = len(rows)
    xor = pack_rows(rows, bpp)
    mask = pack_rows([[1 if v is None else 0 for v in row] for row in rows], 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + pal + xor + mask


def write_ico(path, entries):
    """entries: (rows, bpp, palette). Pillow writes only PNG-compressed entries, hence by hand."""
    blobs = [ico_entry(*e) for e in entries]
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for (rows, bpp, palette), blob in zip(entries, blobs):
        size = len(rows)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, len(palette) % 256, 0,
                           1, bpp, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


def main():
    letters = letter_paths()
    svg = build_svg(letters)
    svg_path = os.path.join(HERE, "icons/hicolor/scalable/apps", APP_ID + ".svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w") as f:
        f.write(svg)
    for size in PNG_SIZES:
        save_png(pixel_art_16() if size == 16 else rsvg(svg, size),
                 os.path.join(HERE, f"icons/hicolor/{size}x{size}/apps", APP_ID + ".png"))
    mono, four = palette_images()
    write_ico(os.path.join(HERE, "glyphora.ico"),
              [(mono, 1, [(0, 0, 0), (255, 255, 255)]), (four, 4, VGA16)])
    return 0


if __name__ == "__main__":
    sys.exit(main())
