#!/usr/bin/env python3
"""Refuses a screen source that sends a web call with callbacks other than
through the send helper (src/ui/framework/ui_send.h), which ties the
callbacks to the opening that sent the call.

Screen sources are src/screens/** and src/ui/**. Refused there:
  - Net::Web::Manager::Send with a callback (a send with the call alone, or
    with the call and a lock type, or with only empty callbacks, has nothing
    to drop and passes);
  - a call's own PrepareSend with arguments (callbacks put in by hand);
  - SendFor(Opening::None(), ...), a send for no opening, except in the files
    listed below with their reason; also through a helper of the screen
    sources that takes the opening as a parameter and sends for it (passes it
    on as SendFor's opening, or to another such helper): a call of the helper
    with no opening counts as a send for no opening where the call stands.
Text only; run from anywhere."""
import os
import re

from cpp_text import blank, closing_brace
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCOPES = ("src/screens", "src/ui")
HELPER = {"src/ui/framework/ui_send.h", "src/ui/framework/ui_send.cpp"}

# Sends for no opening: services of the UI facade that belong to no frame.
# Each with the reason its callbacks must run whatever is open.
NO_OPENING = {
    "src/ui/framework/ui_main_frame.cpp":
        "the HUD's start calls, sent once per HUD object: what their answers send next (the planet war's "
        "status, the captain reward check) belongs to the session, not to the HUD's opening",
    "src/ui/framework/ui_facade_items.cpp":
        "the facade's item-use service: its answer goes to the caller's own callback, and it belongs to no frame",
    "src/ui/framework/ui_lock.cpp":
        "the facade's finish-with-gold service, called from task rows and the HUD: the task is refreshed "
        "whatever is open",
    "src/screens/field/galaxy/ui_change_sector.cpp":
        "a sector move confirmed in a message box: its answer logs in again, into the new sector, whatever "
        "frame is open",
    "src/ui/widgets/hud/ui_fleet_icon.cpp":
        "a static look-up of a rally's start: the camera moves there once the board has come, with no frame "
        "sending it",
    "src/screens/commander/popups/extensions_ui_popup_item_slider_count.cpp":
        "the slider popup's buy-and-use services (static, shared by the item kinds): the popup closes as the use "
        "is sent, and the toast of what was gained is the player's answer, not the popup's",
    "src/screens/store/purchase/store_purchase.cpp":
        "the store's purchase pipeline (product check, then the purchase): it runs to its end for the player's "
        "payment whatever screen asked for it",
    "src/screens/fund/attendance/ui_attendance_book.cpp":
        "after a reward, the books and then the fund centre's menu are read again: a refresh chain of the data "
        "store that must finish whatever is open",
    "src/screens/fund/construction/ui_construction.cpp":
        "the same refresh chain after a reward (the list, then the fund centre's menu)",
    "src/screens/fund/record/ui_record_pay.cpp":
        "the same refresh chain after a reward (the list, then the fund centre's menu)",
    "src/screens/fund/term/ui_term_bonus.cpp":
        "the same refresh chain after a reward (the list, then the fund centre's menu)",
    "src/screens/fund/continue/ui_continue_pay.cpp":
        "the same refresh chain after a payout (the fund centre's marks, then the list)",
    "src/screens/fund/advance/ui_advance_auth.cpp":
        "the same refresh chain after a receipt (the pass, then the fund centre's marks)",
    "src/screens/fund/voyage/ui_voyage_log.cpp":
        "the same refresh chain after the premium pass is bought or a reward is claimed (the log, then the fund "
        "centre's menu)",
    "src/screens/rewards/ui_frame_calendar_attendance.cpp":
        "the same refresh chain after a reward (the calendar, then the fund centre's menu)",
    "src/screens/rewards/ui_daily_welcome.cpp":
        "the same refresh chain after a reward (the welcome state, then the reward centre's menu)",
    "src/screens/rewards/ui_frame_horizontal_attendance.cpp":
        "the same refresh chain after a reward (the attendance, then the reward centre's menu)",
    "src/screens/rewards/ui_frame_comeback_attendance.cpp":
        "the same refresh chain after a reward (the attendance, then the reward centre's menu)",
    "src/screens/rewards/ui_friend_invite_popups.cpp":
        "the invitation check after a friend's missions or a claim: it refreshes the invitation frame's reward "
        "alarms whatever is open (the claim's toast stays with its popup)",
    "src/screens/fund/bank/ui_bank.cpp":
        "the bank's list read again after a deposit or a withdrawal, from a free helper shared with its popup: "
        "the refresh finishes whatever is open",
    "src/screens/fund/bank/ui_popup_invest.cpp":
        "the same bank list refresh after an investment, sent as the popup closes",
    "src/screens/fund/blackmarket/ui_black_market.cpp":
        "a trade confirmed through the payment box: the popup closes at once, and the toast of the item bought "
        "is the player's answer",
    "src/screens/store/resource/ui_resource_store.cpp":
        "a resource bought through the buy popup from a list entry (a plain record, no frame): the popup "
        "closes with the purchase, and the toast of what was bought is the player's answer",
    "src/screens/options/ui_option_system.cpp":
        "the changed switches are saved as the page closes; a reopened page waits for that answer",
    "src/screens/progress/chapter/ui_popup_chapter_mission.cpp":
        "the missions' automatic claim: the popup object's list of claims on their way is cleared by the answer "
        "also after the popup closed, so that a refused claim is sent again",
    "src/screens/options/ui_option_push_alarm.cpp":
        "the changed notice switches are saved as the page closes; a reopened page waits for that answer",
    "src/screens/base/lobby/ui_lobby_mine_move.cpp":
        "the move is confirmed in the gold box as the move mode ends; the answer moves the mine whatever is open",
    "src/ui/content/commander/ui_commander_use_experience_or_action_point_item.cpp":
        "the use-all of experience items: spending the last of them closes the page (its inventory empties) "
        "before the success runs, and the toast of the gain is the player's answer",
    "src/screens/commander/captain_hall/ui_captain_gacha.cpp":
        "a paid recruitment reports its item-use trigger off when answered, whatever the outcome: the page or "
        "the result popup that pulled may have closed by then",
    "src/ui/widgets/inventory/ui_inventory.cpp":
        "opening the inventory on its store tab: the call is sent before any inventory frame exists, and its "
        "answer opens one",
}

