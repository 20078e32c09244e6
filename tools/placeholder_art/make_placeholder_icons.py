#!/usr/bin/env python3
"""Makes the placeholder icon atlases of the sample assets.

Every item, resource, module, ship and commander portrait the sample tables
name, and every command ring button's icon, gets a sprite of its own: a cell
of one flat colour per kind with a short label a player reads (the row's
English name, else the sprite's name without the words every icon shares),
so that icons on screen tell things apart and no cell reads as a file name. For each icon family it
writes

  assets/resources/ui_atlas_icon_<family>/icon_<family>_0.json
      the atlas as a template (an AtlasComponent with the atlas's name, its
      sprite entries "name x y width height" and its page), which the sprite cache
      indexes, from the built-in resources or from the patch bundle of the
      same folder;
  assets/resources/ui_atlas_pages/icon_<family>_0.png
      the atlas's page: the cells the entries point at.

Run from anywhere; it rewrites the files whole, so running it again after a
table changed is all it takes:

  python3 tools/placeholder_art/make_placeholder_icons.py [--assets DIR]

Only the standard library is used (PNG is written with zlib).
"""
import argparse
import json
import glob
import math
import os
import re
import struct
import sys
import zlib

CELL = 64          # a cell's side in pixels
COLUMNS = 8        # cells a row of the page
SCALE = 2          # glyph pixels per font pixel

# The sprite names the client asks for: the item icons by item id (a
# resource is the item of its counter), the module icons by
# "icon_module_<key>", the ship icons by unit id.
KINDS = {
    "item": (52, 101, 164),
    "resource": (78, 154, 6),
    "module": (206, 92, 0),
    "ship": (117, 80, 123),
    "hud": (32, 122, 138),
    "commander": (150, 112, 60),
    "lobby": (164, 0, 0),
    "captain": (92, 53, 102),
    "skill": (196, 160, 0),
    "flag": (46, 52, 54),
    "guildmark": (143, 89, 2),
    "mission": (78, 110, 150),
    "fieldobject": (85, 87, 83),
}

# The icon families that the sprite cache indexes beside the four above,
# each made of the pictures its tables' rows name (their ICON or IMAGE,
# with the prefix the icon setter puts before it), the names the code
# builds whole ("Img_commandertier_" and a grade), and the grades' and
# kinds' numbered names.
GRADES = range(1, 10)
TABLE_FAMILIES = {
    "captain": {
        "tables": {"hero_list": ("ICON", "icon_captain_"), "skill_job_list": ("ICON", ""),
                   "wrecked_ship_reward": ("IMAGE", "icon_captain_")},
        "code": re.compile(r'"((?:icon_captain_|Img_commander(?:bg|tier)_|img_commandersystem_|img_captain_grade_)'
                           r'[A-Za-z0-9_]+)"'),
        "names": (["icon_captain_empty", "icon_commander_normal", "icon_commander_depart",
                   "icon_commander_dispose_module"] +
                  ["Img_commanderbg_%d" % g for g in GRADES] + ["Img_commandertier_%02d" % g for g in GRADES] +
                  ["Img_commandertier_big%02d" % g for g in GRADES] +
                  ["img_commandersystem_%02d" % g for g in GRADES] + ["img_captain_grade_%02d" % g for g in GRADES]),
    },
    "captain_big": {
        "tables": {"hero_list": ("ICON", "icon_captain_")},
        "code": None,
        "names": ["icon_captain_empty"],
    },
    "skill": {
        "tables": {"skill_*": ("ICON", ""), "ability_*": ("ICON", "")},
        "code": re.compile(r'"((?:skill_(?:base|target)_|bg_skill_|icon_commander_skill_menu_)[A-Za-z0-9_]+)"'),
        "names": (["bg_skill_" + w for w in ("resource", "development", "defensive", "battleship", "production",
                                             "nocturn")] +
                  ["icon_commander_skill_menu_%02d" % n for n in (1, 2, 3)]),
        # An ability's icon and its target badge, by the value names of the
        # ability's key and target.
        "enums": {"Key": "skill_base_", "Target": "skill_target_"},
    },
    "flag": {"tables": {"country": ("CODE", "")}, "code": None, "names": [], "answers": ("nation",)},
    "guildmark": {"tables": {"store_emblem": ("IMAGE", "")}, "code": None, "names": []},
    "mission": {"tables": {"mission_*": ("ICON", ""), "chapter_*": ("ICON", "")}, "code": None, "names": []},
    "fieldobject": {"tables": {"guild_building": ("IMAGE", ""), "enemy_group": ("ICON", ""),
                               "enemy_group ": ("IMAGE", "")},
                    "code": None, "names": []},
}
# The words the families' names share, which a label leaves out.
FAMILY_NOISE = re.compile(r"^(?:icon_captain_|icon_commander_|Img_commander|img_commander|img_captain_|skill_|"
                          r"bg_skill_|store_|country_|hero_|icon_)", re.IGNORECASE)


