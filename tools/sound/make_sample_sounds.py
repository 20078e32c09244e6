#!/usr/bin/env python3
"""Writes the sample sounds and the rows that name them.

Every sound is a short generated tone (8 kHz, 8-bit mono PCM WAV, a few
kilobytes), so the same run always writes the same bytes:

- the interface sounds and the intro music, which play before the patch, as
  built-in clips under assets/resources/Sound/Clips/;
- the other effects and music in the sample bundle `sound`
  (assets/bundles/sound/), the voice lines in `sound_voice`
  (assets/bundles/sound_voice/);
- the tables sound_base, sound_group and sound_voice (assets/tables/) and the
  preloaded sound data (assets/resources/Sound/Data/PreloadedSoundAsset.json:
  the rows the intro needs before the login loads the tables);
- the master mixer's group list (assets/resources/Sound/Mixer/Master.txt).

Run it again after changing the lists below:

    python3 tools/sound/make_sample_sounds.py
"""
import json
import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
RATE = 8000

BUILT_IN = "resources/Sound/Clips"
SOUND_BUNDLE = "bundles/sound"
VOICE_BUNDLE = "bundles/sound_voice"

# (key, clip name, play type, volume, where, seconds, tone in Hz, preloaded)
SOUNDS = [
    (301001, "ui_click", "fx", 1, BUILT_IN, 0.08, 1200, True),
    (301002, "ui_toggle", "fx", 1, BUILT_IN, 0.08, 900, True),
    (301003, "ui_popup_close", "fx", 1, BUILT_IN, 0.12, 500, True),
    (301004, "ui_popup_open", "fx", 1, BUILT_IN, 0.12, 700, True),
    (301005, "ui_confirm", "fx", 1, BUILT_IN, 0.12, 1000, True),
    (301010, "ui_notice", "fx", 1, SOUND_BUNDLE, 0.15, 1100, False),
    (301011, "ui_menu_open", "fx", 1, SOUND_BUNDLE, 0.1, 800, False),
    (301012, "ui_menu_close", "fx", 1, SOUND_BUNDLE, 0.1, 600, False),
    (301014, "fx_leave_lobby", "fx", 1, SOUND_BUNDLE, 0.2, 400, False),
    (301015, "fx_leave_field", "fx", 1, SOUND_BUNDLE, 0.2, 450, False),
    (301016, "fx_arrive_lobby", "fx", 1, SOUND_BUNDLE, 0.2, 650, False),
    (303044, "fx_chat_send", "fx", 1, SOUND_BUNDLE, 0.1, 1300, False),
    (303057, "fx_production_boost", "fx", 1, SOUND_BUNDLE, 0.2, 750, False),
    (303064, "fx_research_complete", "fx", 1, SOUND_BUNDLE, 0.25, 850, False),
    (406236, "fx_fleet_event", "fx", 1, SOUND_BUNDLE, 0.2, 550, False),
    (406237, "fx_supply_ship", "fx", 1, SOUND_BUNDLE, 0.2, 600, False),
    (406239, "fx_shield_on", "fx", 1, SOUND_BUNDLE, 0.2, 950, False),
    (406240, "fx_shield_off", "fx", 1, SOUND_BUNDLE, 0.2, 350, False),
    (501001, "voice_greeting", "voice", 1, VOICE_BUNDLE, 0.3, 300, False),
    (100001, "bgm_intro", "bgm", 1, BUILT_IN, 0.75, 220, True),
    (100002, "bgm_lobby", "bgm", 1, SOUND_BUNDLE, 0.75, 262, False),
    (100102, "amb_lobby", "bgm", 1, SOUND_BUNDLE, 0.75, 110, False),
    (100003, "bgm_lobby_battle", "bgm", 1, SOUND_BUNDLE, 0.75, 294, False),
    (100103, "amb_lobby_battle", "bgm", 1, SOUND_BUNDLE, 0.75, 123, False),
    (100004, "bgm_field", "bgm", 1, SOUND_BUNDLE, 0.75, 330, False),
    (100104, "amb_field", "bgm", 1, SOUND_BUNDLE, 0.75, 131, False),
    (100005, "bgm_field_battle_1", "bgm", 1, SOUND_BUNDLE, 0.75, 349, False),
    (100006, "bgm_field_battle_2", "bgm", 1, SOUND_BUNDLE, 0.75, 370, False),
    (100105, "amb_field_battle", "bgm", 1, SOUND_BUNDLE, 0.75, 147, False),
    (100007, "bgm_field_scout", "bgm", 1, SOUND_BUNDLE, 0.75, 392, False),
]

