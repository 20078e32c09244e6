#!/usr/bin/env python3
"""Gives a page's template the anchors that take it to the bottom of the
screen.

A page is made for the area under its shell's header at the design height
(560x1000 units, centred) and stretched over whatever area its holder has
when it opens. Without anchors its pieces keep their made, centred places
and the page ends short of the bottom. For each named template this writes,
from the made layout:

- a piece wholly in the lower half of the rectangle that holds it follows
  that rectangle's bottom edge (both of its edges anchored there, so it keeps
  its size);
- a tall piece or a list reaching from the upper half into the lower half (a
  backdrop, a column, a list, the frame a list sits in) keeps its top and
  stretches with that bottom edge; a list in the lower half stretches too,
  and what lies above its top stays with the top;
- a piece in the upper half keeps its place. The root grows about its
  centre, which its pieces follow; a piece that stretches grows from its top
  down and so moves its centre: what it holds is laid out again the same way
  and anchored to its edges, the upper pieces to its top.

A label never stretches, what a list, a table or a grid places is left to
it, and a piece that already carries anchors keeps them. A group without a
rectangle of its own (a table of buttons) that has to move gets an empty
widget to carry the anchors. The anchors are offsets from the holder's
edges, so running the tool again changes nothing, a frame handed out again
is placed the same way, and a frame moved back to its made size puts every
piece back.

    python3 tools/ui_layout/follow_the_bottom.py [--check] TEMPLATE...

TEMPLATE is a name under assets/resources/ui_frame/ (without ".json").
--check changes nothing and exits 1 when a template would change.
"""
import argparse
import json
import os
import sys

from template_files import FRAMES, dump_like, run

# Widgets.Pivot as the templates write it: (x, y) as parts of the rectangle
# from its bottom left.
PIVOTS = {0: (0, 1), 1: (.5, 1), 2: (1, 1), 3: (0, .5), 4: (.5, .5), 5: (1, .5), 6: (0, 0), 7: (.5, 0), 8: (1, 0)}
WIDGETS = {'Widgets.Widget', 'Widgets.Sprite', 'Widgets.Label', 'Widgets.TextureWidget', 'XUILabel'}
LABELS = {'Widgets.Label', 'XUILabel'}
# Components that place what lies below them themselves.
PLACERS = {'Widgets.Table', 'Widgets.Grid', 'Widgets.ScrollView', 'Widgets.WrapContent', 'Widgets.CenterOnChild',
           'XUIListView', 'XUITableView'}
# The UI root's height in units: a panel that does not clip spans it.
DESIGN_HEIGHT = 1280
SIDES = ('leftAnchor', 'rightAnchor', 'bottomAnchor', 'topAnchor')


def components(o):
    return o.get('components', [])


def types(o):
    return {c['type'] for c in components(o)}


def local_y(o):
    for c in components(o):
        if c['type'] == 'Engine.Transform':
            return c.get('fields', {}).get('localPosition', {}).get('vector3', [0, 0, 0])[1]
    return 0


def rect_component(o):
    """The component that carries the object's rectangle: a widget, or a
    panel that clips (a panel without a clip region has no size)."""
    for c in components(o):
        if c['type'] in WIDGETS:
            return c
    for c in components(o):
        f = c.get('fields', {})
        if c['type'] == 'Widgets.Panel' and f.get('clipping', 0) != 0 and 'baseClipRegion' in f:
            return c
    return None


def own_box(o, y):
    """(bottom, top) of the object's own rectangle, with its origin at y."""
    c = rect_component(o)
    if c is None:
        return None
    f = c.get('fields', {})
    if c['type'] == 'Widgets.Panel':
        r = f['baseClipRegion']['vector4']
        return y + r[1] - r[3] / 2, y + r[1] + r[3] / 2
    h = f.get('height', 100)
    py = PIVOTS[f.get('pivot', 4)][1]
    return y - py * h, y + (1 - py) * h


def extent(o, y):
    """(bottom, top) of the object and what it holds (its rectangle when it
    has one), with its origin at y; None when nothing has a size."""
    box = own_box(o, y)
    if box is not None:
        return box
    boxes = [extent(ch, y + local_y(ch)) for ch in o.get('children', [])]
    boxes = [b for b in boxes if b is not None]
    if not boxes:
        return None
    return min(b[0] for b in boxes), max(b[1] for b in boxes)


def anchored(o):
    return any(k.startswith(SIDES) for c in components(o) for k in c.get('fields', {}))


def anchor(fields, side, target, relative, offset):
    fields[side + '.target'] = {'ref': target, 'type': 'Engine.Transform'}
    fields[side + '.relative'] = relative
    fields[side + '.absolute'] = int(round(offset))


def vertical_list(o):
    """Whether the object is, or holds, a list that scrolls up and down."""
    fields = {c['type']: c.get('fields', {}) for c in components(o)}
    if fields.get('Widgets.ScrollView', {}).get('movement', 0) in (1, 2) and \
            fields.get('Widgets.Panel', {}).get('clipping', 0) == 1:
        return True
    return any(vertical_list(ch) for ch in o.get('children', []))


def places_its_children(o):
    return bool(types(o) & PLACERS) or any(
        c['type'] == 'Widgets.Panel' and c.get('fields', {}).get('clipping', 0) == 1 for c in components(o))