MANAGER_SEND = re.compile(r"(?<![\w])(?:::)?(?:Zov::)?(?:Net::)?Web::Manager::Send\(")
PREPARE_SEND = re.compile(r"(?:\.|->)PrepareSend\(")
SEND_FOR = re.compile(r"(?<![\w])SendFor\(")
EMPTY = re.compile(r"^(nullptr|\{\}|[\w:]*OnComplete\s*(\{\s*\}|\(\s*\)))?$")
NO_OPENING_ARG = re.compile(r"Opening(::None\(\)|\s*\{\s*\}|\(\s*\))$")
# A function definition: its name, its parameter list and the brace of its body.
DEFINITION = re.compile(r"(?<![\w:])((?:\w+::)*\w+)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)\s*(?:const\s*)?\{")
OPENING_PARAM = re.compile(r"\bOpening\s*&?\s*(\w+)\s*$")


def strip(text):
    return blank(text)

def arguments(text, start):
    """The top-level arguments of the call whose '(' ends just before start."""
    depth, cur, args = 0, start, []
    for i in range(start, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(text[cur:i].strip())
                return args
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[cur:i].strip())
            cur = i + 1
    return args


def sending_helpers(codes):
    """Functions of the screen sources that send for an opening they are
    given: {name without its class: set of the opening parameter's places}.
    A helper sends for it when the parameter is SendFor's first argument or
    goes on to the same place of another such helper, found until no more
    are."""
    definitions = []
    for code in codes:
        if "Opening" not in code:
            continue
        for m in DEFINITION.finditer(code):
            params = [p.strip() for p in arguments(m.group(2) + ")", 0)] if m.group(2).strip() else []
            places = {i: OPENING_PARAM.search(p).group(1) for i, p in enumerate(params)
                      if OPENING_PARAM.search(p)}
            if places:
                brace = m.end() - 1
                definitions.append((m.group(1).split("::")[-1], places, code[brace:closing_brace(code, brace) + 1]))
    helpers = {"SendFor": {0}}
    grown = True
    while grown:
        grown = False
        for name, places, body in definitions:
            for place, param in places.items():
                if place in helpers.get(name, set()):
                    continue
                for callee, callee_places in list(helpers.items()):
                    for c in re.finditer(r"(?<![\w])" + re.escape(callee) + r"\s*(?:<[^<>;{}]*>)?\s*\(", body):
                        args = arguments(body, c.end())
                        if any(i < len(args) and args[i] == param for i in callee_places):
                            helpers.setdefault(name, set()).add(place)
                            grown = True
                            break
                    if place in helpers.get(name, set()):
                        break
    del helpers["SendFor"]
    return helpers


def faults_of(rel, code, helpers=None):
    """The faults of one source, given as strip() left it."""
    line = lambda at: code.count("\n", 0, at) + 1
    found = []
    for m in MANAGER_SEND.finditer(code):
        args = arguments(code, m.end())
        rest = args[1:]
        if rest and re.search(r"Lock\w*::\w+$", rest[-1]):
            rest = rest[:-1]
        if any(not EMPTY.match(a) for a in rest[:3]):
            found.append(f"{rel}:{line(m.start())}: a call sent with callbacks outside the send helper "
                         "(Zov::Scene::Ui::SendFor, ui/framework/ui_send.h)")
    for m in PREPARE_SEND.finditer(code):
        if arguments(code, m.end()) != [""]:
            found.append(f"{rel}:{line(m.start())}: callbacks put into a call by hand")
    for m in SEND_FOR.finditer(code):
        args = arguments(code, m.end())
        if args and NO_OPENING_ARG.search(args[0]) and rel not in NO_OPENING:
            found.append(f"{rel}:{line(m.start())}: a call sent for no opening; list the file with its reason "
                         "in scripts/check-screen-sends.py if it truly belongs to no frame")
    for name, places in (helpers or {}).items():
        for m in re.finditer(r"(?<![\w])" + re.escape(name) + r"\s*(?:<[^<>;{}]*>)?\s*\(", code):
            args = arguments(code, m.end())
            if rel not in NO_OPENING and any(i < len(args) and NO_OPENING_ARG.search(args[i]) for i in places):
                found.append(f"{rel}:{line(m.start())}: a call sent for no opening through {name}; list the file "
                             "with its reason in scripts/check-screen-sends.py if it truly belongs to no frame")
    return found


def main():
    faults = []
    sources = {}
    for scope in SCOPES:
        for folder, _, files in os.walk(os.path.join(ROOT, scope)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                if rel in HELPER:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    sources[rel] = strip(f.read())
    helpers = sending_helpers(sources.values())
    for rel, code in sources.items():
        faults.extend(faults_of(rel, code, helpers))
    for stale in sorted(set(NO_OPENING) - {f for f in NO_OPENING if os.path.exists(os.path.join(ROOT, f))}):
        faults.append(f"{stale}: listed as an exception but gone; take it off the list")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-screen-sends: {len(faults)} screen send(s) outside the send helper", file=sys.stderr)
        return 1
    print("check-screen-sends: every screen call with callbacks goes through the send helper")
    return 0


if __name__ == "__main__":
    sys.exit(main())
