#!/usr/bin/env python3
"""Writes the three level scenes and the street prefabs they are built from.

    python3 tools/levels/make_levels.py        (from the repository root)

Each street is described once below (houses, shelters, checkpoints, lamps, ice) and laid out the
same way: the walking line is y = 0, houses stand behind it, the road runs in front of it.
The scenes are generated so the three streets stay consistent; edit the tables, not the JSON.
"""
import csv
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dressing  # noqa: E402
import hydrants  # noqa: E402
import traffic  # noqa: E402
from audio_sources import audio_objects, spot_source  # noqa: E402
from nodes import box, obj  # noqa: E402
import night_panels  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")
SCENES = os.path.join(ROOT, "assets", "Scenes")
TABLES = os.path.join(ROOT, "assets", "Tables")

# Street bands (world y): pavement top, kerb, road, far kerb, front pavement.
PAVE_TOP = 0.35
KERB_TOP = -0.45
ROAD_TOP = -0.69
ROAD_BOTTOM = -3.29
FRONT_KERB_BOTTOM = -3.53
VIEW_BOTTOM = -5.4
CONFINE_BOTTOM = -4.4  # keeps the view from sinking into the road: more street, less tarmac
TILE = 8.0
STREET_END_MARGIN = 5.0  # how far the figure may walk beyond the bus stop and beyond home
HOUSE_SIZES = [(6.56, 4.76), (7.36, 5.36), (8.16, 4.96), (8.96, 5.76)]


# ---- small builders ------------------------------------------------------------------------------

def sprite(img, layer="Default", order=0, pivot=(0.5, 0.0), size=None, color=None, flip_x=False):
    c = {"type": "SpriteRenderer", "sprite": img, "pivot": list(pivot), "sortingLayer": layer,
         "sortingOrder": order}
    if size:
        c["size"] = list(size)
    if color:
        c["color"] = color
    if flip_x:
        c["flipX"] = True
    return c






def instance(prefab, name=None, pos=None, overrides=None, add=None, **extra):
    o = {"prefab": prefab}
    if name:
        o["name"] = name
    for key in ("active", "scale"):
        if key in extra:
            o[key] = extra[key]
    if pos is not None:
        o["position"] = [round(p, 3) for p in pos]
    if overrides:
        o["overrides"] = overrides
    if add:
        o["add"] = add
    return o


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- prefabs -------------------------------------------------------------------------------------

def shelter_prefab(level, kind):
    """A roof the figure can stand under: the picture and, on layer Default, the trigger tagged
    "Shelter" that the upward roof ray meets. Nothing else in a level sits on Default with a collider."""
    img = f"Images/Level{level}/Shelter_{kind}"
    if kind == "Awning":
        pic = sprite(img, "Back", 20, size=(3.4, 1.2))
        roof = obj("Roof", (0, 0.75), [box((3.3, 0.5))], tag="Shelter", layer="Default")
        children = [obj("Picture", (0, 0), [pic])]
        if level == 3:
            children.append(obj("Snow", (0, 1.02), [sprite("Images/Level3/SnowCap_Awning", "Back", 21,
                                                          size=(3.38, 0.4))]))
        width = 3.3
    elif kind == "Roof":
        pic = sprite(img, "Back", 20, size=(4.4, 1.3))
        roof = obj("Roof", (0, 0.85), [box((4.2, 0.5))], tag="Shelter", layer="Default")
        children = [obj("Picture", (0, 0), [pic])]
        width = 4.2
    else:  # BusStop: stands on the pavement, roof at about 2.6
        pic = sprite(img, "Back", 22, size=(4.8, 3.0))
        roof = obj("Roof", (-0.1, 2.6), [box((4.2, 0.4))], tag="Shelter", layer="Default")
        children = [obj("Picture", (0, 0), [pic])]
        width = 4.2
    children.append(roof)
    return obj(f"Shelter_{kind}", None, None, children), width


# The button that Interactive is on, for the device the player uses (ControllerType order).
PRESS_HINTS = [f"Images/Player/Player_BreakHint_{kind}" for kind in ("Keyboard", "PlayStation", "Xbox", "Touch")]


def press_hint(name, pos, size, order):
    return obj(name, pos, [sprite(PRESS_HINTS[0], "Front", order, pivot=(0.5, 0.5), size=(size, size)),
                           {"type": "ControllerIcon", "sprites": PRESS_HINTS}])


def checkpoint_prefab():
    """An umbrella recovery point: the stand, its bubble icon, the walk-in points and its area."""
    render = obj("Render", (0, 0), [sprite("Images/Props/Checkpoint", "Back", 30, pivot=(0.41, 0.0),
                                           size=(1.7, 2.0)),
                                    {"type": "Animator", "controller": "Animations/Level/Checkpoint"}])
    icon = obj("OpenIcon", (0, 2.55), [sprite("Images/Props/Checkpoint_Bubble", "Front", 40, pivot=(0.5, 0.0),
                                              size=(1.05, 1.125))],
               [press_hint("Key", (0.72, 0.62), 0.56, 41)], active=False)
    return obj("UmbrellaRecoveryPoint", None,
               [box((3.0, 2.4), (0, 1.2)),
                {"type": "UmbrellaRecoveryPoint", "index": 1, "openIcon": "OpenIcon", "recoveryTime": 1}],
               [render, icon,
                obj("Position_WalkIn", (-1.1, 0)),
                obj("Position_Stand", (-0.45, 0))],
               tag="Interactive", layer="Interactive")


def ice_prefab():
    """An ice patch on the pavement: the figure slides while on it (while getting cold)."""
    return obj("Ice", None,
               [box((3.2, 1.2), (0, 0.4)), {"type": "Ice", "leftEdge": "LeftEdge", "rightEdge": "RightEdge",
                                             "leftPoint": "LeftPoint", "rightPoint": "RightPoint"}],
               [obj("Picture", (0, -0.25), [sprite("Images/Level3/IcePatch", "Middle", 6, size=(3.4, 0.44))]),
                obj("LeftEdge", (-1.6, 0)), obj("RightEdge", (1.6, 0)),
                obj("LeftPoint", (-2.2, 0)), obj("RightPoint", (2.2, 0))],
               tag="Ice", layer="Ground")


