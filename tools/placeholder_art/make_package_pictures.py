#!/usr/bin/env python3
"""Makes the development server's package pictures and their list.

The package store shows pictures from the content network: a category's
icon and a package's banner, each named by the server's product list
(ICON, BANNER) plus ".png". For every such name of the sample list
(assets/devserver/web/api/user/account/store/bm/product/list/2.json), and
for every banner of the sample promotions (store/bm/promotion/info.json),
which the promotion popup shows the same way, this writes one picture, a
band of a colour of its own with the product's (or the category's, or the
promotion's) name written large, for each language:

  assets/devserver/banner/package/<lang>/<time>/<name>.png
  assets/devserver/banner/package/package_images.json
      the list: per language its stamp ("time", a folder of the address)
      and each file with its CRC-32.

Run from anywhere; it rewrites the files whole:

  python3 tools/placeholder_art/make_package_pictures.py [--assets DIR]

Only the standard library is used.
"""
import argparse
import json
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_event_pictures import LANGS, TIME, picture  # noqa: E402
from make_placeholder_icons import write_whole  # noqa: E402

ICON = (56, 56)
BANNER = (500, 160)


def names(assets):
    path = os.path.join(assets, "devserver", "web", "api", "user", "account", "store", "bm", "product", "list", "2.json")
    with open(path, encoding="utf-8") as f:
        products = json.load(f)["product_list"]
    wanted = {}
    for category in products.get("category_list", []):
        if category.get("ICON"):
            wanted[category["ICON"]] = (ICON, category.get("NAME", ""))
    for product in products.get("show_list", []):
        if product.get("BANNER"):
            wanted[product["BANNER"]] = (BANNER, product.get("NAME", ""))
    path = os.path.join(assets, "devserver", "web", "api", "user", "account", "store", "bm", "promotion", "info.json")
    with open(path, encoding="utf-8") as f:
        promotions = json.load(f)["promotion"]
    for promotion in promotions:
        if promotion.get("BANNER"):
            # A promotion names itself by its key: "bank_deposit" reads "bank deposit".
            wanted[promotion["BANNER"]] = (BANNER, promotion.get("KEY", "").replace("_", " "))
    return wanted


def make(assets):
    root = os.path.join(assets, "devserver", "banner", "package")
    wanted = names(assets)
    images = []
    for lang in LANGS:
        data = []
        for i, (name, ((w, h), label)) in enumerate(sorted(wanted.items())):
            file = name + ".png"
            digits = "".join(c for c in name if c.isdigit()) or str(i + 1)
            # The colour by the name's number, the product's own name on it.
            bytes_ = picture(int(digits), w, h, label or "package")
            write_whole(os.path.join(root, lang, str(TIME), file), bytes_)
            data.append({"file": file, "crc": zlib.crc32(bytes_) & 0xFFFFFFFF})
        images.append({"lang": lang, "time": TIME, "data": data})
    text = json.dumps({"images": images}, indent=1) + "\n"
    write_whole(os.path.join(root, "package_images.json"), text.encode("utf-8"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    make(os.path.abspath(parser.parse_args().assets))


if __name__ == "__main__":
    main()
