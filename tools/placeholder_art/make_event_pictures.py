#!/usr/bin/env python3
"""Makes the development server's event pictures and their list.

The event screens show pictures from the content network, named
"<event code>_<part>.png" (part "list" for a card of the event centre,
"banner" for its carousel, "hud" for the main screen's banner, "page" for an
event page's header). For every event of the sample event_base table this
writes one picture of each part, a band of the event's own colour with its
code written large, for each language of the sample string table:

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
from make_placeholder_icons import FONT, png, read_table, write_whole  # noqa: E402

TIME = 1  # the stamp of the sample set
PARTS = {"list": (120, 120), "banner": (532, 196), "hud": (196, 92), "page": (540, 200)}
LANGS = ("ENG", "KOR")


def colour_of(code):
    # A steady colour per code, bright enough for white glyphs on it.
    h = (code * 2654435761) & 0xFFFFFF
    return (60 + (h & 0x7F), 60 + ((h >> 8) & 0x7F), 90 + ((h >> 16) & 0x7F))


def picture(code, width, height):
    base = colour_of(code)
    pixels = []
    for y in range(height):
        shade = 70 + 30 * y // max(1, height - 1)
        row = tuple(min(255, c * shade // 100) for c in base)
        pixels.extend([row] * width)
    text = str(code)
    scale = max(2, min(height // 8, width // (len(text) * 4 + 2)))
    x0 = (width - len(text) * 4 * scale + scale) // 2
    y0 = (height - 5 * scale) // 2
    for i, ch in enumerate(text):
        glyph = FONT.get(ch, FONT["-"])
        for gy in range(5):
            for gx in range(3):
                if glyph[gy * 3 + gx] != "1":
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        pixels[(y0 + gy * scale + sy) * width + x0 + (i * 4 + gx) * scale + sx] = (255, 255, 255)
    return png(width, height, pixels)


def make(assets):
    codes = sorted({int(key) for key in read_table(assets, "event_base")})
    root = os.path.join(assets, "devserver", "banner", "event")
    images = []
    for lang in LANGS:
        data = []
        for code in codes:
            for part, (w, h) in PARTS.items():
                name = "%d_%s.png" % (code, part)
                bytes_ = picture(code, w, h)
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
