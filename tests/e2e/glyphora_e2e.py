"""End-to-end tests: the real program on the X server named by DISPLAY, driven
from outside through AT-SPI and the keyboard, the way a screen reader user
would. Runs one case per call, inside its own D-Bus session:

    dbus-run-session -- python3 glyphora_e2e.py BINARY FONTS_CONF ARTIFACTS CASE
"""

import argparse
import importlib.util
import math
import os
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import Counter

from desktop_session import DesktopSession, TestFailure, wait_for

SKIPPED = 77
TITLE = "Zarnitz Glyphora"
CLIENT_SIZE = (576, 385)
ROW_PITCH = 33  # pixels: 495 twips
TAG_HEIGHT = 17  # pixels: 255 twips
# Families that the Debian font packages behind the test configuration always hold.
KNOWN_FAMILIES = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Mono",
                  "Liberation Sans", "Liberation Serif"}


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def panel(s):
    """The content panel: the scroll bar's neighbour in the viewport."""
    viewport = s.control("scroll bar", "Rows").parent
    found = [child for child in viewport if child.getRoleName() != "scroll bar"]
    check(len(found) == 1, f"the viewport should hold the scroll bar and one panel: {found}")
    return found[0]


def rows(s):
    """The font rows: the items of the list named Fonts, in the order of the tree."""
    fonts = panel(s)
    check(fonts.getRoleName() == "list" and fonts.name == "Fonts",
          f"the rows are a {fonts.getRoleName()!r} named {fonts.name!r}, not a list named Fonts")
    items = [item for item in fonts if s.pyatspi.STATE_VISIBLE in s.states(item)]
    for item in items:
        check(item.getRoleName() == "list item" and item.childCount == 0,
              f"{item.name!r} is a {item.getRoleName()!r} with {item.childCount} children")
    return items


def tag_and_sample(s, item):
    """The screen rectangles of a row's tag and sample: the tag is the black run
    at the item's leading edge, on its top line, which the name never reaches."""
    x, y, w, h = s.extents(item)
    line = [max(p) > 128 for p in s.grab(x, y + 1, w, 1)]
    # The first run of light pixels longer than any mark drawn on the tag.
    tag_width = next((i for i in range(w) if all(line[i:i + 6]) and i + 6 <= w), w)
    gap = 3  # pixels: 50 twips
    return (x, y, tag_width, TAG_HEIGHT), (x + tag_width + gap, y, w - tag_width - gap, h)


def visible_client_windows():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                         capture_output=True, text=True, timeout=10).stdout
    return out.split()


def x_window_size(window_id):
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True,
                          check=True, timeout=10).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(fields["Width"]), int(fields["Height"])


def case_window(s, args):
    check(s.window.name == TITLE, f"window title {s.window.name!r}")
    check(s.window.getRoleName() == "frame", f"the window's role is {s.window.getRoleName()!r}")
    wait_for("one visible X window titled " + TITLE,
             lambda: len(visible_client_windows()) == 1, detail=visible_client_windows)
    size = x_window_size(visible_client_windows()[0])
    check(size == CLIENT_SIZE, f"client size {size}, expected {CLIENT_SIZE}")
    check(s.extents(s.window)[2:] == CLIENT_SIZE,
          f"AT-SPI reports the window as {s.extents(s.window)}")

    for role, name in [("push button", "Font"), ("push button", "Back"), ("check box", "Bold"),
                       ("check box", "Italic"), ("check box", "Underline"),
                       ("text", "Sample Text"), ("scroll bar", "Rows"), ("label", "Sample Text")]:
        s.control(role, name)

    items = rows(s)
    names = [item.name for item in items]
    check(KNOWN_FAMILIES <= set(names),
          f"missing families {KNOWN_FAMILIES - set(names)} in {names}")
    check(names == sorted(names, key=str.casefold), f"rows out of alphabetical order: {names}")
    tops = []
    for place, item in enumerate(items):
        check(item.description == "type your sample text here",
              f"the row {item.name!r} reads {item.description!r}")
        check(item.getIndexInParent() == place, f"{item.name!r} is not item {place + 1}")
        tops.append(s.extents(item)[1])
    steps = {b - a for a, b in zip(tops, tops[1:])}
    check(steps == {ROW_PITCH}, f"rows are not {ROW_PITCH} pixels apart on screen: {tops}")

    hidden = [label.name for label in panel(s)
              if s.pyatspi.STATE_VISIBLE not in s.states(label)]
    check(hidden == [], f"hidden labels shown to assistive technology: {hidden}")


