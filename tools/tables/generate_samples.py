#!/usr/bin/env python3
"""Writes the sample rows of every catalogue table that assets/tables has no
hand-made file for, so a start loads all 258 tables without an error line.

The columns come from the declarations themselves (zov-table-schema, built
from tools/tables/table_schema.cpp), so a new column or table is picked up by
running this again:

    cmake --build --preset dev --target zov-table-schema
    python3 tools/tables/generate_samples.py build/dev/tools/tables/zov-table-schema

Every value has the column's type (the loader converts nothing), keys are
unique, and columns that the client reads as a key of another table point at
a row that exists (an item of item_base, the reward group of
item_group_reward, a text of string, a level row of the module's table, ...).
The hand-made files (HAND_MADE) are never touched.
"""
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLES = os.path.join(ROOT, "assets", "tables")

# The files written by hand; their rows are what many tests read. The sound
# tables come from tools/sound/make_sample_sounds.py with the clips they name.
HAND_MADE = {
    "ability_base", "ad_ui", "chapter_base", "chapter_mission", "color_hex", "commander_exp",
    "enemy_group", "enemy_list", "error_code", "event_config", "event_string", "game_config",
    "guild_attendance", "guild_building", "guild_permission", "guild_quest", "help_list", "hero_base", "hero_exp", "hero_list", "hero_status", "item_base",
    "item_group", "item_group_reward", "item_option_rate", "mail_base", "mail_normal", "map_base",
    "module_base", "module_commandcenter", "module_mine_1", "module_mine_3", "module_radar",
    "module_shipfactory_1", "module_shipmanagement", "module_storage", "platform", "popup_sort",
    "prohibit_word", "server_list", "shortcut_acquire", "shortcut_base", "skill_hero",
    "skill_guild", "skill_hero_skill_need_num", "skill_hero_trigger", "skill_trigger_log", "sound_base", "sound_group",
    "sound_voice", "store_guild", "string", "string_help",
    "store_bank", "string_push", "string_quiz", "string_tool", "trigger_base", "unit_ship",
    # Sample rows the store screens' running client reads (the broadcast
    # steps, the resource store's goods, the VIP store's limits and event 23).
    "broad_list", "event_base", "store_resource", "store_vip_limit",
    # The "daily" row the daily share's shortcut node offers.
    "event_sns_share",
    # The main missions the development server's account holds, each with
    # a mission code and a description text, so the missions page names them.
    "mission_main",
    # Sample rows that the screens, the scripted runs and the development
    # server's answers read beyond one generated row: the event, mission,
    # store and skin pages' entries, the tutorial's and guides' steps, the
    # roaming ships' paths, the opened features.
    "action_sub", "action_trigger", "commander_list", "council_hall", "country", "event_collect_level",
    "event_collect_mission", "event_get_point", "event_guide", "event_guide_contents", "event_mission_group",
    "event_mission_stage", "event_new_sector", "event_online_reward", "event_personal", "event_reward_point",
    "event_reward_ui", "event_sector_defense", "event_sns_link", "event_ui_rescueprisoner", "item_gacha",
    "item_timebox", "item_use", "map_area", "mission_daily", "mission_daily_reward", "mission_main_extra",
    "mission_voyagelog", "mission_voyagelog_reward", "object_focus", "planet_etc", "planet_trade",
    "roamer_list", "roamer_path", "roamer_string_group", "shortcut_group", "skill_commander",
    "skill_lab_preview", "skill_planet", "skin_ability", "skin_base", "skin_category", "skin_group",
    "skin_kind", "store_buff", "store_consume", "store_event_store", "store_inapp", "store_planet_war",
    "tutorial_scene", "tutorial_sub", "tutorial_trigger", "ui_open",
}