ABILITY_ENUMS = "core/util/game/game_enums.h"


def ability_enum_names(assets, enum):
    """The value names of an ability enumeration (Key or Target), as the
    code spells them."""
    path = os.path.join(source_root(assets), ABILITY_ENUMS)
    with open(path, encoding="utf-8", errors="replace") as f:
        code = f.read()
    found = re.findall(r"Ability::%s::\w+, \"(\w+)\"" % enum, code)
    if not found:
        body = re.search(r"enum class %s : int32_t \{(.*?)\};" % enum, code, re.S)
        found = re.findall(r"^\s*(\w+) = -?\d+,", body.group(1), re.M) if body else []
    return found


def json_strings(paths, accept):
    """The strings of the JSON files' objects that `accept(key, text)` takes,
    in file order (a taken string's value is not looked into further)."""
    found = []

    def scan(value):
        if isinstance(value, dict):
            for key, inner in value.items():
                if isinstance(inner, str) and accept(key, inner):
                    found.append(inner)
                else:
                    scan(inner)
        elif isinstance(value, list):
            for inner in value:
                scan(inner)

    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                scan(json.load(f))
        except (OSError, ValueError):
            continue
    return found


def answer_files(assets):
    """The development server's answers, in name order."""
    return sorted(glob.glob(os.path.join(assets, "devserver", "web", "**", "*.json"), recursive=True))


def table_files(assets):
    """The data tables, in name order."""
    return sorted(glob.glob(os.path.join(assets, "tables", "*.txt")))


def answer_texts(assets, keys):
    """The texts the development server's answers give under those keys."""
    return sorted(set(json_strings(answer_files(assets), lambda key, text: key in keys and SPRITE_TEXT.match(text))))


def table_family_names(assets, family):
    """(sprite name, label) of a family made from its tables, its code's
    names and its numbered names, in a stable order."""
    spec = TABLE_FAMILIES[family]
    names = list(spec["names"])
    for pattern, (column, prefix) in spec["tables"].items():
        for path in sorted(glob.glob(os.path.join(assets, "tables", pattern.strip() + ".txt"))):
            _, rows = read_rows(assets, os.path.splitext(os.path.basename(path))[0])
            for row in rows:
                value = row.get(column) if isinstance(row, dict) else None
                if isinstance(value, str) and value and value != "none":
                    names.append(prefix + value)
    if spec["code"] is not None:
        for path in code_sources(assets):
            with open(path, encoding="utf-8", errors="replace") as f:
                names.extend(n for n in spec["code"].findall(f.read()) if not n.endswith("_"))
    for enum, prefix in spec.get("enums", {}).items():
        names.extend(prefix + value for value in ability_enum_names(assets, enum))
    if spec.get("answers"):
        names.extend(answer_texts(assets, spec["answers"]))
    result = []
    for name in sorted(set(names), key=names.index):
        label = FAMILY_NOISE.sub("", name)
        result.append((name, readable(label) if label else readable(name)))
    return result

