#!/usr/bin/env python3
"""Checks the level scenes for the mistakes that break play without failing to load.

    python3 tools/levels/check_levels.py        (exit code 1 and one line per fault)

- The roof test casts up from the figure's feet on layer Default and takes the first hit, so every
  collider on Default must be a "Shelter" trigger, and it must sit above the figure's head.
- "AreaParts" holds AreaPart1..4 in rising x; "Map" holds two checkpoints or more with unique
  indexes from 1, each with two walk-in points; level 3 has ice tagged "Ice".
- Every shop has "Surface" with a door (two walk points or more) and a closed sign ("OpenTime" with
  "TextTomorrow" and "TextClose"), "Inside" with "GoodsShowing", a buying spot with its icons and price text
  (a world text drawn in a named sorting layer, above its tag) and a service bell (and a stove with "Flame" and "Mask" in level 3), "InsideCollider", a light and a view.
  Home has the same outside, a bed with "Paper_Lie" and its "Eyes", "GoodsShowing" with slots, "AccessoriesShowing" and
  `Umbrella_House`. Each street has two benches or more (each with "SitPosition"), a drying box, a wind
  chime, a garbage can and a poster wall.
- Every shop names a row of the shop table (assets/Tables/ShopsData.csv), by its kind and by the id of its
  `Shop` component; its "GoodsShowing" holds only goods that shop sells (by id, GoodsData.csv), and the
  home's "AccessoriesShowing" holds one child for each good of shop 3, by name.
- Every poster wall names a conversation of the dialog table (DialogData.csv): lines 1, 2, ... without gaps,
  each the figure's own (a wall has no passer-by to speak) with a text in all three languages.
- The purchase list of a level asks only for what its street sells: every shop the shop table opens in the
  level stands in its street, and every purchase row the level may draw is a good that an open shop of the
  street stocks in that level.
- "StreetEnds" holds StreetEnd_Left and StreetEnd_Right around the bus stop, the start and home,
  inside the drawn pavement.
- Sound: "AudioSources" holds each source once, the mixer exposes "BGM_Main", "BGM_Rain" and "SFX", and
  every clip a source, shop or home names is one of the game's clips; once assets/Resources/Audio is
  there, each of those clips and those the code plays by name has its file.
- Traffic: every vehicle template the generator names (and every one under its "Templates") has a `Car` on its
  root, a drawn child with `CarRender`, wheels (`Tire`, each with a trigger and a spray animator it names) and a
  splash zone, a trigger tagged "Spray"; the generator's two signs exist; every puddle tagged "Water" has a
  child "Trigger", off until a wheel rolls in; the traffic table (VehiclesGenerateData.csv) has the level's
  row with four numbers (sections 0 to 3) in each column, shares that add up to 1 at most and waits longer
  than the generator's spread.
- Fire hydrants: see hydrant_checks.py.
"""
import csv
import json
import os
import sys

from audio_sources import clip_faults, missing_clip_files
from hydrant_checks import hydrant_faults

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
COLLIDERS = ("BoxCollider2D", "PolygonCollider2D")
FIGURE_TOP = 1.7  # the figure with its umbrella up
ACCESSORY_SHOP = 3  # the home shows this shop's goods by name instead of placing them


def read_table(name):
    with open(os.path.join(ROOT, "assets", "Tables", name), encoding="utf-8") as fh:
        return list(csv.DictReader(fh))


def load_prefab(path):
    for ext in (".prefab.json", ".json"):
        f = os.path.join(RES, path + ext)
        if os.path.exists(f):
            with open(f, encoding="utf-8") as fh:
                return json.load(fh)
    raise FileNotFoundError(path)


def expand(node):
    """The node as a plain object tree: prefab instances replaced by their (overridden) prefab."""
    if "prefab" not in node:
        out = dict(node)
        out["children"] = [expand(c) for c in node.get("children", [])]
        return out
    base = expand(load_prefab(node["prefab"]))
    for key in ("name", "tag", "layer", "active", "position", "scale"):
        if key in node:
            base[key] = node[key]
    for o in node.get("overrides", []):
        target = find_path(base, o.get("path", ""))
        for key in ("tag", "layer", "active", "position", "name"):
            if key in o:
                target[key] = o[key]
        if "type" in o:
            for c in target.get("components", []):
                if c["type"] == o["type"]:
                    c.update(o.get("fields", {}))
    for a in node.get("add", []):
        target = find_path(base, a.get("path", ""))
        target.setdefault("children", []).extend(expand(c) for c in a.get("children", []))
        target.setdefault("components", []).extend(a.get("components", []))
    return base