def case_typing(s, args):
    box = s.control("text", "Sample Text")
    wait_for("the caret in the text box", lambda: s.pyatspi.STATE_FOCUSED in s.states(box))
    check(s.text_of(box) == "type your sample text here", f"initial text {s.text_of(box)!r}")
    s.xdotool("type", "--delay", "50", "A")
    wait_for('the text box to read "tA"', lambda: s.text_of(box) == "tA",
             detail=lambda: s.text_of(box))
    items = rows(s)
    check(items, "no rows")
    for item in items:
        check(item.description == "tA", f"the row {item.name!r} reads {item.description!r}")


def case_styles(s, args):
    tag = rows(s)[0]
    rect = tag_and_sample(s, tag)[1]
    shots = [s.grab(*rect)]

    def settled():
        shots.append(s.grab(*rect))
        return shots[-1] == shots[-2]

    wait_for("the first sample to be painted", settled)
    before = shots[-1]
    for name in ("Bold", "Italic", "Underline"):
        box = s.control("check box", name)
        check(not s.checked(box), f"{name} starts checked")
        s.do_action(box, "Toggle", "Press")
        wait_for(f"{name} to read checked", lambda: s.checked(box))
        wait_for(f"the sample of {tag.name!r} to change with {name}",
                 lambda: s.grab(*rect) != before)
        s.do_action(box, "Toggle", "Press")
        wait_for(f"{name} to read unchecked", lambda: not s.checked(box))
        wait_for(f"the sample of {tag.name!r} to look as before once {name} is off",
                 lambda: s.grab(*rect) == before)


def tag_expected_showing(row, top_in_rows, viewport_height):
    """Whether row `row` (0-based) should show with the panel scrolled by
    `top_in_rows` rows, or None within a few pixels of the viewport's edge."""
    top = (row - top_in_rows) * ROW_PITCH
    bottom = top + ROW_PITCH
    if bottom > 3 and top < viewport_height - 3:
        return True
    if bottom < -3 or top > viewport_height + 3:
        return False
    return None


def case_scrolling(s, args):
    pairs = [(item, item) for item in rows(s)]
    bar = s.control("scroll bar", "Rows")
    value = bar.queryValue()
    maximum = int(value.maximumValue)
    check(value.currentValue == 0 and value.minimumValue == 0, "the scroll bar does not start at 0")
    check(s.showing(pairs[0][0]), f"row 1 ({pairs[0][0].name!r}) is not showing at the start")
    row_pitch = s.extents(pairs[1][0])[1] - s.extents(pairs[0][0])[1]
    viewport_height = s.extents(bar)[3]

    # A value that leaves the viewport's top edge between a tag and the next row.
    choices = [v for v in range(1, maximum)
               if 0.6 <= math.modf(v * len(pairs) / maximum)[0] <= 0.85
               and math.floor(v * len(pairs) / maximum) + 1 < len(pairs)]
    check(choices, f"{len(pairs)} rows are too few to scroll some out of view")
    target = choices[0]
    top_in_rows = target * len(pairs) / maximum
    value.currentValue = target
    wait_for(f"the scroll bar to read {target}", lambda: value.currentValue == target)

    def mismatches():
        wrong = []
        for row, (tag, _) in enumerate(pairs):
            expected = tag_expected_showing(row, top_in_rows, viewport_height)
            if expected is not None and s.showing(tag) != expected:
                wrong.append(f"row {row + 1} {tag.name!r} showing={not expected}")
        return wrong

    wait_for(f"the rows in view at value {target} to be the ones showing", lambda: not mismatches(),
             detail=mismatches)
    first_in_view = math.floor(top_in_rows)
    check(s.showing(pairs[first_in_view][0]) and row_pitch == ROW_PITCH,
          f"row {first_in_view + 1} reaches into the viewport but is not showing")

    bar.queryComponent().grabFocus()
    wait_for("the scroll bar to take the focus", lambda: s.pyatspi.STATE_FOCUSED in s.states(bar))
    s.xdotool("key", "Home")
    wait_for("Home to bring the scroll bar back to 0", lambda: value.currentValue == 0)
    wait_for("row 1 to show again", lambda: s.showing(pairs[0][0]))