# The frames' own atlas, "_base_0": every picture a frame's sprite shows that
# names no atlas of its own (the frame list gives such a sprite this atlas,
# the first of its list). It holds the names the frames' templates give their
# sprites, the names the code sets on them (literals, and the names it builds
# from a literal and a grade, a resource or a slot), and the icon names that
# the tables and the development server's answers hand the frames. The HUD's
# and the rings' names are here too, for their sprites that name no atlas.
BASE_ATLAS = "_base_0"
CODE_BASE_NAME = re.compile(r'"((?:icon|img|Img|bg|Bg|btn|mail|bar|personal|notice|sector|skin|skill)_[A-Za-z0-9_]*'
                            r'(?:(?:\{0(?::00)?\}|%02d|%d)[A-Za-z0-9_]*)?)"(\s*\+\s*(?:TwoDigits|std::to_string))?')
# A name the code completes: what fills its gap. A gap at the end ("..._")
# or a "{0}" takes a grade (1 to 12, as written and in two digits) unless the
# name's start gives its own words; a start listed with no words is a whole
# family of another atlas (portraits, captains), left to it.
RESOURCE_WORDS = ["mineral", "metal", "gas", "silver", "titanium", "moon_stone", "victory_token", "noble_coin",
                  "contribution_point", "gold", "wrecked_ship", "credit", "energy", "token", "contribution"]
GAP_WORDS = {
    "icon_resource_": RESOURCE_WORDS,
    "icon_equipment_": ["weapon", "head", "top", "pants", "shoes", "accessories"],
    "icon_lobbymenu_": ["check", "welcome", "daily", "attendance_01", "frirends", "onlinereward", "commandermission",
                        "comebackattendance", "comebackmission"],
    "icon_": [], "icon_captain_": [], "icon_commander_": [],
    # A ship type's icon: the unit kind and its size's value name.
    "icon_ship_type_": ["%d_%s" % (kind, size) for kind in range(1, 5) for size in ("small", "medium", "large")],
}
GRADE_WORDS = [str(g) for g in range(0, 13)] + ["%02d" % g for g in range(0, 13)]
# The columns of the tables, and the keys of the answers, whose texts name a
# picture a frame shows.
BASE_COLUMN = re.compile(r"(ICON|IMAGE|BANNER|SPRITE|_RES$|^IMG$|^icon|^image|^banner|Icon$|Image$|Banner$)")
# A number the code names a sprite by: an item's or a ship's picture set
# straight, an empty slot's picture.
CODE_NUMBER_NAME = re.compile(r'(?:spriteName|Icon|Sprite)\w*\s*=\s*"(\d+)"')
SPRITE_TEXT = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
# The frames and backgrounds whose cells carry no label: what lies on them
# (a button's text, an icon on its tier frame) says what they are.
UNLABELLED = re.compile(r"^(?:btn_|bg_|Bg_|img_popbg|bar_|frame_|line_|Img_starbg)", re.IGNORECASE)
# The colours of the base atlas's sub-families, by the name's first words.
BASE_COLOURS = [
    (re.compile(r"^Bg_icon(?:tier|light)_(\d+)"), None),  # by grade
    (re.compile(r"^icon_resource_"), (78, 154, 6)),
    (re.compile(r"^icon_equipment_"), (92, 53, 102)),
    (re.compile(r"^mail_"), (32, 74, 135)),
    (re.compile(r"^(?:Img_commander|img_commander|img_captain|icon_captain)"), (150, 112, 60)),
    (re.compile(r"^btn_"), (85, 98, 110)),
    (re.compile(r"^(?:bg_|Bg_|img_popbg|bar_)"), (60, 66, 72)),
    (re.compile(r"^icon_rank"), (196, 160, 0)),
    (re.compile(r"^icon_(?:hud|state|moduleState|lobbymenu)"), (32, 122, 138)),
    (re.compile(r"^(?:icon_fleet|icon_work)"), (52, 101, 164)),
]
# The grade colours of the tier frames, from grey up to red.
TIER_COLOURS = [(110, 110, 110), (120, 120, 120), (78, 154, 6), (52, 101, 164), (117, 80, 123), (206, 92, 0),
                (164, 0, 0), (196, 160, 0)]