def find_path(root, path):
    node = root
    for part in [p for p in path.split("/") if p]:
        node = next(c for c in node.get("children", []) if c.get("name") == part)
    return node


def walk(node, parent_pos=(0.0, 0.0), trail=""):
    """Every object below `node` with its world position (scales are 1 in the streets), its own
    layer (layers do not pass down to children) and its path."""
    pos = node.get("position", [0, 0])
    world = (parent_pos[0] + pos[0], parent_pos[1] + pos[1])
    name = f"{trail}/{node.get('name', '?')}"
    yield node, world, node.get("layer", "Default"), name
    for c in node.get("children", []):
        yield from walk(c, world, name)


def check_level(level):
    faults = []
    with open(os.path.join(ROOT, "assets", "Scenes", f"Level{level}.json"), encoding="utf-8") as fh:
        scene = json.load(fh)
    roots = [expand(o) for o in scene["objects"]]
    faults += clip_faults(level, roots)
    faults += hydrant_faults(level, roots)
    everything = [item for r in roots for item in walk(r)]
    shelters = 0
    for node, world, layer, name in everything:
        for c in node.get("components", []):
            if c["type"] not in COLLIDERS or layer != "Default":
                continue
            if node.get("tag") != "Shelter":
                faults.append(f"Level{level}: {name} has a collider on layer Default but is not a Shelter")
                continue
            shelters += 1
            bottom = world[1] + c.get("offset", [0, 0])[1] - c.get("size", [1, 1])[1] / 2
            if bottom < FIGURE_TOP:
                faults.append(f"Level{level}: roof {name} comes down to y={bottom:.2f}, into the figure")
    if shelters == 0:
        faults.append(f"Level{level}: no roofs")
    faults += [f"Level{level}: {name} has a WorldText without a sortingLayer: it hides under the pictures around it"
               for node, _, _, name in everything
               if any(c["type"] == "WorldText" and "sortingLayer" not in c for c in node.get("components", []))]
    by_name = {n.get("name"): (n, w) for n, w, _, _ in everything}
    xs = [by_name.get(f"AreaPart{i}", (None, None))[1] for i in range(1, 5)]
    if None in xs:
        faults.append(f"Level{level}: AreaPart1..4 are not all there")
    elif xs != sorted(xs):
        faults.append(f"Level{level}: the section markers are not in rising x")
    map_root = next(r for r in roots if r["name"] == "Map")
    indexes = []
    for node, _, _, name in walk(map_root):
        for c in node.get("components", []):
            if c["type"] == "UmbrellaRecoveryPoint":
                indexes.append(c.get("index", 0))
                points = [n for n, _, _, _ in walk(node) if "Position" in n.get("name", "")]
                if len(points) < 2:
                    faults.append(f"Level{level}: {name} needs two walk-in points")
    if len(indexes) < 2 or len(set(indexes)) != len(indexes) or 0 in indexes:
        faults.append(f"Level{level}: checkpoint indexes {indexes} must be two or more, unique, from 1")
    faults += check_street_ends(level, by_name)
    ice = [n for n, _, _, _ in everything if n.get("tag") == "Ice"]
    if (len(ice) > 0) != (level == 3):
        faults.append(f"Level{level}: ice patches belong to level 3 only (found {len(ice)})")
    faults += check_buildings(level, roots)
    faults += check_traffic(level, roots, everything)
    return faults


TRAFFIC_COLUMNS = ("bicycle", "motorcycle", "car", "generate")
VEHICLE_FIELDS = ("bicyclePrefab", "motorcyclePrefab", "carPrefab")
TIME_OFFSET = 1.5  # the generator's spread around a section's mean wait, unless the scene sets its own


def components(node, kind):
    return [c for c in node.get("components", []) if c["type"] == kind]


def is_trigger(node):
    return any(c.get("isTrigger") for kind in COLLIDERS for c in components(node, kind))


def scene_path(roots, path):
    """The object a scene reference names ("Root/Child/..."), or None."""
    head, _, rest = path.partition("/")
    root = next((r for r in roots if r.get("name") == head), None)
    try:
        return find_path(root, rest) if root is not None else None
    except StopIteration:
        return None


