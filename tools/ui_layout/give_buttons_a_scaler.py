#!/usr/bin/env python3
"""Gives every X button of the templates a gray scaler.

Greying an X button (SetGrayScale) works through its `grayscaler`: without
one the button keeps its colour and its touch area, and the player cannot
tell a button he may not use yet from one he may. For each XUIButton
without a `grayscaler` this points the field at the XUIGrayScaler on the
button's own object, adding one (with nothing written: it records its lists
itself when the template is made) when the object has none.

A button whose object a path from the root cannot name (a sibling before it
bears the same name, so the path would find that one) is reported and left
as it is. Running the tool again changes nothing.

    python3 tools/ui_layout/give_buttons_a_scaler.py [--check] [TEMPLATE...]

TEMPLATE is a name under assets/resources/ui_frame/ (without ".json"); all
of them when none is named. --check changes nothing and exits 1 when a
template would change.
"""
import argparse
import json
import os
import sys

from template_files import FRAMES, dump_like, run

# The X controls the code greys.
GREYED = {'XUIButton'}
SCALER = 'XUIGrayScaler'


def treat_node(node, path, nameable, changes, where):
    comps = node.setdefault('components', [])
    for c in list(comps):
        if c.get('type') not in GREYED or 'grayscaler' in c.get('fields', {}):
            continue
        if not nameable:
            changes.append('%s: a sibling before it has its name, left as it is' % where)
            continue
        if not any(x.get('type') == SCALER for x in comps):
            # Before the button, as the templates that have one place it.
            comps.insert(comps.index(c), {'type': SCALER})
            changes.append('%s gets a gray scaler' % where)
        else:
            changes.append('%s takes its object\'s gray scaler' % where)
        c.setdefault('fields', {})['grayscaler'] = {'ref': path, 'type': SCALER}
    seen = set()
    for child in node.get('children', []):
        name = child.get('name', '')
        first = name not in seen
        seen.add(name)
        treat_node(child, (path + '/' if path else '') + name, nameable and first, changes, where + '/' + name)


def treat(name):
    path = os.path.join(FRAMES, name + '.json')
    with open(path, encoding='utf-8') as f:
        text = f.read()
    root = json.loads(text)
    changes = []
    treat_node(root, '', True, changes, root.get('name', name))
    return path, text, dump_like(root, text) if changes else text, changes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--verbose', action='store_true')
    parser.add_argument('templates', nargs='*')
    args = parser.parse_args()
    names = args.templates or sorted(f[:-5] for f in os.listdir(FRAMES) if f.endswith('.json'))
    return run(names, treat, args.check, lambda line: args.verbose or 'left as it is' in line)


if __name__ == '__main__':
    sys.exit(main())
