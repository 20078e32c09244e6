#!/usr/bin/env python3
"""Makes the development server's event pictures and their list.

The event screens show pictures from the content network, named
"<event code>_<part>.png" (part "list" for a card of the event centre,
"banner" for its carousel, "hud" for the main screen's banner, "page" for an
event page's header). For every event of the sample event_base table this
writes one picture of each part, a band of the event's own colour with its
English name written large (a player reads a name, not a code), for each
language of the sample string table:

  assets/devserver/banner/event/<lang>/<time>/<code>_<part>.png
  assets/devserver/banner/event/event_images.json
      the list: per language its stamp ("time", a folder of the address)
      and each file with its CRC-32 (the client fetches a picture again only
      when its CRC changes).

Run from anywhere; it rewrites the files whole:

  python3 tools/placeholder_art/make_event_pictures.py [--assets DIR]

Only the standard library is used.
"""
import argparse
import json
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_placeholder_icons import FONT, english_names, png, read_rows, read_table, write_whole  # noqa: E402

TIME = 1  # the stamp of the sample set
PARTS = {"list": (120, 120), "banner": (532, 196), "hud": (196, 92), "page": (540, 200)}
LANGS = ("ENG", "KOR")


def colour_of(code):
    # A steady colour per code, bright enough for white glyphs on it.
    h = (code * 2654435761) & 0xFFFFFF
    return (60 + (h & 0x7F), 60 + ((h >> 8) & 0x7F), 90 + ((h >> 16) & 0x7F))


def picture(code, width, height, label=None):
    """A band of the code's colour with the label (else the code) in large
    letters, in whole words over as many lines as the band holds."""
    base = colour_of(code)
    pixels = []
    for y in range(height):
        shade = 70 + 30 * y // max(1, height - 1)
        row = tuple(min(255, c * shade // 100) for c in base)
        pixels.extend([row] * width)
    words = [w for w in (label or str(code)).upper().split() if w]
    # The largest lettering at which the words fit the band, a line of words
    # at most as wide as the band, the lines as high as it.
    lines, scale = [" ".join(words)], 1
    for s in range(max(2, height // 8), 0, -1):
        per_line = max(1, (width - 2 * s) // (4 * s))
        candidate, current = [], ""
        for word in words:
            joined = word if not current else current + " " + word
            if len(joined) <= per_line:
                current = joined
            else:
                if current:
                    candidate.append(current)
                current = word
        if current:
            candidate.append(current)
        if all(len(line) <= per_line for line in candidate) and len(candidate) * 6 * s <= height - 2 * s:
            lines, scale = candidate, s
            break
    y0 = (height - len(lines) * 6 * scale + scale) // 2
    for row, text in enumerate(lines):
        text = text[: max(1, (width - 2) // (4 * scale))]
        x0 = (width - len(text) * 4 * scale + scale) // 2
        for i, ch in enumerate(text):
            if ch == " ":
                continue
            glyph = FONT.get(ch, FONT["-"])
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] != "1":
                        continue
                    for sy in range(scale):
                        for sx in range(scale):
                            y = y0 + row * 6 * scale + gy * scale + sy
                            x = x0 + (i * 4 + gx) * scale + sx
                            if 0 <= x < width and 0 <= y < height:
                                pixels[y * width + x] = (255, 255, 255)
    return png(width, height, pixels)


def event_names(assets):
    """{event code: the event's English name} of the sample tables."""
    texts = english_names(assets)
    _, rows = read_rows(assets, "event_base")
    return {str(row["KEY"]): texts.get(str(row.get("_NAME", "")), "") for row in rows
            if isinstance(row, dict) and "KEY" in row}


def make(assets):
    codes = sorted({int(key) for key in read_table(assets, "event_base")})
    names = event_names(assets)
    root = os.path.join(assets, "devserver", "banner", "event")
    images = []
    for lang in LANGS:
        data = []
        for code in codes:
            for part, (w, h) in PARTS.items():
                name = "%d_%s.png" % (code, part)
                bytes_ = picture(code, w, h, names.get(str(code), "event"))
                write_whole(os.path.join(root, lang, str(TIME), name), bytes_)
                data.append({"file": name, "crc": zlib.crc32(bytes_) & 0xFFFFFFFF})
        images.append({"lang": lang, "time": TIME, "data": data})
    text = json.dumps({"images": images}, indent=1) + "\n"
    write_whole(os.path.join(root, "event_images.json"), text.encode("utf-8"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    make(os.path.abspath(parser.parse_args().assets))


if __name__ == "__main__":
    main()