def check_traffic(level, roots, everything):
    managers = [(n, c) for n, _, _, _ in everything for c in components(n, "VehicleManager")]
    if len(managers) != 1:
        return [f"Level{level}: {len(managers)} VehicleManagers, one wanted"]
    node, manager = managers[0]
    faults = [f"Level{level}: VehicleManager's {field} '{manager.get(field)}' is not in the scene"
              for field in ("signLeft", "signRight") if scene_path(roots, manager.get(field) or "") is None]
    named = {}
    for field in VEHICLE_FIELDS:
        if not manager.get(field):
            faults.append(f"Level{level}: VehicleManager has no {field}")
        for ref in manager.get(field) or []:
            template = scene_path(roots, ref)
            if template is None:
                faults.append(f"Level{level}: VehicleManager's {field} names '{ref}', which is not in the scene")
            else:
                named[ref] = template
    held = next((c for c in node.get("children", []) if c.get("name") == "Templates"), {"children": []})
    for template in held["children"]:
        named.setdefault(f"VehicleManager/Templates/{template.get('name')}", template)
    for ref, template in sorted(named.items()):
        faults += [f"Level{level}: vehicle {ref} {problem}" for problem in vehicle_faults(template)]
    for puddle, _, _, name in everything:
        if puddle.get("tag") != "Water":
            continue
        splash = next((c for c in puddle.get("children", []) if c.get("name") == "Trigger"), None)
        if splash is None:
            faults.append(f"Level{level}: puddle {name} has no child Trigger for its splash")
        elif splash.get("active", True):
            faults.append(f"Level{level}: puddle {name}'s Trigger is on before any wheel rolls in")
    return faults + traffic_table_faults(level, manager.get("timeOffset", TIME_OFFSET))


def vehicle_faults(template):
    """What a vehicle template lacks for the game to drive, draw, splash and spray it."""
    faults = [] if components(template, "Car") else ["has no Car on its root"]
    below = [n for c in template.get("children", []) for n, _, _, _ in walk(c)]
    if not any(components(n, "CarRender") and components(n, "SpriteRenderer") for n in below):
        faults.append("has no drawn child with CarRender")
    if not any(n.get("tag") == "Spray" and is_trigger(n) for n in below):
        faults.append('has no splash zone (a trigger tagged "Spray")')
    wheels = [n for n in below if components(n, "Tire")]
    if not wheels:
        faults.append("has no wheels (Tire)")
    for wheel in wheels:
        if not is_trigger(wheel):
            faults.append(f"wheel {wheel.get('name')} has no trigger to meet puddles with")
        anim = components(wheel, "Tire")[0].get("sprayAnim", "")
        try:
            sprays = components(find_path(template, anim), "Animator") if anim else []
        except StopIteration:
            sprays = []
        if not sprays:
            faults.append(f"wheel {wheel.get('name')} names no spray animator ('{anim}')")
    return faults


def traffic_table_faults(level, time_offset):
    row = next((r for r in read_table("VehiclesGenerateData.csv") if r.get("id") == str(level)), None)
    if row is None:
        return [f"VehiclesGenerateData.csv: no row for level {level}"]
    faults, columns = [], {}
    for column in TRAFFIC_COLUMNS:
        try:
            columns[column] = [float(v) for v in (row.get(column) or "").split(";")]
        except ValueError:
            columns[column] = []
        if len(columns[column]) != 4:
            faults.append(f"VehiclesGenerateData.csv: level {level}, column {column}: "
                          f"'{row.get(column)}' is not four numbers, one per section")
    if faults:
        return faults
    for part in range(4):
        shares = sum(columns[c][part] for c in TRAFFIC_COLUMNS[:3])
        if shares > 1 + 1e-6:
            faults.append(f"VehiclesGenerateData.csv: level {level}, section {part}: shares add up to {shares:g}")
        if columns["generate"][part] <= time_offset:
            faults.append(f"VehiclesGenerateData.csv: level {level}, section {part}: a wait of "
                          f"{columns['generate'][part]:g} s can come out at or below 0 (spread {time_offset:g} s)")
    return faults


