#!/usr/bin/env python3
"""Refuses a web call sent with callbacks other than through the send helper
(src/ui/framework/ui_send.h), which ties the callbacks to the opening that
sent the call, anywhere under src/.

It reads the code's syntax (scripts/cpp_syntax.py), so a using-declaration or
a namespace alias of the manager, spacing, a local that holds an opening and
a helper that passes one on are the same to it as the plain spelling.
Refused:
  - Net::Web::Manager::Send with a callback (a send with the call alone, or
    with the call and a lock type, or with only empty callbacks: nullptr, {}
    or an OnComplete made of nothing, has nothing to drop and passes), in a
    template too, where the call is resolved only when the template is used;
  - a call's own PrepareSend with arguments (callbacks put in by hand);
  - SendFor for no opening (Opening::None(), a default-made Opening, a
    local made or assigned one, the result of a function that returns one on
    any of its paths, a conditional expression either of whose branches is
    one, or a member or namespace-scope Opening that no source under src/
    gives anything but none: not its initialiser, a constructor's, an
    assignment nor a non-const reference); also through a helper that takes the opening as a
    parameter and sends for it (passes it on as SendFor's opening, or to
    another such helper): a call of the helper with no opening, or one that
    leaves the opening to a default of none, counts as a send for no opening
    where the call stands.
A file whose sends truly belong to no frame is listed in
scripts/screen-send-exceptions.txt as `path: reason`; the list only shrinks:
a listed file with no such send left fails too."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp_syntax  # noqa: E402

ROOT = cpp_syntax.ROOT
EXCEPTIONS = ROOT / "scripts" / "screen-send-exceptions.txt"
# The send machinery itself: the manager and the helper.
HELPER = {"src/ui/framework/ui_send.h", "src/ui/framework/ui_send.cpp", "src/net/web_manager.h", "src/net/web_manager.cpp"}


def read_exceptions(path):
    """{path: reason} of the exception file; a malformed line raises."""
    listed = {}
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        rel, sep, reason = line.partition(": ")
        if not sep or not reason.strip():
            raise ValueError(f"{path.name}:{number}: want 'path: reason'")
        listed[rel.strip()] = reason.strip()
    return listed


def sending_helpers(facts):
    """{function name: opening parameter places} of the functions that send
    for an opening they are given, found until no more are."""
    passes = [(f[2], f[3], f[4], f[5]) for v in facts.values() for f in v if f[0] == "passes"]
    helpers = {"SendFor": {0}}
    grown = True
    while grown:
        grown = False
        for function, param, callee, index in passes:
            if index in helpers.get(callee, ()) and param not in helpers.get(function, set()):
                helpers.setdefault(function, set()).add(param)
                grown = True
    return helpers


def refusals(facts, listed):
    """(path, line, text) of each refused send, and the listed files that
    need their entry."""
    helpers = sending_helpers(facts)
    # Kept Openings some source gives a value that may be an opening.
    set_somewhere = {f[2] for v in facts.values() for f in v if f[0] == "opening-set"}
    found, used = [], set()
    for rel, items in sorted(facts.items()):
        if rel in HELPER:
            continue
        for f in items:
            kind, line = f[0], f[1]
            if kind == "send":
                text = ("a call sent with callbacks outside the send helper "
                        "(Zov::Scene::Ui::SendFor, ui/framework/ui_send.h)")
            elif kind == "prepare":
                text = "callbacks put into a call by hand"
            elif kind in ("no-opening", "no-opening-held") and f[3] in helpers.get(f[2], ()):
                if kind == "no-opening-held" and f[4] in set_somewhere:
                    continue
                text = ("a call sent for no opening" + ("" if f[2] == "SendFor" else f" through {f[2]}") +
                        (f" (`{f[5]}`, which no source gives an opening)" if kind == "no-opening-held" else "") +
                        "; list the file with its reason in scripts/screen-send-exceptions.txt if it truly "
                        "belongs to no frame")
            else:
                continue
            if rel in listed:
                used.add(rel)
            else:
                found.append((rel, line, text))
    return found, used


def main():
    facts, _ = cpp_syntax.tree_facts()
    listed = read_exceptions(EXCEPTIONS)
    found, used = refusals(facts, listed)
    for rel, line, text in sorted(found):
        print(f"{rel}:{line}: {text}", file=sys.stderr)
    stale = sorted(set(listed) - used)
    for rel in stale:
        print(f"{EXCEPTIONS.name}: {rel} sends nothing for no opening any more: drop its line", file=sys.stderr)
    if found or stale:
        print(f"check-screen-sends: {len(found)} send(s) outside the send helper, {len(stale)} stale "
              "exception(s)", file=sys.stderr)
        return 1
    print(f"check-screen-sends: every call with callbacks goes through the send helper ({len(listed)} files "
          "listed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