# Rows of the hand-made set that generated rows point at.
ITEM = 11010001          # item_base
REWARD_GROUP = 1         # item_group_reward
TEXT = 100001            # string
ABILITY = 1              # ability_base
TRIGGER = 1              # trigger_base
SHORTCUT = 1001          # shortcut_base
SHIP = 1101              # unit_ship

# Columns that hold a key of another table, by column name.
ITEM_COLUMNS = {
    "ITEM", "ITEM_KEY", "ITEM1", "ITEM_1", "NEED_ITEM", "RETURN_ITEM1", "REWARD_ITEM", "SWAP_ITEM",
    "RESULT_KEY", "CHECK_ITEM", "POINT_ITEM_CODE", "SALES_ITEM_CODE", "EVENT_ITEM_CODE", "SUMMON_ITEM",
    "COLLECT_ITEM", "RESULT", "COMBINE1", "COMBINE_1", "SLOT_1",
}
REWARD_COLUMNS = {
    "REWARD", "REWARD_GROUP", "GROUP_REWARD", "FREE_REWARD_GROUP", "RAID_REWARD_GROUP",
    "P_REWARD_GROUP1", "BONUS_GROUP_REWARD", "FREEBOX_REWARD", "PAIDBOX_REWARD", "TOUCH_REWARD_GROUP",
    "VIEW_REWARD_GROUP",
}
COUNT_COLUMNS = {"NUM", "NUM1", "ITEM_NUM", "RESULT_NUM", "ITEM_1_NUM", "COMBINE_1_NUM", "NEED_NUM",
                 "EVENT_ITEM_NUM", "POINT_ITEM_NUM", "REWARD_ITEM_COUNT", "COUNT", "VALUE"}
ABILITY_COLUMNS = {"ABILITY_KEY", "ABILITY_KEY1"}

MODULE_LEVELS = 4


def default_value(table, column, kind, index):
    """The value of a column in the index-th generated row of a table."""
    if kind == "text":
        if column.startswith("ABILITY") or column.startswith("NEED_MODULE"):
            return "none"
        if column in ("MODULE_LEVEL",):
            return "commandcenter_00"
        if column in ("TARGET_STRING", "RESULT", "RESULT_TARGET", "MEMO", "DESC", "PARAM") or column.startswith("PARAMETER"):
            return ""
        return "%s_%d" % (table, index + 1)
    if kind == "float":
        return 1.0
    if column.startswith("_"):
        return TEXT
    if column in ITEM_COLUMNS:
        return ITEM
    if column in REWARD_COLUMNS:
        return REWARD_GROUP
    if column in ABILITY_COLUMNS:
        return ABILITY
    if column == "TRIGGER_BASE":
        return TRIGGER
    if column == "SHORTCUT_BASE":
        return SHORTCUT
    if column in COUNT_COLUMNS:
        return 1
    return 0


def module_rows(table, columns):
    """Level rows 00 to 03 of a module's level table, each level needing the
    command centre's level of the same number."""
    stem = table[len("module_"):]
    rows = []
    for level in range(MODULE_LEVELS):
        row = {}
        for column, kind in columns:
            row[column] = default_value(table, column, kind, level)
        row["KEY"] = "%s_%02d" % (stem, level)
        if "TIME" in row:
            row["TIME"] = 60 * (level + 1)
        for r in ("RESOURCES1", "RESOURCES2"):
            if r in row:
                row[r] = 100 * (level + 1)
        if "NEED_MODULE1" in row:
            row["NEED_MODULE1"] = "commandcenter_%02d" % level
        for column in ("ITEM", "ITEM2"):
            if column in row:
                row[column] = 0
        for column in ("NUM", "NUM2"):
            if column in row:
                row[column] = 0
        if "INF" in row:
            row["INF"] = 5 * level
        if "EXP" in row:
            row["EXP"] = 2 * level
        rows.append(row)
    return rows


def int_key(table, index):
    return index + 1


def text_key(table, index):
    return "%s_%d" % (table, index + 1)