def on_segment(pixel, start, end, tolerance):
    """Whether a pixel is a blend of two colours, as anti-aliased text is."""
    d = [e - a for a, e in zip(start, end)]
    p = [c - a for a, c in zip(start, pixel)]
    length2 = sum(x * x for x in d) or 1
    t = min(max(sum(x * y for x, y in zip(p, d)) / length2, 0.0), 1.0)
    off = [x - t * y for x, y in zip(p, d)]
    return math.sqrt(sum(x * x for x in off)) <= tolerance


def colour_faults(picture, pairs_rects, chosen):
    faults = []
    for name, tag_rect, sample_rect in pairs_rects:
        tag = picture.region(*tag_rect)
        black = sum(1 for p in tag if max(p) < 48)
        white = sum(1 for p in tag if min(p) > 200)
        if black < len(tag) // 2 or white < 10:
            faults.append(f"tag {name!r}: {black} black and {white} white of {len(tag)} pixels")
        if not all(on_segment(p, (0, 0, 0), (255, 255, 255), 40) for p in tag):
            faults.append(f"tag {name!r} has coloured pixels")
        sample = picture.region(*sample_rect)
        background = Counter(sample).most_common(1)[0][0]
        ink = [p for p in sample if sum(abs(a - b) for a, b in zip(p, background)) > 60]
        if len(ink) < 20:
            faults.append(f"sample {name!r}: only {len(ink)} ink pixels")
            continue
        strongest = min(ink, key=lambda p: sum(abs(a - b) for a, b in zip(p, chosen)))
        if sum(abs(a - b) for a, b in zip(strongest, chosen)) > 90:
            faults.append(f"sample {name!r}: its truest ink pixel is {strongest}, not {chosen}")
        elif not all(on_segment(p, background, chosen, 48) for p in ink):
            odd = [p for p in ink if not on_segment(p, background, chosen, 48)][:3]
            faults.append(f"sample {name!r} has ink that is not {chosen}: {odd}")
    return faults


def case_colour(s, args):
    chosen = (255, 0, 0)
    html_colour = "#%02x%02x%02x" % chosen
    # Inside the panel's one-pixel border, which is neither tag nor sample.
    panel_x, panel_y, panel_w, panel_h = s.extents(panel(s))
    inner_right, inner_bottom = panel_x + panel_w - 1, panel_y + panel_h - 1

    def clipped(rect):
        x, y, w, h = rect
        return x, y, min(x + w, inner_right) - x, min(y + h, inner_bottom) - y

    shown = [(item.name, *map(clipped, tag_and_sample(s, item)))
             for item in rows(s) if s.showing(item)]
    check(shown, "no row is showing")
    check(any(f.startswith("sample") for f in colour_faults(s.screenshot(), shown, chosen)),
          f"the samples are {html_colour} before any colour was chosen")

    s.do_action(s.control("push button", "Font"), "Press")

    def dialog():
        """The colour dialog's HTML field, while the dialog shows."""
        for window in s.app:
            if window is not None and window.name != TITLE and s.showing(window):
                return s.find(window, "text", "HTML:")
        return None

    html = wait_for("the colour dialog with its HTML field", dialog)
    html.queryComponent().grabFocus()
    wait_for("the HTML field to take the focus", lambda: s.pyatspi.STATE_FOCUSED in s.states(html))
    s.xdotool("key", "ctrl+a")
    s.xdotool("type", "--delay", "30", html_colour)
    wait_for("the HTML field to hold the colour", lambda: s.text_of(html) == html_colour,
             detail=lambda: s.text_of(html))
    s.xdotool("key", "Return")
    wait_for("the colour dialog to close", lambda: dialog() is None)

    shot = os.path.join(args.artifacts, "e2e_colour.png")
    try:
        wait_for(f"tags white on black and samples in {html_colour}",
                 lambda: not colour_faults(s.screenshot(), shown, chosen),
                 detail=lambda: colour_faults(s.screenshot(), shown, chosen))
    finally:
        subprocess.run(["import", "-window", "root", shot], timeout=20)
        print(f"screenshot: {shot}")


# GNOME's interface font, set the way qt6ct sets it: once the program runs.
QT6CT_CONF = """[Appearance]
style=Fusion

[Fonts]
general="Cantarell,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
"""


def ink_right(pixels, width, height, threshold=96):
    """The rightmost column holding dark ink, or -1."""
    right = -1
    for i, pixel in enumerate(pixels):
        if max(pixel) < threshold:
            right = max(right, i % width)
    return right