def base_colour(name):
    for pattern, colour in BASE_COLOURS:
        match = pattern.match(name)
        if match and colour is None:
            return TIER_COLOURS[min(int(match.group(1)), len(TIER_COLOURS) - 1)]
        if match:
            return colour
    # Any other family: a colour of its own from its first two words.
    family = "_".join(name.split("_")[:2])
    h = zlib.crc32(family.encode())
    return (60 + h % 120, 60 + (h >> 8) % 120, 60 + (h >> 16) % 120)


def completed_names(literal, followed=False):
    """The names the code makes of a literal: itself, or with its gap filled
    (a gap at its end, a "{0}" or "%d" in it, or a number it is followed by)."""
    literal = literal.replace("%02d", "{0:00}").replace("%d", "{0}")
    if followed:
        words = GAP_WORDS.get(literal)
        return [literal] + [literal + w for w in (GRADE_WORDS if words is None else words)]
    if "{" in literal:
        start, _, rest = literal.partition("{")
        two = rest.startswith("0:00}")
        end = rest.split("}", 1)[1]
        words = GAP_WORDS.get(start)
        if words is None:
            words = ["%02d" % g for g in range(0, 13)] if two else [str(g) for g in range(0, 13)]
        return [start + w + end for w in words]
    if literal.endswith("_"):
        words = GAP_WORDS.get(literal)
        return [literal + w for w in (GRADE_WORDS if words is None else words)]
    return [literal]


def template_sprite_names(assets):
    """The names the frames' templates (and the megaphones' notice templates)
    give their sprites that name no atlas."""
    names = []
    paths = glob.glob(os.path.join(assets, "resources", "ui_frame", "*.json"))
    paths += glob.glob(os.path.join(assets, "resources", "ui_megaphone", "*.json"))
    for path in sorted(paths):
        with open(path, encoding="utf-8") as f:
            try:
                stack = [json.load(f)]
            except ValueError:
                continue
        while stack:
            node = stack.pop()
            for component in node.get("components", []):
                fields = component.get("fields", {})
                name = fields.get("spriteName", "")
                if component.get("type") == "Widgets.Sprite" and name and "atlas" not in fields:
                    names.append(name)
            stack.extend(reversed(node.get("children", [])))
    return names


def data_sprite_names(assets):
    """The picture names of the tables' icon columns and the answers' icon keys."""
    return json_strings(table_files(assets) + answer_files(assets),
                        lambda key, text: (BASE_COLUMN.search(key) and SPRITE_TEXT.match(text) and
                                           not text.isdigit() and text != "none"))


def base_names(assets, families_so_far):
    """(sprite name, colour, label) of the frames' own atlas."""
    labels = {}
    others = []
    for entries in families_so_far.values():
        for name, _, label in entries:
            labels.setdefault(name, label)
            others.append(name)
    names = template_sprite_names(assets)
    for path in code_sources(assets, headers=True):
        with open(path, encoding="utf-8", errors="replace") as f:
            code = f.read()
            for literal, followed in CODE_BASE_NAME.findall(code):
                names.extend(completed_names(literal, bool(followed)))
            names.extend(CODE_NUMBER_NAME.findall(code))
    names.extend(data_sprite_names(assets))
    names.extend(hud_icon_names(assets))
    # The code sets some icons straight on a frame's sprite, without the
    # sprite cache (a flag, a captain's portrait, an item by its id): every
    # icon family's names are here too, with their own labels.
    names.extend(others)
    # The digit sprites of a number drawn in pictures (a VIP grade), each
    # named by its digit.
    names.extend(str(n) for n in range(0, 13))
    # A number names an item (or a resource's item) by its id: its label is
    # the item's name, as on the item's own icon.
    items = named_rows(assets, "item_base")
    items.update({str(item): name.replace("_", " ") for name, item in RESOURCE_ITEMS})
    result, seen = [], set()
    for name in names:
        if name in seen:
            continue
        seen.add(name)
        if name in labels:
            label = labels[name]
        elif name.isdigit():
            label = items.get(name, "item" if len(name) > 2 else name)
        elif CODE_LOBBY_ICON.match('"%s"' % name):
            label = readable(ring_icon_label(name))
        else:
            label = "" if UNLABELLED.match(name) else readable(name)
        result.append((name, base_colour(name), label))
    return sorted(result)