def lamp_prefab(level):
    """A lamp placed unlit: the street lights' manager lights it from the second evening on. Its glow goes
    with its light."""
    glow = obj("Glow", (0, -3.8), [sprite(f"Images/Level{level}/StreetLamp_Glow", "Front", 9, size=(4.0, 4.6))])
    pole = obj("Pole", (0, 0), [sprite(f"Images/Level{level}/StreetLamp", "Front", 10, size=(1.2, 4.6))])
    light = obj("Light", (0, 3.8), [{"type": "Light2D", "lightType": "Point", "color": "#FFE6A8",
                                     "intensity": {1: 0.6, 2: 1.3, 3: 0.5}[level],
                                     "outerRadius": 3.6 if level == 2 else 3.0}], [glow], active=False)
    return obj("StreetLamp", None, None, [pole, light])


def bus_prefab():
    """The intro bus. Wheel centres sit 0.44 above the road, the door 3.56 right of the centre."""
    wheels, sprays = [], []
    for side, x in (("Left", -3.3), ("Right", 2.4)):
        wheels.append(obj(f"Tire{side}", (x, 0.44), [sprite("Images/Bus/Bus_Wheel", "Foreground", 6,
                                                          pivot=(0.5, 0.5), size=(1.0, 1.0))]))
        sprays.append(obj(f"Spray{side}", (x - 0.3, 0.05), [sprite("Images/Bus/Bus_Spray", "Foreground", 1,
                                                                 pivot=(0.5, 0.5), size=(3.2, 3.2))],
                          scale=[0, 0]))
    positions = obj("InBusPositions", (0, 0), None,
                    [obj("Seat", (-1.6, 0.42)), obj("Aisle", (2.9, 0.42)), obj("Door", (3.56, 0.3))])
    children = [
        obj("Interior", (0, 0), [sprite("Images/Bus/Bus_Interior", "Foreground", 2, size=(11.2, 3.2))]),
        obj("PlayerInBus", (-1.6, 0.42), [sprite("Images/Player/Player_InBus", "Foreground", 3,
                                                 pivot=(0.5, 0.016667), size=(3.2, 2.4))]),
        obj("Body", (0, 0), [sprite("Images/Bus/Bus_Body", "Foreground", 4, size=(11.2, 3.2))]),
        obj("Glass", (0, 0), [sprite("Images/Bus/Bus_Glass", "Foreground", 5, size=(11.2, 3.2))]),
        positions,
    ] + wheels + sprays
    game_start = {
        "type": "GameStart", "tireLeft": "TireLeft", "tireRight": "TireRight", "sprayLeft": "SprayLeft",
        "sprayRight": "SprayRight", "playerInBus": "PlayerInBus",
        "playerInBus_positions": ["InBusPositions/Seat", "InBusPositions/Aisle", "InBusPositions/Door"],
        # Brakes softly into the stop; below 0.1 it counts as stopped.
        "distanceVersusSpeed_near": [[0, 1], [0.55, 0.85], [0.8, 0.45], [0.95, 0.16], [1, 0.04]],
        # Pulls away gently, then picks up speed.
        "distanceVersusSpeed_leave": [[0, 0.12], [0.3, 0.45], [1, 1]],
        "rotateSpeed": 270,
    }
    return obj("Bus", None, [game_start], children)


