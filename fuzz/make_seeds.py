#!/usr/bin/python3
"""Makes the fuzz target's starting corpus.

Usage: make_seeds.py OUTPUT_FOLDER

Each seed is a face file followed by the six bytes that say how to draw it
(see fuzz_face.cpp): the faces the tests make, and small cuts of installed
faces, one for each format and script the engine handles, and fontconfig's
caches of two font folders. A missing source font is skipped.
"""

import hashlib
import logging
import subprocess
import sys
import tempfile
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FIXTURES = Path(__file__).resolve().parents[1] / "tests" / "fixtures"
FONTS = Path("/usr/share/fonts")

# The characters of the fuzz target's texts, and a little more Latin.
TEXT = (
    "The quick brown fox, ffi AVATAR To. 0123 abcdefghijklmnopqrstuvwxyz"
    "\u0645\u0631\u062d\u0628\u0627 \u0644\u0639 \u0627\u0628"
    "\u0928\u092e\u0938\u094d\u0924\u0947\u0915\u0937\u0926\u0941"
    "\U0001F600\U0001F44D\U0001F3FD\U0001F468\u200d\U0001F469\U0001F467\U0001F1E9\U0001F1EA"
    "e\u0301n\u0303q\u0323\u0300u\u0308\u0327\u25cc\u0310\u05d0\u05d1\u05d2()"
)

# Anti-aliased, embedded bitmaps, slight hinting, upright, 16 pixels, face 0;
# then monochrome, full hinting, autohinted, emboldened, faked bold and italic,
# underlined, fontconfig's oblique, 32 pixels; then the first again with every
# axis set far above its range, small capitals, kerning off and stylistic set 1.
SETTINGS = [bytes([0x05, 1, 0, 0, 0, 0]), bytes([0x7A, 3, 1, 2, 0, 0]),
            bytes([0x05, 1, 0, 0, 0x78, 0])]

# Faces the test fixtures make, for the faults they carry.
FIXTURE_FACES = [
    "fonts/not-a-font/fonts/Notes.ttf",
    "fonts/zero-bytes/fonts/Empty.ttf",
    "fonts/truncated/fonts/GlyphoraTruncated.ttf",
    "fonts/cut-glyphs/fonts/GlyphoraCutGlyphs.ttf",
    "faces/faces/fonts/GlyphoraVariable.ttf",
    "faces/faces/fonts/GlyphoraAxes.ttf",
    "faces/faces/fonts/GlyphoraFeatures.ttf",
    "faces/faces/fonts/GlyphoraBitmap.pcf",
    "faces/many/fonts/many00000.ttf",
]

# Installed faces cut down to the texts: TrueType with hinting code, OpenType
# shaping for Arabic and Devanagari, CFF, and colour bitmaps.
CUT_FACES = [
    "truetype/dejavu/DejaVuSans.ttf",
    "truetype/noto/NotoSansArabic-Regular.ttf",
    "truetype/noto/NotoSansDevanagari-Regular.ttf",
    "truetype/freefont/FreeMono.ttf",
    "opentype/cantarell/Cantarell-Regular.otf",
    "opentype/urw-base35/NimbusSans-Regular.otf",
    "truetype/noto/NotoColorEmoji.ttf",
]

# Type 1 faces, whole: fontTools cannot cut them.
WHOLE_FACES = ["type1/urw-base35/D050000L.t1", "X11/Type1/D050000L.pfb"]


def cut(path, font_number=0):
    font = TTFont(path, fontNumber=font_number, lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=TEXT)
    subsetter.subset(font)
    return font


def to_bytes(font):
    with tempfile.TemporaryFile() as out:
        font.save(out)
        out.seek(0)
        return out.read()


# Folders whose fontconfig caches are seeds.
CACHED_FOLDERS = ["truetype/dejavu", "opentype/cantarell"]


def main():
    # Tables the subsetter does not know are dropped, which is what a seed wants.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    faces = {}
    with tempfile.TemporaryDirectory() as scratch:
        made = Path(scratch)
        subprocess.run([sys.executable, FIXTURES / "make_font_fixtures.py", made / "fonts"],
                       check=True, stdout=subprocess.DEVNULL)
        subprocess.run([sys.executable, FIXTURES / "make_face_fixtures.py", made / "faces", "1"],
                       check=True, stdout=subprocess.DEVNULL)
        for name in FIXTURE_FACES:
            faces[Path(name).name] = (made / name).read_bytes()
    for name in CUT_FACES:
        path = FONTS / name
        if path.exists():
            faces[path.name] = to_bytes(cut(path))
        else:
            print(f"skipped {path}: not installed", file=sys.stderr)
    for name in WHOLE_FACES:
        path = FONTS / name
        if path.exists():
            faces[path.name] = path.read_bytes()
    # A collection of two faces, so the index reaches a second one.
    microhei = FONTS / "truetype/wqy/wqy-microhei.ttc"
    if microhei.exists():
        collection = TTCollection()
        collection.fonts = [cut(microhei, 0), cut(microhei, 1)]
        faces["wqy-microhei-cut.ttc"] = to_bytes(collection)
    for name, data in faces.items():
        for number, settings in enumerate(SETTINGS):
            (out / f"{name}.{number}").write_bytes(data + settings)
    # fontconfig's cache of a folder, which the target reads too; named by the
    # MD5 of the folder's path.
    for folder in CACHED_FOLDERS:
        key = hashlib.md5(str(FONTS / folder).encode()).hexdigest()
        cache = Path("/var/cache/fontconfig") / f"{key}-le64.cache-8"
        if cache.exists():
            (out / f"{cache.name}.0").write_bytes(cache.read_bytes() + SETTINGS[0])
        else:
            print(f"skipped {cache}: no cache of {folder}", file=sys.stderr)


if __name__ == "__main__":
    main()