# The HUD's own pictures (its banners' and buttons' icons) are one atlas,
# "base_icon_0", which the HUD's templates name: the names its templates
# give their icons, and the icon names the tables and the development
# server's answers hand the HUD's banners (a product's or a fund's icon).
HUD_TEMPLATES = re.compile(r"(UiMainFrame|UiLobby|UiProfile|UiSupplyShipBannerFrame|UiStationBuffFrame|UiFieldMain|"
                           r"UiToFieldShortcut|UiToLobbyShortcut)")
HUD_ICON_KEYS = {"ICON", "ICON_MENU", "icon"}
CODE_HUD_ICON = re.compile(r'"(icon_(?:hud|state|moduleState)_[A-Za-z0-9_]+)"')
# A module's state icon is mostly given by its content name alone
# ("moduleState_captain"), which the icon turns into "icon_" + the name; a
# shortcut badge draws its icon over the plain "btn_moduleState_<n>".
CODE_STATE_CONTENT = re.compile(r'"((?:moduleState|modulestate)_[A-Za-z0-9_]+)"')
CODE_STATE_BUTTON = re.compile(r'"(btn_moduleState_[A-Za-z0-9_]+)"')

# The command rings' button icons (a module's ring in the home base, a map
# object's ring on the galaxy map) are one atlas, "lobby_0", which the rings'
# icon sprites name in their templates: every icon name of the two rings'
# button tables, and any other "icon_lobby_..." name the code gives.
CODE_LOBBY_ICON = re.compile(r'"(icon_lobby_(?:module|nonmodule)_[A-Za-z0-9_]+)"')
RING_TABLES = ("field/command/ui_field_object_command.cpp", "lobby/module/ui_lobby_module_command_button.cpp")
RING_ICON = re.compile(r'"([a-z0-9_]*icon[a-z0-9_]*)"')

# The commander portraits: a portrait names its picture by the commander
# row's image, an empty slot or a character without a row by
# "icon_commander_<character>".
COMMANDER_IMAGE_KEYS = ("PROFILE_IMAGE",)
COMMANDER_EMPTY = "icon_commander_empty"
# The answers' fields that name a portrait: a commander's character, or an
# account's profile picture when it is no address.
COMMANDER_PROFILE_KEYS = {"character", "profile_image"}

ITEM_DEFAULT = "default"

# The items the resource counters show (a resource has no table of its own).
RESOURCE_ITEMS = [
    ("mineral", 110100), ("metal", 110200), ("gas", 110300), ("silver", 110400),
    ("gold", 110500), ("titanium", 110600), ("moon_stone", 110700),
    ("contribution", 110800), ("token", 110900),
]
# The resources of the four mine modules, in their number's order.
MINE_RESOURCES = ["mineral", "metal", "gas", "silver"]

# A 3x5 font: each glyph five rows of three bits, the top row first.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001001001001", "8": "111101111101111",
    "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111",
    "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101",
    "L": "100100100100111", "M": "101111111101101", "N": "110101101101101",
    "O": "010101101101010", "P": "110101110100100", "Q": "010101101110011",
    "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101",
    "X": "101101010101101", "Y": "101101010010010", "Z": "111001010100111",
    "_": "000000000000111", "-": "000000111000000",
}


def read_rows(assets, name):
    path = os.path.join(assets, "tables", name + ".txt")
    try:
        with open(path, encoding="utf-8") as f:
            rows = json.load(f)
    except (OSError, ValueError) as error:
        sys.exit("make_placeholder_icons: cannot read %s: %s" % (path, error))
    if not isinstance(rows, list):
        sys.exit("make_placeholder_icons: %s is no list of rows" % path)
    return path, rows


