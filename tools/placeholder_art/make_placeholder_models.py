#!/usr/bin/env python3
"""Gives the sample templates of the home base's modules and ships and of the
galaxy map's objects a stand-in look of their own: a child "model" holding an
`Engine.ShapeRenderer`, a flat shape on the object's ground in one colour per
kind, so that the window and the drawings show where each object stands (and
where a tap reaches it: a module's shape covers its collider's ground).

The templates are committed; after a template is added, run it again (it
replaces the "model" child it made before and touches nothing else):

    python3 tools/placeholder_art/make_placeholder_models.py [--assets DIR]
"""
import argparse
import json
import os

# Home-base modules: (colour, label). The footprint is the collider's.
MODULES = {
    "commandcenter": ((0.85, 0.68, 0.25), "HQ"),
    "storage": ((0.70, 0.52, 0.32), "ST"),
    "shipfactory_1": ((0.35, 0.55, 0.80), "SF"),
    "maintenance": ((0.25, 0.65, 0.62), "MT"),
    "radar": ((0.40, 0.70, 0.35), "RD"),
    "turret": ((0.75, 0.35, 0.30), "TR"),
}
# Ships of the home base and the map: a triangle pointing ahead.
SHIPS = {"scout_01": ((0.72, 0.62, 0.92), (6, 8))}
# Galaxy-map objects: (shape, size, colour, label). The structures set the
# colour by relation or resource where the look depends on them.
WORLD = {
    "station": ("box", (7, 7), (0.45, 0.55, 0.70), ""),
    "resource_planet": ("disc", (6, 6), (0.55, 0.75, 0.45), ""),
    "monster": ("diamond", (6, 6), (0.85, 0.30, 0.30), ""),
    "event_camp": ("triangle", (6, 6), (0.90, 0.55, 0.20), ""),
    "free_camp": ("triangle", (6, 6), (0.80, 0.45, 0.25), ""),
    "pirate_resource_base": ("diamond", (7, 7), (0.65, 0.30, 0.55), ""),
    "guild_building": ("box", (8, 8), (0.55, 0.40, 0.80), ""),
    "guild_flag": ("triangle", (3, 4), (0.60, 0.45, 0.85), ""),
    "occupation_planet": ("disc", (12, 12), (0.30, 0.60, 0.75), ""),
    "occupation_planet_building": ("box", (5, 5), (0.35, 0.55, 0.70), ""),
    "center_council": ("disc", (16, 16), (0.85, 0.70, 0.30), ""),
    "council_turret": ("box", (5, 5), (0.70, 0.55, 0.30), ""),
    "revolution_station": ("box", (7, 7), (0.75, 0.40, 0.40), ""),
    "visit_object": ("disc", (5, 5), (0.70, 0.70, 0.75), ""),
    "field_occupation": ("box", (6, 6), (0.45, 0.65, 0.70), ""),
    "battle_in": ("disc", (4, 4), (0.95, 0.35, 0.25), ""),
}


def shape_child(shape, size, colour, label, extra=()):
    fields = {
        "shape": shape,
        "size": {"vector2": [float(size[0]), float(size[1])]},
        "color": {"color": [colour[0], colour[1], colour[2], 1.0]},
        "outline": {"color": [colour[0] * 0.5, colour[1] * 0.5, colour[2] * 0.5, 1.0]},
    }
    if label:
        fields["label"] = label
    components = [{"type": "Engine.ShapeRenderer", "fields": fields}]
    components += [{"type": t} for t in extra]
    return {"name": "model", "components": components}


def collider_ground(template):
    for child in template.get("children", []):
        for component in child.get("components", []):
            if component["type"] == "Widgets.BoxCollider":
                size = component["fields"]["size"]["vector3"]
                return size[0], size[2]
    return 20, 20


def rewrite(path, child):
    with open(path) as f:
        template = json.load(f)
    children = [c for c in template.get("children", []) if c.get("name") != "model"]
    # Last, so no child keeps another place among its siblings.
    template["children"] = children + [child]
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
    args = parser.parse_args()
    resources = os.path.join(args.assets, "resources")
    for name, (colour, label) in MODULES.items():
        path = os.path.join(resources, "lobbymodule", name + ".json")
        with open(path) as f:
            ground = collider_ground(json.load(f))
        # The module's state shows on its shape.
        rewrite(path, shape_child("box", ground, colour, label, ["Zov.Scene.Lobby.Module.ModuleStandInLook"]))
    for name, (colour, size) in SHIPS.items():
        rewrite(os.path.join(resources, "lobbyship", name + ".json"), shape_child("triangle", size, colour, ""))
    for name, (shape, size, colour, label) in WORLD.items():
        # Whose the object is, and a planet's resource, show on its shape.
        rewrite(os.path.join(resources, "worldobject", name + ".json"),
                shape_child(shape, size, colour, label, ["Zov.Scene.Field.Object.FieldStandInLook"]))


if __name__ == "__main__":
    main()