# The music's playlists: (group, sound keys in play order, preloaded).
GROUPS = [
    (1, [100001], True),
    (2, [100002], False),
    (1002, [100102], False),
    (3, [100003], False),
    (1003, [100103], False),
    (4, [100004], False),
    (1004, [100104], False),
    (5, [100005, 100006], False),
    (1005, [100105], False),
    (6, [100007], False),
]

# Text keys with a spoken line: (text key, sound key).
VOICES = [(100001, 501001)]

MIXER_GROUPS = ["Master", "Master/bgm", "Master/fx", "Master/voice", "Master/cinematic"]


def tone(seconds, hz):
    frames = int(RATE * seconds)
    out = bytearray()
    for i in range(frames):
        # A short fade at both ends keeps the tone from clicking.
        edge = min(1.0, i / 80.0, (frames - 1 - i) / 80.0)
        value = math.sin(2.0 * math.pi * hz * i / RATE) * 0.5 * edge
        out.append(max(0, min(255, int(round(128 + value * 127)))))
    return bytes(out)


def wav(samples):
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    if len(samples) % 2:
        body += b"\0"
    return b"RIFF" + struct.pack("<I", len(body)) + body


def write(path, data, mode="wb"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode) as f:
        f.write(data)


def rows_text(rows):
    return "[\n" + ",\n".join("  " + json.dumps(r) for r in rows) + "\n]\n"


def main():
    base_rows, preloaded_base = [], []
    for key, name, play_type, volume, where, seconds, hz, preloaded in SOUNDS:
        write(os.path.join(ASSETS, where, name + ".wav"), wav(tone(seconds, hz)))
        row = {"KEY": key, "NAME": name, "PLAY_TYPE": play_type, "VOLUME": volume}
        base_rows.append(row)
        if preloaded:
            preloaded_base.append(row)
    group_rows, preloaded_groups = [], []
    next_key = 1
    for group, keys, preloaded in GROUPS:
        for key in keys:
            row = {"KEY": next_key, "BASE_KEY": key, "GROUP": group, "LOOP_COUNT": 0}
            next_key += 1
            group_rows.append(row)
            if preloaded:
                preloaded_groups.append(row)
    voice_rows = [{"KEY": text, "BASE_KEY": key} for text, key in VOICES]
    tables = os.path.join(ASSETS, "tables")
    write(os.path.join(tables, "sound_base.txt"), rows_text(base_rows).encode())
    write(os.path.join(tables, "sound_group.txt"), rows_text(group_rows).encode())
    write(os.path.join(tables, "sound_voice.txt"), rows_text(voice_rows).encode())
    preloaded = ('{\n"_soundBaseItems": ' + rows_text(preloaded_base).rstrip() + ',\n"_soundGroupItems": ' +
                 rows_text(preloaded_groups).rstrip() + "\n}\n")
    write(os.path.join(ASSETS, "resources/Sound/Data/PreloadedSoundAsset.json"), preloaded.encode())
    write(os.path.join(ASSETS, "resources/Sound/Mixer/Master.txt"), ("\n".join(MIXER_GROUPS) + "\n").encode())


if __name__ == "__main__":
    main()