def read_table(assets, name):
    path, rows = read_rows(assets, name)
    keys = []
    for row in rows:
        key = row.get("KEY") if isinstance(row, dict) else None
        if key is None or str(key) == "":
            print("make_placeholder_icons: %s: a row without a KEY is skipped" % path, file=sys.stderr)
            continue
        keys.append(str(key))
    return keys


def english_names(assets):
    """{text id: English text} of the string table."""
    _, rows = read_rows(assets, "string")
    return {str(row.get("KEY")): row.get("ENG", "") for row in rows if isinstance(row, dict)}


def named_rows(assets, table):
    """{key: English name} of a table's rows that name themselves (_NAME)."""
    texts = english_names(assets)
    _, rows = read_rows(assets, table)
    names = {}
    for row in rows:
        if isinstance(row, dict) and row.get("KEY") is not None:
            text = texts.get(str(row.get("_NAME", "")), "")
            if text:
                names[str(row["KEY"])] = text
    return names


# The words every icon's name shares, which tell a player nothing.
NAME_NOISE = re.compile(r"^(?:btn_|icon_|img_|bg_|mail_banner_|mail_)+|^(?:hud|lobbymenu|moduleState|modulestate|eventBanner|fund|equipment)_",
                        re.IGNORECASE)


def readable(name):
    """A short label read off a sprite's name: the shared words dropped,
    words apart, never the name itself."""
    label = name
    for _ in range(3):
        label = NAME_NOISE.sub("", label)
    label = re.sub(r"(?<=[a-z])(?=[A-Z])", " ", label).replace("_", " ").strip()
    return label or name


def families(assets):
    """{family: [(sprite name, kind, label)]}, each list in a stable order."""
    item_names = named_rows(assets, "item_base")
    items = [(key, "item", item_names.get(key, "item " + key)) for key in read_table(assets, "item_base")]
    items += [(str(item), "resource", name) for name, item in RESOURCE_ITEMS]
    # An item whose id, rounded down twice, names no cell shows the icon
    # "default": a plain item picture, so it never draws its name.
    items.append((ITEM_DEFAULT, "item", "item"))
    module_names = named_rows(assets, "module_base")
    modules = []
    for key in read_table(assets, "module_base"):
        modules.append(("icon_module_" + key, "module", module_names.get(key, readable(key))))
        base, _, number = key.rpartition("_")
        if base and number.isdigit():
            # The module's kind alone, as the kind-wide icons name it.
            modules.append(("icon_module_" + base, "module", readable(base)))
            if base == "mine" and 1 <= int(number) <= len(MINE_RESOURCES):
                resource = MINE_RESOURCES[int(number) - 1]
                modules.append(("icon_module_mine_" + resource, "module", "mine " + resource))
    ship_names = named_rows(assets, "unit_ship")
    ships = [(key, "ship", ship_names.get(key, "ship " + key)) for key in read_table(assets, "unit_ship")]
    hud = [(name, "hud", readable(name)) for name in hud_icon_names(assets)]
    commanders = [(name, "commander", label) for name, label in commander_icon_names(assets)]
    lobby = [(name, "lobby", readable(ring_icon_label(name))) for name in lobby_icon_names(assets)]
    result = {}
    others = [(family, [(name, family.split("_")[0], label) for name, label in table_family_names(assets, family)])
              for family in TABLE_FAMILIES]
    for family, entries in [("item", items), ("module", modules), ("ship", ships), ("base_icon", hud),
                            ("commander", commanders), ("lobby", lobby)] + others:
        seen, unique = set(), []
        for entry in entries:
            if entry[0] not in seen:
                seen.add(entry[0])
                unique.append(entry)
        result[family] = unique
    result["_base"] = base_names(assets, result)
    return result