def ink_left(pixels, width, height, threshold=96):
    """The leftmost column holding dark ink, or -1."""
    columns = [i % width for i, pixel in enumerate(pixels) if max(pixel) < threshold]
    return min(columns) if columns else -1


def window_captions(language):
    """What the main window's captions read in a language, as its translation in
    the source tree has them: the English where it has none yet."""
    captions = {}
    if language is None:
        return captions
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                        "translations", f"glyphora_{language}.ts")
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != "windows::FrmGlyphora":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            if translation.text:
                captions[message.findtext("source")] = translation.text.replace("&", "")
    return captions


def case_desktop_font(s, args, language=None):
    """Captions are drawn dark on a light ground: a cut one runs up to the edge
    that cuts it, the check box's right edge or the text box over the label."""
    captions = window_captions(language)
    caption = lambda source: captions.get(source, source)
    faults = []
    for name in map(caption, ("Bold", "Italic", "Underline")):
        x, y, w, h = s.extents(s.control("check box", name))
        right = ink_right(s.grab(x, y, w, h), w, h)
        if right < 0 or right >= w - 2:
            faults.append(f"check box {name!r}: ink to column {right} of {w}")
    # A button's caption is centred, so one too wide is cut at both ends.
    for name in map(caption, ("Font", "Back")):
        x, y, w, h = s.extents(s.control("push button", name))
        pixels = s.grab(x, y, w, h)
        left, right = ink_left(pixels, w, h), ink_right(pixels, w, h)
        if left < 3 or right >= w - 3:
            faults.append(f"button {name!r}: ink from column {left} to {right} of {w}")
    sample = caption("Sample Text")
    label_x, label_y, label_w, label_h = s.extents(s.control("label", sample))
    box_x = s.extents(s.control("text", sample))[0]
    room = min(label_w, box_x - label_x)
    right = ink_right(s.grab(label_x, label_y, room, label_h), room, label_h)
    if right < 0 or right >= room - 2:
        faults.append(f"label {sample!r}: ink to column {right} of {room}")
    shot = os.path.join(args.artifacts, f"e2e_{args.case}.png")
    subprocess.run(["import", "-window", "root", shot], timeout=20)
    print(f"screenshot: {shot}")
    check(not faults, "captions cut under qt6ct with Cantarell 11: " + "; ".join(faults))


def case_narrowing(s, args):
    everything = [item.name for item in rows(s)]
    check(len(everything) == panel(s).childCount, "rows out of view at the start")
    s.xdotool("key", "ctrl+l")
    monospace = s.control("check box", "Monospace")
    s.do_action(monospace, "Toggle", "Press")
    wait_for("Monospace to read checked", lambda: s.checked(monospace))

    def names():
        # Every row in the tree, scrolled into view or not: the hidden ones are not there.
        return [item.name for item in panel(s)]

    wait_for("only fixed-pitch rows", lambda: names() and all("Mono" in n for n in names()),
             detail=names)
    shown = names()
    check({"DejaVu Sans Mono", "Liberation Mono"} <= set(shown), f"fixed-pitch rows {shown}")
    # Hidden rows are not there at all for a screen reader, not merely invisible.
    children = panel(s).childCount
    check(children == len(shown), f"{children} items for {len(shown)} rows shown")
    count = f"{len(shown)} of {len(everything):,} fonts"
    s.control("label", count)

    s.do_action(s.control("push button", "Show All"), "Press")
    wait_for("every row back", lambda: names() == everything, detail=names)
    check(not s.checked(monospace), "Monospace still checked after Show All")


def shortlist_what_find_frames(s):
    """Find, then Alt+Down and Ctrl+D, puts the font found on the shortlist, even
    after another row was current."""
    shortlist = os.path.join(s.environment["XDG_CONFIG_HOME"], "glyphora", "shortlist.txt")

    def shortlisted():
        try:
            with open(shortlist, encoding="utf-8") as listed:
                return listed.read().splitlines()
        except FileNotFoundError:
            return []

    for family in ("Liberation Mono", "DejaVu Sans Mono"):
        s.xdotool("key", "ctrl+f", "ctrl+a")
        s.xdotool("type", "--delay", "20", family)
        s.xdotool("key", "alt+Down", "ctrl+d")
        wait_for(f"{family!r} on the shortlist", lambda: family in shortlisted(),
                 detail=shortlisted)
    check(sorted(shortlisted()) == ["DejaVu Sans Mono", "Liberation Mono"],
          f"the shortlist holds {shortlisted()}")


