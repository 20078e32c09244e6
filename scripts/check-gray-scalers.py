#!/usr/bin/env python3
"""Every X button of the templates has a gray scaler.

Greying an X button goes through its `grayscaler` field: a button without
one keeps its colour and its touch area when the code greys it. This fails,
naming the template and the button, when an XUIButton's `grayscaler` is not
written or does not name an object of the template that carries an
XUIGrayScaler. tools/ui_layout/give_buttons_a_scaler.py gives the buttons
that lack one the scaler of their own object.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FRAMES = os.path.join(HERE, '..', 'assets', 'resources', 'ui_frame')


def find(root, path):
    """The object a reference's path names: from the root, the first child
    of each name on the way (as the template does it)."""
    node = root
    for name in path.split('/') if path else []:
        node = next((ch for ch in node.get('children', []) if ch.get('name') == name), None)
        if node is None:
            return None
    return node


def faults(root, name):
    out = []

    def walk(node, where):
        for c in node.get('components', []):
            if c.get('type') != 'XUIButton':
                continue
            ref = c.get('fields', {}).get('grayscaler')
            if not isinstance(ref, dict) or 'ref' not in ref:
                out.append('%s: %s: an XUIButton without a grayscaler' % (name, where))
                continue
            target = find(root, ref['ref'])
            if target is None or not any(x.get('type') == 'XUIGrayScaler' for x in target.get('components', [])):
                out.append("%s: %s: the XUIButton's grayscaler '%s' names no XUIGrayScaler" % (name, where, ref['ref']))
        for ch in node.get('children', []):
            walk(ch, where + '/' + ch.get('name', ''))

    walk(root, root.get('name', name))
    return out


def main():
    found = []
    for file in sorted(os.listdir(FRAMES)):
        if not file.endswith('.json'):
            continue
        with open(os.path.join(FRAMES, file), encoding='utf-8') as f:
            found += faults(json.load(f), file)
    for line in found:
        print(line)
    if found:
        print('check-gray-scalers: %d X buttons cannot be greyed '
              '(python3 tools/ui_layout/give_buttons_a_scaler.py gives them one)' % len(found))
        return 1
    print('check-gray-scalers: every X button of the templates has a gray scaler')
    return 0


if __name__ == '__main__':
    sys.exit(main())