def hud_template_sprites(assets):
    """(template path, sprite fields) of every icon sprite of the HUD's
    templates: a sprite named "icon_..." that names no atlas, or one that
    names the HUD's own."""
    found = []
    for path in sorted(glob.glob(os.path.join(assets, "resources", "ui_frame", "*.json"))):
        if not HUD_TEMPLATES.match(os.path.basename(path)):
            continue
        with open(path, encoding="utf-8") as f:
            template = json.load(f)
        stack = [template]
        while stack:
            node = stack.pop()
            for component in node.get("components", []):
                fields = component.get("fields", {})
                name = fields.get("spriteName", "")
                if (component.get("type") == "Widgets.Sprite" and name.startswith("icon_") and
                        fields.get("atlas", HUD_ATLAS) == HUD_ATLAS):
                    found.append((path, name))
            stack.extend(node.get("children", []))
    return found


def hud_icon_names(assets):
    names = {name for _, name in hud_template_sprites(assets)}

    # The HUD's state and task icons that the code sets by name (a module's
    # task row, a field object's timer row).
    for path in code_sources(assets):
        with open(path, encoding="utf-8", errors="replace") as f:
            code = f.read()
            names.update(CODE_HUD_ICON.findall(code))
            names.update("icon_" + name for name in CODE_STATE_CONTENT.findall(code))
            names.update(CODE_STATE_BUTTON.findall(code))

    names.update(json_strings(table_files(assets) + answer_files(assets),
                              lambda key, text: key in HUD_ICON_KEYS and text.startswith("icon_")))
    return sorted(names)


def source_root(assets):
    return os.path.join(os.path.dirname(os.path.abspath(assets)), "src")


def code_sources(assets, headers=False):
    found = glob.glob(os.path.join(source_root(assets), "**", "*.cpp"), recursive=True)
    if headers:
        found += glob.glob(os.path.join(source_root(assets), "**", "*.h"), recursive=True)
    return sorted(found)


def ring_icon_label(name):
    """A ring icon's label: its name without the words every icon shares."""
    label = re.sub(r"^icon_lobby_(?:non)?module_", "", name)
    label = re.sub(r"(^icon_|_icon(?=_|$)|^field_|^planet_building_)", "", label)
    return label


def lobby_icon_names(assets):
    names = set()
    for path in code_sources(assets):
        with open(path, encoding="utf-8", errors="replace") as f:
            names.update(CODE_LOBBY_ICON.findall(f.read()))
    for table in RING_TABLES:
        path = os.path.join(source_root(assets), table)
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                names.update(RING_ICON.findall(f.read()))
        except OSError as error:
            sys.exit("make_placeholder_icons: cannot read %s: %s" % (path, error))
    return sorted(names)


def commander_icon_names(assets):
    """(sprite name, label) of every commander portrait: each commander
    row's portrait image, the empty slot, and the characters and profile
    pictures without a row that the development server's answers name (the
    account's own, a mail sender's, a neighbour's)."""
    _, rows = read_rows(assets, "commander_list")
    names, keys = [], set()
    for row in rows:
        if not isinstance(row, dict):
            continue
        keys.add(str(row.get("KEY", "")))
        for column in COMMANDER_IMAGE_KEYS:
            image = row.get(column)
            if isinstance(image, str) and image:
                names.append((image, image.replace("commander_list_", "cmd ")))
    names.append((COMMANDER_EMPTY, "cmd empty"))
    characters = set(json_strings(answer_files(assets),
                                  lambda key, text: key in COMMANDER_PROFILE_KEYS and text and "/" not in text))
    for character in sorted(characters - keys):
        names.append(("icon_commander_" + character, "cmd " + character))
    return names


def lines_of(label, scale=SCALE):
    """The label's words in lines of whole words; None when a word or the
    lines do not fit the cell at that scale."""
    width, rows = CELL // (4 * scale), CELL // (6 * scale) - 1
    words = [w for w in re.split(r"[\s_]+", label.upper()) if w]
    lines, current = [], ""
    for word in words:
        if len(word) > width:
            return None
        candidate = word if not current else current + " " + word
        if len(candidate) <= width:
            current = candidate
        else:
            lines.append(current)
            current = word
    if current:
        lines.append(current)
    return lines if len(lines) <= rows else None