def case_current_row(s, args):
    """The keyboard reaches a row, and a screen reader hears its font as it moves."""
    # Only windows that show are there: not the splash screen that came before.
    windows = [(window.name, s.showing(window)) for window in s.app if window is not None]
    check(windows == [(TITLE, True)], f"the application's windows: {windows}")
    check(not [label.name for label in panel(s) if label.name in ("fontitem", "Font Label")],
          "the hidden templates are shown to assistive technology")

    heard = []

    def listen(event):
        if event.detail1 and event.source is not None:
            heard.append(event.source.name)

    s.pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
    from gi.repository import GLib

    def pump():
        while GLib.MainContext.default().iteration(False):
            pass

    names = [item.name for item in rows(s)]
    s.xdotool("key", "alt+Down")
    s.xdotool("key", "alt+Down")

    def focused():
        pump()
        return [label.name for label in panel(s)
                if s.pyatspi.STATE_FOCUSED in s.states(label)]

    wait_for(f"{names[1]!r} to have the focus", lambda: focused() == [names[1]], detail=focused)
    wait_for(f"{names[1]!r} to be announced", lambda: pump() or names[1] in heard,
             detail=lambda: heard)
    check(names[0] in heard and heard.index(names[0]) < heard.index(names[1]),
          f"announced {heard}, expected {names[0]!r} then {names[1]!r}")
    current = next(label for label in panel(s) if s.pyatspi.STATE_FOCUSED in s.states(label))
    check(current.description == "type your sample text here",
          f"the current row is described as {current.description!r}")
    s.pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:focused")

    # What a command does to the current row is heard as news of it.
    news = []

    def changed(event):
        # Qt sends the object, not its new description, with the event.
        if event.source is not None:
            news.append((event.source.name, event.source.description))

    s.pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-description")
    for key, words in [("ctrl+d", "Added to the shortlist"), ("ctrl+d", "Removed from the shortlist"),
                       ("ctrl+plus", "Sample size 14 pt")]:
        s.xdotool("key", key)
        wait_for(f"{words!r} to be heard of {names[1]!r}",
                 lambda: pump() or any(name == names[1] and said.startswith(words)
                                       for name, said in news),
                 detail=lambda: news)
    s.pyatspi.Registry.deregisterEventListener(changed, "object:property-change:accessible-description")

    # What a find frames is what the next key acts on, after another row was current.
    shortlist_what_find_frames(s)


def x_geometry(window_id):
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True,
                          check=True, timeout=10).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
            int(fields["Width"]), int(fields["Height"]))


def x_screen():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True,
                          timeout=10).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(fields["Width"]), int(fields["Height"])


def x_window_named(pattern):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                         capture_output=True, text=True, timeout=10).stdout.split()
    return out[0] if len(out) == 1 else None


def hidden_nodes(s, root, limit=4000):
    """Every node under root that assistive technology has but that does not show."""
    hidden, queue, seen = [], [root], 0
    while queue and seen < limit:
        node = queue.pop(0)
        for child in node:
            if child is None:
                continue
            seen += 1
            # A row scrolled out of view is there, as it should be, but not showing.
            if child.getRoleName() == "list item":
                continue
            if s.pyatspi.STATE_VISIBLE not in s.states(child):
                hidden.append(f"{child.getRoleName()} {child.name!r}")
            else:
                queue.append(child)
    return hidden