SHOP_PARTS = ["Surface/Door/OpenIcon", "Surface/Door/OpenTime/TextTomorrow", "Surface/Door/OpenTime/TextClose",
              "Inside/GoodsShowing", "Inside/BuyingField/BuyingIcon/Buying/Price/PriceBackground/PriceText",
              "Inside/BuyingField/BuyingIcon/NoBuying", "Inside/ServiceBell/TipIcon", "InsideCollider", "Light",
              "CM vcam"]
HOME_PARTS = ["Surface/Door/OpenIcon", "Inside/Bed/Paper_Lie/Eyes", "Inside/GoodsShowing", "Inside/AccessoriesShowing",
              "Inside/UmbrellaStand/Umbrella_House", "InsideCollider", "Light", "CM vcam"]
STREET_SPOTS = {"Bench": 2, "DryingBox": 1, "WindChime": 1, "GarbageCan": 1, "Wall": 1}


def missing_parts(node, paths):
    out = []
    for p in paths:
        try:
            find_path(node, p)
        except StopIteration:
            out.append(p)
    return out


def check_buildings(level, roots):
    faults = []
    houses = find_path(next(r for r in roots if r["name"] == "Map"), "Houses")
    shops = [h for h in houses["children"] if h["name"].startswith("Shop_")]
    if len(shops) < 3:
        faults.append(f"Level{level}: only {len(shops)} shops")
    for shop in shops:
        parts = SHOP_PARTS + (["Inside/Fire/Flame", "Inside/Fire/Mask"] if level == 3 else [])
        faults += [f"Level{level}: {shop['name']} has no {p}" for p in missing_parts(shop, parts)]
    home = next((h for h in houses["children"] if h["name"] == "House_Home"), None)
    if home is None:
        return faults + [f"Level{level}: no House_Home"]
    faults += [f"Level{level}: House_Home has no {p}" for p in missing_parts(home, HOME_PARTS)]
    faults += check_table_shops(level, shops, home)
    if not missing_parts(home, ["Inside/GoodsShowing"]) and not find_path(home, "Inside/GoodsShowing")["children"]:
        faults.append(f"Level{level}: the home's GoodsShowing has no places for goods")
    for door in [find_path(b, "Surface/Door") for b in shops + [home] if not missing_parts(b, ["Surface/Door"])]:
        if len([c for c in door["children"] if "Position" in c["name"]]) < 2:
            faults.append(f"Level{level}: a door needs two walk points or more")
    spots = find_path(next(r for r in roots if r["name"] == "Map"), "Spots")["children"]
    faults += check_purchases(level, {s["name"].split("_", 2)[-1] for s in shops})
    faults += check_walls(level, spots)
    for kind, least in STREET_SPOTS.items():
        found = [s for s in spots if s["name"].startswith(kind + "_")]
        if len(found) < least:
            faults.append(f"Level{level}: {len(found)} of {kind}, at least {least} wanted")
        if kind == "Bench":
            faults += [f"Level{level}: {b['name']} has no SitPosition" for b in found
                       if missing_parts(b, ["SitPosition"])]
    return faults


def check_table_shops(level, shops, home):
    """The shops of the street against the shop and goods tables: each shop is a row of the shop table, shows
    only its own goods, and the home has a place for every accessory."""
    faults = []
    goods = {int(r["id"]): (r["name"], int(r["shopId"])) for r in read_table("GoodsData.csv")}
    rows = {r["name"]: int(r["id"]) for r in read_table("ShopsData.csv")}
    for shop in shops:
        kind = shop["name"].split("_", 2)[-1]
        if kind not in rows:
            faults.append(f"Level{level}: {shop['name']} is a {kind}, which the shop table does not have")
        ids = [c.get("id") for n, _, _, _ in walk(shop) for c in n.get("components", []) if c["type"] == "Shop"]
        for shop_id in ids:
            if shop_id not in rows.values():
                faults.append(f"Level{level}: {shop['name']} has shop id {shop_id}, which the shop table does not have")
            elif kind in rows and shop_id != rows[kind]:
                faults.append(f"Level{level}: {shop['name']} has shop id {shop_id}, but a {kind} is {rows[kind]}")
        if kind not in rows or missing_parts(shop, ["Inside/GoodsShowing"]):
            continue
        for child in find_path(shop, "Inside/GoodsShowing").get("children", []):
            name = child.get("name", "")
            good = goods.get(int(name)) if name.isdigit() else None
            if good is None or good[1] != rows[kind]:
                faults.append(f"Level{level}: {shop['name']} shows '{name}', which is not a good the {kind} sells")
    if home is not None and not missing_parts(home, ["Inside/AccessoriesShowing"]):
        shown = {c.get("name") for c in find_path(home, "Inside/AccessoriesShowing").get("children", [])}
        wanted = {name for name, shop_id in goods.values() if shop_id == ACCESSORY_SHOP}
        faults += [f"Level{level}: the home's AccessoriesShowing has no place for {n}" for n in sorted(wanted - shown)]
        faults += [f"Level{level}: the home's AccessoriesShowing shows {n}, which is not an accessory"
                   for n in sorted(shown - wanted)]
    return faults