# A mail category's banner is the strip across the top of its tile, behind
# the category's icon: a cell as wide as an icon and a quarter as tall, with
# no caption, so that a tile shows one picture with one name, not two.
STRIP_NAME = re.compile(r"^mail_banner_")


def cell_height(name):
    return CELL // 4 if STRIP_NAME.match(name) else CELL


def draw_cell(pixels, width, left, top, colour, label, height=CELL):
    dark = tuple(c * 6 // 10 for c in colour)
    for y in range(top, top + height):
        for x in range(left, left + CELL):
            edge = x in (left, left + CELL - 1) or y in (top, top + height - 1)
            pixels[y * width + x] = dark if edge else colour
    if not label or height != CELL:
        return
    # Large letters where the words fit, small ones where they do not; a
    # label too long for either keeps its first words.
    scale, lines = SCALE, lines_of(label)
    if lines is None:
        scale, lines = 1, lines_of(label, 1)
    if lines is None:
        words = label.split()
        while words and lines is None:
            words.pop()
            lines = lines_of(" ".join(words), 1)
        lines = lines or [label.upper()[: CELL // 4]]
    advance, line = 4 * scale, 6 * scale
    y0 = top + (CELL - len(lines) * line + scale) // 2
    for row, text in enumerate(lines):
        x0 = left + (CELL - len(text) * advance + scale) // 2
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
                            px = x0 + i * advance + gx * scale + sx
                            py = y0 + row * line + gy * scale + sy
                            pixels[py * width + px] = (255, 255, 255)


def png(width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for r, g, b in pixels[y * width:(y + 1) * width]:
            raw += bytes((r, g, b))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_whole(path, data):
    # Written beside and renamed, so a reader never sees half a file.
    os.makedirs(os.path.dirname(path), exist_ok=True)
    part = path + ".part"
    with open(part, "wb") as f:
        f.write(data)
    os.replace(part, path)


HUD_ATLAS = "base_icon_0"
# The atlases that templates name themselves (the frame list loads them),
# not icon families of the sprite cache.
PRESET_ATLASES = {"base_icon": HUD_ATLAS, "lobby": "lobby_0", "_base": BASE_ATLAS}


def atlas_name(family):
    return PRESET_ATLASES.get(family, "icon_%s_0" % family)


def folder_name(family):
    return "ui_atlas_" + family.strip("_") if family in PRESET_ATLASES else "ui_atlas_icon_" + family


def make(assets):
    for family, entries in families(assets).items():
        atlas = atlas_name(family)
        # A page stays about square, so that a large family keeps within the
        # sides a picture may have.
        columns = COLUMNS if len(entries) <= 256 else math.isqrt(len(entries) - 1) + 1
        rows = max(1, (len(entries) + columns - 1) // columns)
        width, height = CELL * min(columns, max(1, len(entries))), CELL * rows
        pixels = [(0, 0, 0)] * (width * height)
        sprites = []
        for index, (name, kind, label) in enumerate(entries):
            left, top = CELL * (index % columns), CELL * (index // columns)
            height = cell_height(name)
            draw_cell(pixels, width, left, top, KINDS[kind] if isinstance(kind, str) else kind, label, height)
            sprites.append("%s %d %d %d %d" % (name, left, top, CELL, height))
        template = {
            "name": atlas,
            "components": [{
                "type": "Widgets.AtlasComponent",
                "fields": {"name": atlas, "sprites": {"strings": sprites},
                           "page": "ui_atlas_pages/" + atlas + ".png"},
            }],
        }
        folder = os.path.join(assets, "resources", folder_name(family))
        write_whole(os.path.join(folder, atlas + ".json"), (json.dumps(template, indent=1) + "\n").encode())
        write_whole(os.path.join(assets, "resources", "ui_atlas_pages", atlas + ".png"), png(width, height, pixels))
        print("make_placeholder_icons: %s: %d sprites" % (atlas, len(entries)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(here, "..", "..", "assets")),
                        help="the assets folder (default: the repository's)")
    make(parser.parse_args().assets)


if __name__ == "__main__":
    main()