# Tables whose rows need more than the defaults: a function from the default
# rows to the rows written. Each says which reading of the client it serves.
def council_job(rows):
    # The 17 positions of the council, keys 1 to 17.
    return [dict(rows[0], KEY=k, KIND=1 if k == 1 else 2) for k in range(1, 18)]


def skill_vip_list(rows):
    # VIP grades 1 to 3, each with its own buff group (skill_vip.GROUP).
    return [dict(rows[0], KEY=g, NAME="VIP %d" % g, EXP=1000 * (g - 1), GROUP=g) for g in range(1, 4)]


def skill_vip(rows):
    return [dict(rows[0], KEY=g, GROUP=g, SORT=g, ACTIVE=1) for g in range(1, 4)]


def skill_job_list(rows):
    # Positions 1 and 2, each with the job skills of its group (skill_job.GROUP).
    return [dict(rows[0], KEY=p, GROUP=p, SORT=p) for p in (1, 2)]


def skill_job(rows):
    return [dict(rows[0], KEY=p, GROUP=p) for p in (1, 2)]


def item_captain_equip_info(rows):
    # Captain equipment of item_base's equipment row, in set 1 (item_captain_equip_set).
    return [dict(rows[0], KEY=21010001, SET_KEY=1, COMBINE_1=0, COMBINE_1_NUM=0, ITEM_1=0, ITEM_1_NUM=0)]


def item_commander_equip_info(rows):
    return [dict(rows[0], KEY=21010001, SET_KEY=1, COMBINE_1=0, COMBINE_1_NUM=0, ITEM_1=0, ITEM_1_NUM=0)]


def item_equip_set(rows):
    return [dict(rows[0], OPTION_1_NUM=2, OPTION_1_ABILITY=ABILITY, OPTION_1_VALUE=1)]


def skill_equip(rows):
    # The ability of that equipment at step 1; its value row is skill_equip_value 1001 + step * 10.
    return [dict(rows[0], ITEM_KEY=21010001, ITEM_STEP=0, ABILITY_NUM=1, VALUE="1")]


def skill_equip_value(rows):
    return [dict(rows[0], KEY=1001)]


def enemy_group_dialogue(rows):
    # Every moment of the battle names the dialogue code 1 (enemy_group_dialogue_group.CODE).
    return [dict(rows[0], BATTLE_START=1, SKILL=1, BATTLE_ING=1, BATTLE_END_WIN=1, BATTLE_END_LOSE=1)]


def enemy_group_dialogue_group(rows):
    return [dict(rows[0], CODE=1)]


def map_planet_area(rows):
    # Rows are Y1 to Y30: area 1 covers the first two zones of Y1, area 2
    # every other zone, so the whole sector has zones on the galaxy map.
    out = []
    for y in range(1, 31):
        row = dict(rows[0], KEY="Y%d" % y)
        for x in range(1, 31):
            row["X%d" % x] = 1 if (y == 1 and x <= 2) else 2
        out.append(row)
    return out


def team_autoset(rows):
    # One default rule per target, each ability key once (AbilityPoints).
    out = []
    for i, target in enumerate(("DEFAULT_ATTACK", "DARKZONE")):
        row = dict(rows[0], KEY=i + 1, TYPE="DEFAULT", TARGET=target, SHIP_PRIORITY="A", SHIP_A="", SHIP_B="",
                   SHIP_C="", SHIP_D="")
        for k in range(1, 11):
            row["ABIL_K_%d" % k] = 0
            row["ABIL_P_%d" % k] = 0.0
        row["ABIL_K_1"] = ABILITY
        row["ABIL_P_1"] = 1.0
        out.append(row)
    return out


def station_base_prefab(rows):
    return [dict(rows[0], KEY=level, PREFAB="station_base_%02d" % level) for level in range(1, 4)]