def follow_with_collider(o, rect, changes, where):
    """A piece that stretches takes the collider that covers it along, so a
    finger anywhere on the grown piece (a list's drag area) still reaches
    it; a collider of another size than its piece is left as made."""
    if rect['type'] not in WIDGETS or rect['type'] in LABELS:
        return
    fields = rect.setdefault('fields', {})
    for c in components(o):
        if c['type'] != 'Widgets.BoxCollider':
            continue
        size = c.get('fields', {}).get('size', {}).get('vector3', [0, 0, 0])
        if abs(size[0] - fields.get('width', 100)) <= 1 and abs(size[1] - fields.get('height', 100)) <= 1:
            fields['autoResizeBoxCollider'] = True
            changes.append('%s takes its collider along' % where)
        else:
            changes.append('%s: its collider is not its size, left as made' % where)


def lay_out(holder, ref, bottom, top, y, changes, path, is_root):
    """Anchors the pieces below `holder`, whose rectangle spans bottom..top
    with its origin at y (the template root's coordinates); `ref` is the
    holder's path from the root as a template names it ("" for the root), or
    None when a name on the way is not the first of its siblings, so that
    the path would find another object."""
    middle = (bottom + top) / 2
    pieces = []
    for child in holder.get('children', []):
        cy = y + local_y(child)
        box = extent(child, cy)
        if box is None or box[1] < bottom - 0.5 or box[0] > top + 0.5:
            continue  # nothing to place, or parked off the page
        rect = rect_component(child)
        is_label = rect is not None and rect['type'] in LABELS
        across = box[0] < middle - 0.5 and box[1] > middle + 0.5
        holds_list = vertical_list(child)
        # A piece stretches when it is a part of the page's height (a
        # backdrop, a column) or a list; a smaller one across the middle (an
        # icon, a slot) keeps its place and its shape.
        tall = box[1] - box[0] >= (top - bottom) / 2
        low_list = box[1] <= middle + 0.5 and holds_list
        stretches = not is_label and rect is not None and ((across and (tall or holds_list)) or low_list)
        pieces.append((child, cy, box, rect, stretches or (rect is not None and across and anchored(child))))
    # What lies under the top of a list in the lower half goes down with the
    # bottom; what lies above it stays with the list's top.
    split = min([middle] + [box[1] for _, _, box, _, s in pieces if s and box[1] <= middle + 0.5])
    for child, cy, box, rect, stretches in pieces:
        where = path + '/' + child['name']
        if anchored(child):
            continue  # placed by hand, or by an earlier run
        low = not stretches and box[1] <= split + 0.5
        # The root grows about its centre, which its pieces follow; a piece
        # that stretches grows from its top down and moves its centre, so
        # what it holds is anchored to its top as well.
        if not stretches and not low and is_root:
            continue  # stays with the top
        if ref is None:
            changes.append('%s: its holder\'s path names another object first, left as made' % where)
            continue
        if rect is None:
            # A group without a rectangle only moves: an empty widget carries
            # its anchors.
            rect = {'type': 'Widgets.Widget', 'fields': {'width': 2, 'height': 2}}
            child.setdefault('components', []).append(rect)
            box = (cy - 1, cy + 1)
        fields = rect.setdefault('fields', {})
        if low:
            anchor(fields, 'bottomAnchor', ref, 0, box[0] - bottom)
            anchor(fields, 'topAnchor', ref, 0, box[1] - bottom)
            changes.append('%s follows the bottom' % where)
            continue
        if not stretches:
            anchor(fields, 'bottomAnchor', ref, 1, box[0] - top)
            anchor(fields, 'topAnchor', ref, 1, box[1] - top)
            changes.append('%s stays with the top' % where)
            continue
        anchor(fields, 'bottomAnchor', ref, 0, box[0] - bottom)
        if not is_root:
            anchor(fields, 'topAnchor', ref, 1, box[1] - top)
        changes.append('%s stretches to the bottom' % where)
        follow_with_collider(child, rect, changes, where)
        if not places_its_children(child):
            first = next(ch for ch in holder['children'] if ch['name'] == child['name'])
            inner = None if ref is None or first is not child else (ref + '/' if ref else '') + child['name']
            lay_out(child, inner, box[0], box[1], cy, changes, where, False)


def treat(name):
    path = os.path.join(FRAMES, name + '.json')
    with open(path, encoding='utf-8') as f:
        text = f.read()
    root = json.loads(text)
    # The page's area is what its pieces span: its lowest piece (a backdrop,
    # a bottom bar) goes to the holder's bottom, also when the pieces lie
    # inside the root's own rectangle or past it. A piece parked far off it
    # (a holder the code moves in when it is needed) is no part of it.
    own = own_box(root, 0) or (-DESIGN_HEIGHT / 2, DESIGN_HEIGHT / 2)
    boxes = [extent(child, local_y(child)) for child in root.get('children', [])]
    boxes = [b for b in boxes if b is not None and b[0] <= own[1] and b[1] >= own[0]]
    if not boxes:
        return path, text, text, ['%s holds nothing with a size, left as made' % name]
    box = (min(b[0] for b in boxes), max(b[1] for b in boxes))
    changes = []
    lay_out(root, '', box[0], box[1], 0, changes, name, True)
    out = dump_like(root, text)
    return path, text, out, changes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--verbose', action='store_true')
    parser.add_argument('templates', nargs='+')
    args = parser.parse_args()
    return run(args.templates, treat, args.check, lambda line: args.verbose)


if __name__ == '__main__':
    sys.exit(main())