def check_walls(level, spots):
    """The remark of each poster wall against the dialog table."""
    lines = {}
    for r in read_table("DialogData.csv"):
        lines.setdefault(r["id"], []).append(r)
    faults = []
    for spot in spots:
        walls = [c for n, _, _, _ in walk(spot) for c in n.get("components", []) if c["type"] == "Wall"]
        for wall in walls:
            rows = lines.get(str(wall.get("dialogID")), [])
            where = f"Level{level}: {spot['name']} says conversation {wall.get('dialogID')}"
            if not rows:
                faults.append(f"{where}, which the dialog table does not have")
                continue
            if sorted(int(r["index"]) for r in rows) != list(range(1, len(rows) + 1)):
                faults.append(f"{where}, whose lines are not numbered 1, 2, ... without gaps")
            for r in rows:
                if r["isPlayer"] == "0":
                    faults.append(f"{where}, whose line {r['index']} is not the figure's own")
                if not all(r[k] for k in ("content_cn", "content_en", "content_jp")):
                    faults.append(f"{where}, whose line {r['index']} lacks a language")
    return faults


def check_purchases(level, kinds):
    """The shop and purchase tables against the shop kinds standing in the street of `level`."""
    faults = []
    shops = {}
    for n, r in enumerate(read_table("ShopsData.csv"), 2):
        try:
            shops[int(r["id"])] = (r["name"], [int(g) for g in r["goods"].split(";")], r["openLevel"])
        except (AttributeError, TypeError, ValueError):
            faults.append(f"assets/Tables/ShopsData.csv: line {n}: id and goods must be whole numbers")
    for name, stock, open_level in shops.values():
        if str(level) in open_level and name not in kinds:
            faults.append(f"Level{level}: the {name} is open in level {level} but does not stand in its street")
    for n, r in enumerate(read_table("PurchaseData.csv"), 2):
        try:
            shop_id, good = int(r["shopId"]), int(r["goodId"])
        except (TypeError, ValueError):
            faults.append(f"assets/Tables/PurchaseData.csv: line {n}: shopId and goodId must be whole numbers")
            continue
        if shop_id not in shops:
            faults.append(f"assets/Tables/PurchaseData.csv: line {n}: shop {shop_id} is not in ShopsData.csv")
            continue
        name, stock, open_level = shops[shop_id]
        if level >= len(stock) or stock[level] != good:
            continue  # not a candidate of this level's list
        if name not in kinds or str(level) not in open_level:
            faults.append(f"Level{level}: the purchase list may ask for {r['id']} (good {good}), but no open "
                          f"{name} stands in the street to sell it")
    return faults


def check_street_ends(level, by_name):
    """The figure must be able to walk from where it leaves the bus to home, and no further than the
    street is drawn."""
    ends = [by_name.get(n, (None, None))[1] for n in ("StreetEnd_Left", "StreetEnd_Right")]
    if None in ends:
        return [f"Level{level}: StreetEnds needs StreetEnd_Left and StreetEnd_Right"]
    left, right = ends[0][0], ends[1][0]
    inside = {n: by_name[n][1][0] for n in ("Player", "Shelter_BusStop", "House_Home") if n in by_name}
    faults = [f"Level{level}: {n} at x={x:.2f} lies beyond the street ends ({left:.2f}, {right:.2f})"
              for n, x in inside.items() if not left < x < right]
    tiles = [w[0] for n, (_, w) in by_name.items() if n and n.startswith("Pavement_")]
    if tiles and not (min(tiles) < left and right < max(tiles)):
        faults.append(f"Level{level}: the pavement does not reach past both street ends")
    return faults


def main():
    faults = [f for level in (1, 2, 3) for f in check_level(level)] + missing_clip_files(RES)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