def case_desktop_scale(s, args):
    """As a desktop runs it: qt6ct with Cantarell 11, twice the scale and a German
    locale. The rows are a list of items, nothing hidden is in the tree, and Type
    Settings and Font Details fit the screen, and what a find frames is what
    Ctrl+D shortlists."""
    items = rows(s)
    names = [item.name for item in items]
    check(names and names == sorted(names, key=str.casefold), f"rows {names}")
    roles = {child.getRoleName() for child in panel(s)}
    check(roles == {"list item"}, f"the list holds {roles}, not only its rows")
    hidden = hidden_nodes(s, s.window)
    check(not hidden, f"hidden in the tree: {hidden}")
    shortlist_what_find_frames(s)
    s.xdotool("key", "Escape")
    screen = x_screen()

    def fits(pattern):
        window = wait_for(f"a window titled {pattern!r}", lambda: x_window_named(pattern))
        x, y, w, h = x_geometry(window)
        check(x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1],
              f"{pattern!r} at {x},{y} {w}x{h} runs off the {screen[0]}x{screen[1]} screen")

    s.xdotool("key", "ctrl+t")
    fits("^Type Settings$")
    panel_window = wait_for("Type Settings on the accessibility bus", lambda: next(
        (w for w in s.app if w is not None and w.name == "Type Settings"), None))
    check(panel_window.getRoleName() == "dialog",
          f"Type Settings is a {panel_window.getRoleName()!r}, not a dialog")
    for role, name in [("combo box", "Stylistic set"), ("slider", "Weight"),
                       ("push button", "Weight: Default")]:
        check(s.find(panel_window, role, name), f"Type Settings has no {role} named {name!r}")
    weight = s.find(panel_window, "slider", "Weight")
    check(weight.description == "Default", f"the Weight slider says {weight.description!r}")
    s.xdotool("key", "Escape")
    wait_for("Type Settings to close", lambda: x_window_named("^Type Settings$") is None)
    # No window manager gives the focus back once the tool window has gone.
    s.xdotool("windowfocus", "--sync", visible_client_windows()[0])
    s.xdotool("key", "alt+Down")
    s.xdotool("key", "ctrl+i")
    fits("^Font Details: ")
    shot = os.path.join(args.artifacts, "e2e_desktop_scale.png")
    subprocess.run(["import", "-window", "root", shot], timeout=20)
    print(f"screenshot: {shot}")


CASES = {"desktop_scale": case_desktop_scale, "window": case_window, "current_row": case_current_row, "narrowing": case_narrowing, "typing": case_typing, "styles": case_styles,
         "scrolling": case_scrolling, "colour": case_colour, "desktop_font": case_desktop_font,
         "desktop_font_de": lambda s, args: case_desktop_font(s, args, "de"),
         "desktop_font_fr": lambda s, args: case_desktop_font(s, args, "fr")}


def desktop_locale(language="de", country="DE"):
    """LANG=de_DE.UTF-8, or another language, where the machine has that locale;
    else C.UTF-8 with its messages asked for, which is said."""
    name = f"{language}_{country}"
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(known.lower() in (f"{name.lower()}.utf8", f"{name.lower()}.utf-8") for known in have):
        return {"LANG": f"{name}.UTF-8", "LC_ALL": f"{name}.UTF-8"}
    print(f"no {name}.UTF-8 locale here: running under C.UTF-8 with LANGUAGE={language}")
    return {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": language}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("fonts_conf")
    parser.add_argument("artifacts")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()

    binary = os.environ.get("GLYPHORA_PROGRAM")
    if not binary:
        print("GLYPHORA_PROGRAM must name the program to test", file=sys.stderr)
        return 1
    if not os.environ.get("DISPLAY"):
        print("DISPLAY is not set: these tests need an X server (./test.sh starts one)")
        return SKIPPED
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no D-Bus session: run this under dbus-run-session", file=sys.stderr)
        return 1
    if importlib.util.find_spec("pyatspi") is None:
        print("pyatspi is missing: install the Debian package python3-pyatspi", file=sys.stderr)
        return 1

    def out_of_time(*_):
        raise TestFailure("the case took longer than 50 s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(50)
    os.makedirs(args.artifacts, exist_ok=True)
    config = tempfile.TemporaryDirectory(prefix="glyphora-qt6ct-")
    # Never the user's own shortlist, settings, fonts or caches.
    environment = {f"XDG_{kind}_HOME": os.path.join(config.name, kind.lower())
                   for kind in ("CONFIG", "DATA", "CACHE")}
    if args.case.startswith("desktop_"):
        qt6ct = os.path.join(environment["XDG_CONFIG_HOME"], "qt6ct")
        os.makedirs(qt6ct)
        with open(os.path.join(qt6ct, "qt6ct.conf"), "w", encoding="utf-8") as conf:
            conf.write(QT6CT_CONF)
        environment["QT_QPA_PLATFORMTHEME"] = "qt6ct"
    if args.case == "desktop_scale":
        environment.update(QT_SCALE_FACTOR="2", **desktop_locale())
    elif args.case == "desktop_font_de":
        environment.update(desktop_locale("de", "DE"))
    elif args.case == "desktop_font_fr":
        environment.update(desktop_locale("fr", "FR"))
    try:
        with DesktopSession(binary, args.fonts_conf, environment) as session:
            CASES[args.case](session, args)
    except TestFailure as failure:
        print(f"FAIL {args.case}: {failure}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        config.cleanup()
    print(f"PASS {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