CHECKPOINT_CONTROLLER = {
    "parameters": [{"name": "Open", "type": "bool"}, {"name": "Repairing", "type": "trigger"}],
    "layers": [{
        "name": "Base", "defaultState": "Closed",
        "states": [
            {"name": "Closed", "clip": "Animations/Level/Checkpoint_Closed",
             "transitions": [{"to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}]},
                             {"to": "Repairing", "conditions": [{"parameter": "Repairing", "mode": "If"}]}]},
            {"name": "Open", "clip": "Animations/Level/Checkpoint_Open",
             "transitions": [{"to": "Closed", "conditions": [{"parameter": "Open", "mode": "IfNot"}]},
                             {"to": "Repairing", "conditions": [{"parameter": "Repairing", "mode": "If"}]}]},
            {"name": "Repairing", "clip": "Animations/Level/Checkpoint_Repairing",
             "transitions": [{"to": "Open", "hasExitTime": True, "exitTime": 1,
                              "conditions": [{"parameter": "Open", "mode": "If"}]},
                             {"to": "Closed", "hasExitTime": True, "exitTime": 1}]},
        ]}],
}


def clip(length, loop, curves):
    return {"length": length, "loop": loop, "curves": curves}


def scale_curve(keys):
    return {"path": ".", "property": "scale", "keyframes": [{"t": t, "v": v} for t, v in keys]}


def rot_curve(keys):
    return {"path": ".", "property": "rotation", "keyframes": [{"t": t, "v": v} for t, v in keys]}


CHECKPOINT_CLIPS = {
    "Checkpoint_Closed": clip(1.0, True, [scale_curve([(0, [1, 1])]), rot_curve([(0, 0)])]),
    # The stand leans towards the figure as it opens up.
    "Checkpoint_Open": clip(0.3, False, [scale_curve([(0, [1, 1]), (0.3, [1.06, 1.04])]),
                                        rot_curve([(0, 0), (0.3, 3)])]),
    # A little shake while the umbrella is mended.
    "Checkpoint_Repairing": clip(0.8, False, [rot_curve([(0, 0), (0.1, -4), (0.2, 4), (0.3, -3), (0.4, 3),
                                                         (0.5, -2), (0.6, 2), (0.8, 0)]),
                                              scale_curve([(0, [1, 1]), (0.4, [1.05, 1.05]), (0.8, [1, 1])])]),
}


# ---- buildings and spots ------------------------------------------------------------------------
# A building stands with its bottom centre on the back edge of the pavement. Its parts, in units from that
# point, follow the pictures (Images/README.md): the window and the door of the façade, the counter inside.
BUILDING_W, BUILDING_H = 7.48, 5.68
BUILDING_Y = PAVE_TOP - 0.02
SHOP_WINDOW_X = -1.45
DOOR_X = 2.0
COUNTER_X, COUNTER_TOP = -1.3, 1.0
# The home's shelf stands low enough to keep its top clear of the clock on the wall. A slot is a good's foot on
# one of its three boards (their tops in the picture: 0.8, 1.5 and 0.14 above the shelf's foot), left to right:
# the first goods go at eye height on the middle board, which has a board above it, then the top and the bottom.
HOME_SHELF_X, HOME_SHELF_Y = 0.9, 1.2
HOME_SLOTS = [(HOME_SHELF_X + dx, HOME_SHELF_Y + board) for board in (0.8, 1.5, 0.14) for dx in (-0.55, 0, 0.55)]
# The little table's top, where the accessories stand either side of its vase.
SIDE_TABLE_X, SIDE_TABLE_TOP = -0.5, 1.06
# Inside, the room covers the street's back and middle pictures (awnings, benches, puddles) and the figure,
# on Default, walks in front of it; what the street draws higher the building moves behind the room while
# the figure is in. The door and its sign stay above the room, so the way out shows from inside.
INSIDE = "Middle"
ROOM, FLOOR, FURNITURE, ON_FURNITURE, ON_TOP, DOOR, DOOR_SIGN = range(20, 27)


def table_rows(name):
    """The rows of a data table as dicts, each with the line it stands on for fault messages."""
    path = os.path.join(TABLES, name)
    with open(path, encoding="utf-8") as f:
        return [dict(row, line=n) for n, row in enumerate(csv.DictReader(f), 2)]


def read_goods():
    """Good id -> (name, shop id), from the goods table."""
    goods = {}
    for r in table_rows("GoodsData.csv"):
        try:
            goods[int(r["id"])] = (r["name"], int(r["shopId"]))
        except (TypeError, ValueError):
            raise SystemExit(f"assets/Tables/GoodsData.csv: line {r['line']}: id and shopId must be whole numbers")
    return goods


def read_shops(goods):
    """Shop name -> (shop id, the names of its goods by level, each once), from the shop table."""
    shops = {}
    for r in table_rows("ShopsData.csv"):
        try:
            ids = [int(g) for g in r["goods"].split(";")]
            shop_id = int(r["id"])
        except (AttributeError, TypeError, ValueError):
            raise SystemExit(f"assets/Tables/ShopsData.csv: line {r['line']}: id and goods must be whole numbers")
        unknown = [g for g in ids if g and g not in goods]
        if unknown:
            raise SystemExit(f"assets/Tables/ShopsData.csv: line {r['line']}: goods {unknown} are not in GoodsData.csv")
        shops[r["name"]] = (shop_id, [goods[g][0] for g in dict.fromkeys(ids) if g])
    return shops


# Shop kinds with their row in the shop table and the goods on their shelves, all read from the tables.
GOODS = read_goods()
SHOPS = read_shops(GOODS)
SHOP_KINDS = {kind: shop_id for kind, (shop_id, _) in SHOPS.items()}
GOOD_IDS = {name: good_id for good_id, (name, _) in GOODS.items()}
SHOP_GOODS = {kind: names for kind, (_, names) in SHOPS.items()}
# Shop 3 sells accessories: at home they are switched on by name on the little table, not put on the shelf.
ACCESSORY_SHOP = 3
ACCESSORIES = [name for name, shop_id in GOODS.values() if shop_id == ACCESSORY_SHOP]


def goods_showing(kind):
    """The children of a shop's "GoodsShowing": one per good it sells, named by the good's id, all hidden; the
    shop switches on the one of the level. They share one place on the counter, as one shows at a time."""
    return [obj(str(GOOD_IDS[g]), (0, 0), [sprite(f"Images/Goods/{g}", INSIDE, ON_FURNITURE, size=(0.6, 0.6))],
                active=False) for g in SHOP_GOODS[kind]]


def accessories_showing():
    """The children of the home's "AccessoriesShowing": one per accessory, named by the good, side by side on the
    little table, either side of its vase, and hidden until the figure owns it."""
    step = 0.76
    return [obj(g, (step * (i - (len(ACCESSORIES) - 1) / 2), 0),
                [sprite(f"Images/Goods/{g}", INSIDE, ON_FURNITURE, size=(0.7, 0.7))], active=False)
            for i, g in enumerate(ACCESSORIES)]
# The closed sign in each language: opening on a later level, or closed.
SIGN_LANGUAGE = "English"  # shown until the language component picks the player's

ICON_SCALE = 0.4  # the prompt's own size in the world: "PC" below it scales back to full size


def prompt(name, pos, icon, order=40, kind="Null"):
    """A spot's prompt, hidden at first: on "PC" the paper bubble, the kind's icon in it and, as
    "InteractiveTip", the button to press on the device in use. On a touch device the HUD's interaction
    button offers `kind` instead ("Null": a door, or sitting down under a bench)."""
    pc = obj("PC", (0, 0), [sprite("Images/Props/Prompt_Bubble", "Front", order, size=(0.9, 0.975))],
             [obj("Icon", (0, 0.5), [sprite(f"Images/UI/{icon}", "Front", order + 1, pivot=(0.5, 0.5),
                                            size=(0.6, 0.6))]),
              obj("InteractiveTip", (0.5, 0.85), [sprite(PRESS_HINTS[0], "Front", order + 2, pivot=(0.5, 0.5),
                                                         size=(0.42, 0.42))])],
             scale=[1 / ICON_SCALE, 1 / ICON_SCALE])
    return obj(name, pos, [{"type": "InteractiveIcon", "tipSprites": PRESS_HINTS, "interactiveType": kind}],
               [pc], active=False)


def field(size, offset=None):
    """The trigger area of an interaction spot, on the layer the figure's interaction probe meets."""
    return box(size, offset or (0, size[1] / 2))


def markers(named_points):
    """Empty marker objects, one per (name, position)."""
    return [obj(n, p) for n, p in named_points]


def shop_door(level, picture, with_sign):
    """A door of the façade: its picture, its area, its prompt and the walk points of going in and out
    (street, doorway, room; the way out walks the first two backwards)."""
    down = -BUILDING_Y
    children = [prompt("OpenIcon", (0, 2.6), "Door"),
                obj("Position_0_Street", (-0.6, down)), obj("Position_1_Doorway", (0, down)),
                obj("Position_2_Room", (-1.6, down))]
    if with_sign:
        signs = [obj(n, (0, 0), [sprite(f"Images/Props/{pic}_{SIGN_LANGUAGE}", INSIDE, DOOR_SIGN, pivot=(0.5, 0.5),
                                        size=(0.9, 0.6))], active=False)
                 for n, pic in (("TextTomorrow", "Sign_Tomorrow"), ("TextClose", "Sign_Closed"))]
        children.append(obj("OpenTime", (0, 1.55), None, signs, active=False))
    return obj("Door", (DOOR_X, 0), [sprite(picture, INSIDE, DOOR, size=(1.2, 2.4)), field((1.4, 2.4))],
               children, tag="Interactive", layer="Interactive")


def inside_common(room, floor):
    return [obj("Room", (0, 0), [sprite(room, INSIDE, ROOM, size=(BUILDING_W, BUILDING_H))]),
            # floorboards over the pavement in front of the room
            obj("Floor", (0, KERB_TOP + 0.0 - BUILDING_Y), [sprite(floor, INSIDE, FLOOR,
                                                                    size=(BUILDING_W, PAVE_TOP - KERB_TOP))])]


def building_extras(light_pos, colour):
    """What every building carries beside façade and interior: its lamp light (switched by the building),
    its own view, and the walls that keep the figure inside."""
    walls = [obj(n, (x, 1.5), [box((0.2, 3.0), trigger=False)], layer="Ground")
             for n, x in (("LeftWall", -BUILDING_W / 2 + 0.2), ("RightWall", BUILDING_W / 2 - 0.2))]
    return [obj("Light", light_pos, [{"type": "Light2D", "lightType": "Point", "color": colour, "intensity": 1.0,
                                      "outerRadius": 4.5}], active=False),
            obj("CM vcam", (0, 2.2), [{"type": "VirtualCamera", "orthographicSize": 3.4, "priority": 20,
                                       "enabled": False}]),
            obj("InsideCollider", (0, -BUILDING_Y), None, walls, active=False)]


DOOR_CONTROLLER = {
    "parameters": [{"name": "Open", "type": "bool"}],
    "layers": [{
        "name": "Base", "defaultState": "Closed",
        "states": [
            {"name": "Closed", "clip": "Animations/Level/Door_Closed",
             "transitions": [{"to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}]}]},
            {"name": "Open", "clip": "Animations/Level/Door_Open",
             "transitions": [{"to": "Closed", "conditions": [{"parameter": "Open", "mode": "IfNot"}]}]},
        ]}],
}
# The door swings a little on its hinge as it opens.
DOOR_CLIPS = {
    "Door_Closed": clip(1.0, True, [scale_curve([(0, [1, 1])])]),
    "Door_Open": clip(0.3, False, [scale_curve([(0, [1, 1]), (0.3, [0.9, 1])])]),
}


def door_game_parts(door, root_path):
    """The door's own behaviour, its hinge animation and, on a shop's door, the closed sign's two texts."""
    door["components"] += [{"type": "Door", "openIcon": f"{root_path}/OpenIcon"},
                           {"type": "Animator", "controller": "Animations/Level/Door"}]
    for child in door["children"]:
        if child["name"] == "OpenTime":
            child["components"] = [{"type": "OpenTime", "textTomorrow": f"{root_path}/OpenTime/TextTomorrow",
                                    "textClose": f"{root_path}/OpenTime/TextClose"}]
    return door


def shop_prefab(level, kind):
    """A shop: "Surface" (façade, lit window, door, closed sign), "Inside" (room, counter goods, buying spot,
    service bell and, in the snow, a stove) and its light, view and inside walls."""
    d = f"Images/Level{level}"
    surface = obj("Surface", (0, 0), None, [
        obj("Facade", (0, 0), [sprite(f"{d}/Shop_{kind}", "Back", 14, size=(BUILDING_W, BUILDING_H))]),
        obj("Window", (SHOP_WINDOW_X, 0.2), [sprite(f"{d}/ShopWindow_{kind}", "Back", 15, size=(3.6, 2.2))]),
        door_game_parts(shop_door(level, f"{d}/ShopDoor_{kind}", True), "Surface/Door")])
    showing = goods_showing(kind)
    buying = obj("BuyingIcon", (0, 2.1), None, [
        obj("Buying", (0, 0), [sprite("Images/Shops/Buying", "Front", 40, size=(1.3, 1.4))],
            [obj("Price", (0, -0.3), None, [obj("PriceBackground", (0, 0),
                                                [sprite("Images/Shops/PriceTag", "Front", 41, pivot=(0.5, 0.5),
                                                        size=(1.2, 0.44))],
                                                [obj("PriceText", (0, 0), [{"type": "WorldText", "text": "¥0",
                                                                            "fontSize": 26, "color": "#3A342D",
                                                                            "language": "English",
                                                                            "sortingLayer": "Front",
                                                                            "sortingOrder": 42}])])]),
             press_hint("Key", (0.55, 1.2), 0.42, 42)], active=False),
        obj("NoBuying", (0, 0), [sprite("Images/Shops/NoBuying", "Front", 40, size=(1.3, 1.4))], active=False)])
    inside = inside_common(f"Images/Shops/Inside_{kind}", "Images/Shops/Floor") + [
        obj("GoodsShowing", (COUNTER_X - 0.2, COUNTER_TOP), None, showing),
        obj("BuyingField", (COUNTER_X, -BUILDING_Y), [field((1.8, 2.2)), {"type": "BuyingField"}], [buying],
            tag="Interactive",
            layer="Interactive"),
        obj("ServiceBell", (COUNTER_X + 0.95, COUNTER_TOP),
            [sprite("Images/Shops/ServiceBell", INSIDE, ON_FURNITURE, size=(0.7, 0.5)),
             field((1.0, 2.0), (0, 1.0 - COUNTER_TOP - BUILDING_Y)),
             {"type": "ServiceBell", "TipIcon": "Inside/ServiceBell/TipIcon"}, spot_source("ServiceBell")],
            [prompt("TipIcon", (0, 1.0), "Check")], tag="Interactive", layer="Interactive")]
    if level == 3:  # the snowy level's shops have a stove to warm up at
        inside.append(obj("Fire", (0.95, 0.3), [sprite("Images/Shops/Hearth", INSIDE, FURNITURE, size=(1.6, 1.9)),
                                                field((1.8, 2.2), (0, 1.1 - 0.3 - BUILDING_Y)),
                                                {"type": "Fire", "TipIcon": "Inside/Fire/TipIcon", "fire": "Inside/Fire/Flame",
                                                 "mask": "Inside/Fire/Mask"}],
                          [obj("Flame", (0, 0), [sprite("Images/Shops/Hearth_Fire", INSIDE, ON_FURNITURE, size=(1.6, 1.9))]),
                           obj("Mask", (0, 0), [sprite("Images/Shops/Hearth_Out", INSIDE, ON_FURNITURE, size=(1.6, 1.9))],
                               active=False),
                           prompt("TipIcon", (0, 2.1), "Check", kind="Check")], tag="Interactive", layer="Interactive"))
    children = [surface, obj("Inside", (0, 0), None, inside, active=False)] + \
        building_extras((COUNTER_X, 3.7), "#FFE6A8")
    if STREETS[level]["night"]:  # the lit window glows onto the street; the shop puts it out when closed
        children.append(obj("WindowLight", (SHOP_WINDOW_X, 1.6 - BUILDING_Y),
                            [{"type": "Light2D", "lightType": "Point", "color": "#F2C46D", "intensity": 1.1,
                              "outerRadius": 3.2}]))
    return obj(f"Shop_{kind}", None, [{"type": "Shop", "id": SHOP_KINDS[kind], "music": kind}], children)


def home_prefab(level):
    """The figure's home: its façade and door, and inside the bed, the shelf where the day's goods are put
    ("GoodsShowing" and its slots), the little table for accessories and the umbrella in its stand."""
    d = f"Images/Level{level}"
    surface = obj("Surface", (0, 0), None, [
        obj("Facade", (0, 0), [sprite(f"{d}/Home", "Back", 14, size=(BUILDING_W, BUILDING_H))]),
        door_game_parts(shop_door(level, f"{d}/Home_Door", False), "Surface/Door")])
    slots = [obj(f"Slot_{i + 1}", (x, y)) for i, (x, y) in enumerate(HOME_SLOTS)]
    accessories = accessories_showing()
    inside = inside_common("Images/Home/Inside", "Images/Home/Floor") + [
        obj("Bed", (-2.3, 0.05), [field((2.6, 2.0), (0, 1.0 - 0.05 - BUILDING_Y)),
                                  {"type": "Bed", "openIcon": "Inside/Bed/OpenIcon",
                                   "paperLie": "Inside/Bed/Paper_Lie"}],
            [obj("Picture", (0, 0), [sprite("Images/Home/Bed", INSIDE, FURNITURE, size=(2.6, 1.3))]),
             night_panels.paper_lie(sprite, INSIDE, ON_FURNITURE),
             prompt("OpenIcon", (0.3, 1.5), "Sleep", kind="Sleep")], tag="Interactive", layer="Interactive"),
        obj("GoodsShelf", (HOME_SHELF_X, HOME_SHELF_Y), [sprite("Images/Home/GoodsShelf", INSIDE, FURNITURE, size=(2.0, 2.2))]),
        obj("GoodsShowing", (0, 0), None, slots),
        obj("SideTable", (SIDE_TABLE_X, SIDE_TABLE_TOP - 0.84), [sprite("Images/Home/SideTable", INSIDE, FURNITURE, size=(1.4, 1.1))]),
        obj("AccessoriesShowing", (SIDE_TABLE_X, SIDE_TABLE_TOP), None, accessories),
        obj("UmbrellaStand", (2.95, 0.22), [sprite("Images/Home/UmbrellaStand", INSIDE, ON_TOP, size=(0.7, 1.0))],
            [obj("Umbrella_House", (0, 0.45), [sprite("Images/Home/Umbrella_House", INSIDE, ON_FURNITURE, size=(0.7, 2.0)),
                                               {"type": "Umbrella_House"}])])]
    children = [surface, obj("Inside", (0, 0), None, inside, active=False)] + \
        building_extras((-0.4, 3.7), "#FFE6A8")
    return obj("Home", None, [{"type": "Home", "music": "Home"}], children)


def bench_prefab(level):
    """A bench on the pavement; the figure sits at "SitPosition" (its seat line 0.30 below the seat top)."""
    return obj("Bench", None, [field((2.4, 2.0)), {"type": "Bench", "TipIcon": "TipIcon"}],
               [obj("Picture", (0, 0.05), [sprite(f"Images/Level{level}/Bench", "Middle", 8, size=(2.2, 1.0))]),
                obj("SitPosition", (0.2, 0.23)), prompt("TipIcon", (0, 1.4), "Sit", kind="Sit")],
               tag="Interactive", layer="Interactive")


def drying_box_prefab(level):
    """A booth with a warm fan: walk to its front, step up inside; the umbrella hangs inside meanwhile."""
    d = f"Images/Level{level}"
    return obj("DryingBox", None, [field((2.2, 2.4)), {"type": "DryingBox", "openIcon_recover": "OpenIcon_Recover",
                                                       "openIcon_exit": "OpenIcon_Exit"}],
               [obj("Back", (0, 0.05), [sprite(f"{d}/DryingBox", "Middle", 8, size=(1.7, 2.7))]),
                obj("Glass", (0, 0.05), [sprite(f"{d}/DryingBox_Glass", "Front", 3, size=(1.7, 2.7))]),
                obj("Umbrella", (0.55, 0.6), [sprite("Images/Home/Umbrella_House", "Middle", 9, size=(0.5, 1.43))],
                    active=False),
                obj("Position_0_Front", (-1.0, 0)), obj("Position_Vertical_1_Inside", (0, 0.12)),
                prompt("OpenIcon_Recover", (0, 2.9), "Check", kind="Check"),
                prompt("OpenIcon_Exit", (0, 2.9), "Stand", kind="Stand")],
               tag="Interactive", layer="Interactive")


def wind_chime_prefab(level):
    return obj("WindChime", None, [field((1.6, 2.4)), {"type": "AeolianBell", "TipIcon": "TipIcon"},
                                   spot_source("AeolianBell")],
               [obj("Picture", (0, 0.3), [sprite(f"Images/Level{level}/WindChime", "Back", 19, size=(1.2, 2.6))]),
                prompt("TipIcon", (0.4, 3.0), "Check", kind="Check")], tag="Interactive", layer="Interactive")


def garbage_can_prefab(level):
    return obj("GarbageCan", None, [field((1.4, 2.0)), {"type": "GarbageCan", "item": "Item", "TipIcon": "TipIcon"}],
               [obj("Picture", (0, 0.1), [sprite(f"Images/Level{level}/GarbageCan", "Middle", 8, size=(0.9, 1.1))]),
                obj("Item", (0.05, 1.12), [sprite("Images/Props/GarbageCan_Paper", "Middle", 7, size=(0.4, 0.34))]),
                prompt("TipIcon", (0, 1.6), "Check", kind="Check")], tag="Interactive", layer="Interactive")


# The figure's remark at each street's poster wall: the dialog table's conversation.
WALL_DIALOGS = {1: 6101, 2: 6201, 3: 6301}


def wall_prefab(level):
    """A garden wall with a poster; walking past it starts a remark, no button."""
    return obj("Wall", None, [field((3.0, 2.0)), {"type": "Wall", "dialogID": WALL_DIALOGS[level]}],
               [obj("Picture", (0, 0.2), [sprite(f"Images/Level{level}/PosterWall", "Back", 18, size=(3.2, 1.9))])],
               tag="Interactive", layer="Interactive")


SPOT_PREFABS = {"Bench": bench_prefab, "DryingBox": drying_box_prefab, "WindChime": wind_chime_prefab,
                "GarbageCan": garbage_can_prefab, "Wall": wall_prefab}


# ---- the three streets ---------------------------------------------------------------------------

# house: (x of its left edge, picture 1-4 or a shop kind); every shop window gets an awning above it;
# shelters: (x, kind) of the other roofs; spots: (x, kind) of benches, drying boxes, wind chimes, garbage cans
# and poster walls; home: x of the home's centre; lamps, puddles: x; checkpoints: x; parts: the section markers.
STREETS = {
    1: dict(
        length=140, stop=0, home=134,
        houses=[(-12, 2), (-4.5, 1), (2.5, 3), (11.2, 4), (20.8, "Bakery"), (28.7, 1), (35.8, 3), (44.5, "Grocer"),
                (52.5, 4), (62, 1), (69, 3), (77.7, "Stationer"), (85.6, 4), (95.1, 1), (102.2, 3),
                (110.9, "Pharmacy"), (118.8, 1), (137.9, 3), (146.1, 2)],
        shelters=[(61, "Roof"), (92, "Roof"), (120, "Roof")],
        spots=[(30.5, "Bench"), (33.6, "GarbageCan"), (64.5, "Bench"), (71.5, "DryingBox"), (91.2, "WindChime"),
               (100.5, "Bench"), (120.9, "GarbageCan"), (127.8, "Wall")],
        lamps=[6, 24, 42, 58, 80, 98, 114, 131],
        puddles=[10, 33, 55, 84, 111],
        checkpoints=[38, 88],
        parts=[8, 44, 84, 126],
        ice=[], piles=[],
        rain=dict(rate=320, velocity=[-2.5, -17]), snow=None, night=False, light=("#F4EFE8", 1.0)),
    2: dict(
        length=155, stop=0, home=149,
        houses=[(-12, 4), (-2.5, 2), (5.3, "AccessoryShop"), (12.4, 3), (21.1, "Bakery"), (29, 4), (38.5, 1),
                (45.6, 3), (54.3, "FlowerStall"), (62.2, 1), (69.3, 4), (78.8, 3), (87.5, "Stationer"), (95.4, 1),
                (102.5, 3), (111.2, 4), (120.7, "TeaShop"), (128.6, 1), (135.7, 3), (153.9, 2)],
        shelters=[(70, "Roof"), (139, "Roof")],
        spots=[(35.2, "Bench"), (49.2, "GarbageCan"), (66.3, "WindChime"), (73.5, "Bench"), (80.5, "DryingBox"),
               (110.5, "Bench"), (133.2, "GarbageCan"), (141.5, "Wall")],
        lamps=[5, 17, 29, 41, 53, 65, 77, 89, 101, 113, 123, 137, 146],
        puddles=[13, 26, 44, 63, 75, 96, 118, 132],
        checkpoints=[45, 100],
        parts=[8, 50, 96, 140],
        ice=[], piles=[],
        rain=dict(rate=520, velocity=[-4, -19]), snow=None, night=True, light=("#8FA0C8", 0.55)),
    3: dict(
        length=130, stop=0, home=124,
        houses=[(-12, 3), (-3.3, 1), (3.8, "Bakery"), (11.7, 4), (21.2, "AccessoryShop"), (29.9, 1), (37, "Grocer"), (44.9, 4),
                (54.4, 3), (63.1, 1), (70.2, "Pharmacy"), (78.1, 3), (86.8, 4), (96.3, 1), (103.4, "TeaShop"),
                (111.3, 3), (129.5, 1), (136.6, 2)],
        shelters=[(42, "Roof"), (76, "Roof"), (110, "Roof")],
        spots=[(108.5, "Wall"), (30.5, "Bench"), (47.2, "GarbageCan"), (56.6, "WindChime"), (60.2, "DryingBox"),
               (90.8, "Bench"), (118.3, "GarbageCan")],
        lamps=[7, 27, 49, 69, 87, 105, 120],
        puddles=[],
        checkpoints=[34, 82],
        parts=[8, 40, 80, 116],
        ice=[24, 52, 66, 98, 114], piles=[3, 20, 46, 72, 90, 102, 127],
        rain=dict(rate=140, velocity=[-1.5, -15]), snow=dict(rate=110, velocity=[-0.8, -2.2]), night=False,
        light=("#FFFFFF", 1.0)),  # plain daylight, so a lamp lit indoors only adds to it
}

# The wood before home: home and all beyond its start move right to make room.
dressing.open_forests(STREETS, BUILDING_W, HOUSE_SIZES)

SHELTER_WIDTH = {}


def street_tiles(level, length):
    d = f"Images/Level{level}"
    tiles = []
    x = -16.0
    i = 0
    while x < length + 16:
        cx = x + TILE / 2
        tiles.append(obj(f"Pavement_{i}", (cx, PAVE_TOP - 0.4), [sprite(f"{d}/Street_Pavement", "Middle", 0,
                                                                        pivot=(0.5, 0.5), size=(TILE + 0.02, 0.8))]))
        tiles.append(obj(f"Kerb_{i}", (cx, KERB_TOP - 0.12), [sprite(f"{d}/Street_Kerb", "Middle", 1, pivot=(0.5, 0.5),
                                                                      size=(TILE + 0.02, 0.24))]))
        tiles.append(obj(f"Road_{i}", (cx, ROAD_TOP - 1.3), [sprite(f"{d}/Street_Road", "Middle", 0, pivot=(0.5, 0.5),
                                                                     size=(TILE + 0.02, 2.6))]))
        tiles.append(obj(f"FarKerb_{i}", (cx, ROAD_BOTTOM - 0.12),
                         [sprite(f"{d}/Street_Kerb", "Foreground", 20, pivot=(0.5, 0.5), size=(TILE + 0.02, 0.24))]))
        tiles.append(obj(f"FrontPavement_{i}", (cx, (FRONT_KERB_BOTTOM + VIEW_BOTTOM) / 2),
                         [sprite(f"{d}/Street_Pavement", "Foreground", 19, pivot=(0.5, 0.5),
                                 size=(TILE + 0.02, FRONT_KERB_BOTTOM - VIEW_BOTTOM))]))
        x += TILE
        i += 1
    return obj("Street", (0, 0), None, tiles)


def shops(street):
    """(x of the door side's centre, kind) of every shop in the street."""
    return [(x + BUILDING_W / 2 - 0.04, pic) for x, pic in street["houses"] if isinstance(pic, str)]


def houses(level, street):
    """The row of buildings. Shops and home are prefabs with their markers; the spots' and buildings' own
    game components go on these instances (each one is described once, here)."""
    d = f"Images/Level{level}"
    out = []
    for i, (x, pic) in enumerate(street["houses"]):
        if isinstance(pic, str):
            continue
        w, h = HOUSE_SIZES[pic - 1]
        name = f"House_{i}"
        children = [obj("Facade", (0, 0), [sprite(f"{d}/House_{pic}", "Back", i % 2, size=(w, h))])]
        if level == 3 and pic in (2, 4):  # flat roofs hold a snow cap
            children.append(obj("Snow", (0, h - 0.25), [sprite("Images/Level3/SnowCap_Wide", "Back", 5,
                                                               size=(w + 0.1, 0.4))]))
        out.append(obj(name, (x + w / 2, PAVE_TOP - 0.02), None, children))
    for i, (x, kind) in enumerate(shops(street)):
        out.append(instance(f"Prefab/Level/Level{level}/Shop_{kind}", f"Shop_{i}_{kind}", (x, BUILDING_Y)))
    out.append(instance(f"Prefab/Level/Level{level}/Home", "House_Home", (street["home"], BUILDING_Y)))
    return obj("Houses", (0, 0), None, out)


def spots(level, street):
    out = [instance(f"Prefab/Level/Level{level}/{kind}", f"{kind}_{i}", (x, 0))
           for i, (x, kind) in enumerate(street["spots"])]
    return obj("Spots", (0, 0), None, out)


def shelters(level, street):
    out = []
    roofs = sorted(street["shelters"] + [(x + SHOP_WINDOW_X, "Awning") for x, _ in shops(street)])
    for i, (x, kind) in enumerate(roofs):
        y = PAVE_TOP - 0.15 if kind == "BusStop" else 2.35
        out.append(instance(f"Prefab/Level/Level{level}/Shelter_{kind}", f"Shelter_{i}", (x, y)))
    out.append(instance(f"Prefab/Level/Level{level}/Shelter_BusStop", "Shelter_BusStop", (street["stop"] - 1.5, 0.2)))
    return obj("Shelters", (0, 0), None, out)


def props(level, street):
    d = f"Images/Level{level}"
    out = []
    for i, x in enumerate(street["puddles"]):
        out.append(obj(f"Puddle_{i}", (x, -0.12), [sprite(f"{d}/Puddle", "Middle", 5, pivot=(0.5, 0.5),
                                                         size=(2.4, 0.48))]))
    for i, x in enumerate(street["piles"]):
        out.append(obj(f"SnowPile_{i}", (x, KERB_TOP - 0.02), [sprite("Images/Level3/SnowPile", "Front", 2,
                                                                      size=(2.6, 0.8))]))
    for i, x in enumerate(street["ice"]):
        out.append(instance("Prefab/Level/Ice", f"Ice_{i}", (x, 0)))
    return obj("Props", (0, 0), None, out)


def checkpoints(street):
    out = []
    for i, x in enumerate(street["checkpoints"]):
        out.append(instance("Prefab/Level/UmbrellaRecoveryPoint", f"UmbrellaRecoveryPoint_{i + 1}", (x, PAVE_TOP - 0.1),
                            overrides=[{"path": "", "type": "UmbrellaRecoveryPoint", "fields": {"index": i + 1}}]))
    return obj("Checkpoints", (0, 0), None, out)


def area_parts(street):
    parts = [obj(f"AreaPart{n + 1}", (x, 2), [box((0.4, 8))], layer="Ignore Raycast")
             for n, x in enumerate(street["parts"])]
    return obj("AreaParts", (0, 0), None, parts)


def street_ends(street):
    """Where the walking line stops: a little behind the bus stop and a little past home. The player
    controller reads their x; the camera confiner and the street tiles reach well beyond them."""
    return obj("StreetEnds", (0, 0), None, [obj("StreetEnd_Left", (street["stop"] - STREET_END_MARGIN, 0)),
                                            obj("StreetEnd_Right", (street["home"] + STREET_END_MARGIN, 0))])


def background(level, street):
    d = f"Images/Level{level}"
    out = []
    x = -20.0
    i = 0
    while x < street["length"] + 20:
        out.append(obj(f"Skyline_{i}", (x + 19.2, PAVE_TOP + 0.6), [sprite(f"{d}/Skyline", "Background", 2,
                                                                         size=(38.4, 5.6))]))
        x += 38.4
        i += 1
    # The skyline drifts with the camera at 60 %, so it reads as far behind the street.
    skyline = obj("Skyline", (0, 0), [{"type": "ParallaxLayer", "parallaxFactor": 0.6}], out)
    return obj("Background", (0, 0), [{"type": "ParallaxBackground"}], [skyline])


def managers(level):
    water = {"type": "CollectWaterManager",
             "wetSprite": [f"Images/Player/Player_Body_Wet{i}" for i in range(3)],
             "iceSprite": [f"Images/Player/Player_Body_Ice{i}" for i in range(3)]}
    kinds = ["GameManager", "DatasManager", "PlatformManager", "InputManager", "SettingManager", "UIManager",
             "UmbrellaRecoveryPointManager", "RestartManager", water, "AudioManager",
             "EndingManager", "MoneyManager", "CollectionManager", "PurchaseListManager"]
    comps = [k if isinstance(k, dict) else {"type": k} for k in kinds]
    return obj("GameManager", None, comps)


def camera(level, street):
    sky = obj("Sky", (0, 0), [sprite(f"Images/Level{level}/Sky", "Background", 0, pivot=(0.5, 0.5), size=(28, 15.75))])
    children = [sky, obj("LeftCreatePosition", (-14, 0)), obj("RightCreatePosition", (14, 0))] + weather(level, street)
    children += traffic.camera_signs()
    bg = {1: "#6E8196", 2: "#222C3B", 3: "#8FA3B8"}[level]
    return obj("Main Camera", (street["stop"], 1.5),
               [{"type": "Camera", "orthographicSize": 6.5, "backgroundColor": bg},
                {"type": "CameraBrain", "defaultBlend": 0.6, "ignoreTimeScale": True},
                {"type": "ParallaxCamera"},
                {"type": "CameraManager", "leftCreatePosition": "Main Camera/LeftCreatePosition",
                 "rightCreatePosition": "Main Camera/RightCreatePosition"}],
               children, tag="MainCamera")


def player(street):
    length = street["length"]
    cam = obj("CM vcam1", (0, 0),
              [{"type": "VirtualCamera", "follow": "Player", "screenX": 0.5, "screenY": 0.62, "xDamping": 0.35,
                "yDamping": 0.5, "orthographicSize": 6.5, "priority": 10},
               {"type": "CameraConfiner", "bounds": {"min": [-14, CONFINE_BOTTOM], "size": [length + 28, 13.8]}},
               {"type": "Camera_Platform", "_pcOffset": [1.6, 0.3], "_mobileOffset": [1.6, 0.5], "_offset": [1.6, 0]}])
    return instance("Prefab/Player/Player", "Player", (street["stop"] + 3.56, 0),
                    overrides=[{"path": "Render", "active": False}],
                    add=[{"path": "", "children": [cam]}])


def bus(street):
    stop = street["stop"]
    # The bus stops a little short of its mark (it counts as stopped below a speed of 0.1).
    return [instance("Prefab/Bus/Bus", "Bus", (stop - 26, ROAD_TOP - 0.2),
                     overrides=[{"path": "", "type": "GameStart",
                                 "fields": {"playerInScene": "Player/Render", "busTarget_near": "IntroMarks/BusTarget_Near",
                                            "busTarget_leave": "IntroMarks/BusTarget_Leave"}}]),
            obj("IntroMarks", (0, 0), None, [obj("BusTarget_Near", (stop + 0.35, 0)),
                                             obj("BusTarget_Leave", (stop + 15, 0))])]


def weather(level, street):
    """Rain (and snow) emitters. They ride on the camera, so the drops are born over the view
    whether or not a frame is drawn."""
    out = []
    rain = street["rain"]
    out.append(obj("Rain", (0, 0), [{"type": "ParticleSystem", "kind": "Rain", "rate": rain["rate"], "maxParticles": 1400,
                                     "area": [30, 17], "followView": False, "velocity": rain["velocity"],
                                     "lifetime": 1.6, "groundY": ROAD_BOTTOM + 0.3, "splashes": True,
                                     "color": "#C9D6E28C" if level != 2 else "#AFC3D8A0", "length": 0.26,
                                     "thickness": 0.022, "sortingLayer": "Effect", "sortingOrder": 0, "seed": 11 + level}]))
    out.append(obj("RainPavement", (0, 0), [{"type": "ParticleSystem", "kind": "Rain", "rate": rain["rate"] * 0.35,
                                             "maxParticles": 500, "area": [30, 17], "followView": False,
                                             "velocity": rain["velocity"], "lifetime": 1.4, "groundY": -0.2,
                                             "splashes": True, "color": "#C9D6E266", "length": 0.22,
                                             "thickness": 0.018, "splashSize": 0.16, "sortingLayer": "Default",
                                             "sortingOrder": -1, "seed": 21 + level}]))
    if street["snow"]:
        snow = street["snow"]
        out.append(obj("Snow", (0, 0), [{"type": "ParticleSystem", "kind": "Snow", "rate": snow["rate"],
                                         "maxParticles": 900, "area": [30, 17], "followView": False,
                                         "velocity": snow["velocity"], "speedJitter": 0.4, "lifetime": 7,
                                         "groundY": ROAD_BOTTOM, "splashes": False, "color": "#F7FAFCD0",
                                         "length": 0.05, "thickness": 0.02, "sortingLayer": "Effect",
                                         "sortingOrder": 1, "seed": 31}]))
    return out


def lighting(street):
    out = []
    if street["light"]:
        colour, intensity = street["light"]
        out.append(obj("GlobalLight", (0, 0), [{"type": "Light2D", "lightType": "Global", "color": colour,
                                                "intensity": intensity}]))
    out.append(obj("Global Volume", (0, 0), [{"type": "PostProcessVolume", "weight": 0, "isGlobal": True}]))
    return out


def window_lights(level, street):
    if not street["night"]:
        return []
    lights = [obj("HomeLight", (street["home"], 1.8), [{"type": "Light2D", "lightType": "Point", "color": "#F2C46D",
                                                          "intensity": 1.2, "outerRadius": 2.6}])]
    return [obj("WindowLights", (0, 0), None, lights)]


def level_scene(level):
    street = STREETS[level]
    map_children = [background(level, street), houses(level, street), street_tiles(level, street["length"]),
                    shelters(level, street), props(level, street), spots(level, street), checkpoints(street)] + window_lights(level, street)
    map_children += [dressing.forest(sys.modules[__name__], street, PAVE_TOP - 0.02, FRONT_KERB_BOTTOM - 0.1),
                     dressing.street_lights(sys.modules[__name__], level, street, KERB_TOP + 0.05)]
    objects = audio_objects() + [
        obj("ArchivesManager", None, [{"type": "ArchivesManager"}]),
        managers(level),
        hydrants.manager(level),
        camera(level, street),
        traffic.vehicle_manager(level),
        obj("Map", (0, 0), None, map_children),
        traffic.puddles(street),
        area_parts(street),
        street_ends(street),
        player(street),
    ] + bus(street) + lighting(street) + dressing.ice_effect(sys.modules[__name__], level) + [
        instance("Prefab/UI/Panel/Panel_Main", "Panel_Main"),
        # The curtain the clock after the bed loads the next level behind.
        obj("LoadingPanel", None, None, [instance("Prefab/UI/Panel/Panel_Loading", "Panel_Loading", active=False)]),
    ]
    return {"objects": objects}


def main():
    lvl = os.path.join(RES, "Prefab", "Level")
    for level in (1, 2, 3):
        for kind in ("Awning", "Roof", "BusStop"):
            p, _ = shelter_prefab(level, kind)
            write(os.path.join(lvl, f"Level{level}", f"Shelter_{kind}.prefab.json"), p)
        write(os.path.join(lvl, f"Level{level}", "StreetLamp.prefab.json"), lamp_prefab(level))
        for kind in SHOP_KINDS:
            write(os.path.join(lvl, f"Level{level}", f"Shop_{kind}.prefab.json"), shop_prefab(level, kind))
        write(os.path.join(lvl, f"Level{level}", "Home.prefab.json"), home_prefab(level))
        for kind, make in SPOT_PREFABS.items():
            write(os.path.join(lvl, f"Level{level}", f"{kind}.prefab.json"), make(level))
    write(os.path.join(lvl, "UmbrellaRecoveryPoint.prefab.json"), checkpoint_prefab())
    write(os.path.join(lvl, "Ice.prefab.json"), ice_prefab())
    dressing.write_prefabs(sys.modules[__name__], lvl)
    dressing.write_ice_material(sys.modules[__name__], RES)
    write(os.path.join(RES, "Prefab", "Bus", "Bus.prefab.json"), bus_prefab())
    traffic.write_prefabs(RES, write)
    hydrants.write_all(RES, write)
    anim = os.path.join(RES, "Animations", "Level")
    write(os.path.join(anim, "Checkpoint.controller.json"), CHECKPOINT_CONTROLLER)
    for name, c in CHECKPOINT_CLIPS.items():
        write(os.path.join(anim, f"{name}.anim.json"), c)
    write(os.path.join(anim, "Door.controller.json"), DOOR_CONTROLLER)
    for name, c in DOOR_CLIPS.items():
        write(os.path.join(anim, f"{name}.anim.json"), c)
    night_panels.write_all(RES, write)
    for level in (1, 2, 3):
        write(os.path.join(SCENES, f"Level{level}.json"), level_scene(level))


if __name__ == "__main__":
    main()