def skill_buffsp_list(rows):
    return [dict(rows[0], NAME=TEXT, PARTS1=0, PARTS2=0, PARTS3=0, PARTS4=0,
                 ABILITY1=1, ABILITY2=0, ABILITY3=0, ABILITY4=0, ABILITY5=0, ABILITY6=0)]


def skill_buffsp2_list(rows):
    return [dict(rows[0], ABILITY1=1, ABILITY2=0, ABILITY3=0, ABILITY4=0, ABILITY5=0, ABILITY6=0)]


def group_one(rows):
    # The tutorial, guide scenario and shortcut groups: every group column
    # names group 1, so a sub row finds its trigger and action rows, which
    # name trigger_base and shortcut_base rows.
    out = []
    for row in rows:
        row = dict(row)
        for column in row:
            if column.endswith("GROUP") or column in ("GROUP", "TRIGGER_GROUP"):
                row[column] = 1
        if "EXCEPTION_TRIGGER_GROUP" in row:
            row["EXCEPTION_TRIGGER_GROUP"] = 0
            row["EXCEPTION_ACTION"] = ""
        if "TARGET" in row:
            row["TARGET"] = ""
        out.append(row)
    return out


def no_chain(rows):
    # A chain of one row: no next or previous row.
    return [dict(r, NEXT=0) for r in rows]


def item_ship(rows):
    return [dict(rows[0], KEY=ITEM)]


def item_megaphone(rows):
    # The banner template the megaphone choice draws the kind with.
    return [dict(rows[0], PREFAB_NAME="megaphone_001")]


OVERRIDES = {
    "council_job": council_job,
    "skill_vip_list": skill_vip_list,
    "skill_vip": skill_vip,
    "skill_job_list": skill_job_list,
    "skill_job": skill_job,
    "item_captain_equip_info": item_captain_equip_info,
    "item_commander_equip_info": item_commander_equip_info,
    "item_captain_equip_set": item_equip_set,
    "item_commander_equip_set": item_equip_set,
    "skill_equip": skill_equip,
    "skill_equip_value": skill_equip_value,
    "enemy_group_dialogue": enemy_group_dialogue,
    "enemy_group_dialogue_group": enemy_group_dialogue_group,
    "map_planet_area": map_planet_area,
    "team_autoset": team_autoset,
    "station_base_prefab": station_base_prefab,
    "skill_buffsp_list": skill_buffsp_list,
    "skill_buffsp2_list": skill_buffsp2_list,
    "item_ship": item_ship,
    "item_megaphone": item_megaphone,
}
for grouped in ("tutorial_action", "tutorial_exception", "scenario_sub", "scenario_trigger"):
    OVERRIDES[grouped] = group_one
for chained in ("mission_achievement", "mission_etc", "mission_friend", "quest"):
    OVERRIDES.setdefault(chained, no_chain)


def rows_of(table):
    name = table["name"]
    columns = [tuple(c) for c in table["columns"]]
    if name.startswith("module_") and "NEED_MODULE1" in dict(columns):
        return module_rows(name, columns)
    row = {}
    for column, kind in columns:
        row[column] = default_value(name, column, kind, 0)
    key = table["key"]
    row[key] = int_key(name, 0) if table["key_type"] == "int" else text_key(name, 0)
    rows = [row]
    override = OVERRIDES.get(name)
    return override(rows) if override else rows


def write(name, rows):
    lines = ["  " + json.dumps(row, ensure_ascii=False) for row in rows]
    with open(os.path.join(TABLES, name + ".txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write("[\n" + ",\n".join(lines) + "\n]\n")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate_samples.py PATH/TO/zov-table-schema")
    schema = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    written = 0
    for line in schema.splitlines():
        table = json.loads(line)
        if table["name"] in HAND_MADE:
            continue
        write(table["name"], rows_of(table))
        written += 1
    print("generate_samples: %d tables written, %d hand-made kept" % (written, len(HAND_MADE)))


if __name__ == "__main__":
    main()
