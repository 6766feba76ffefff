"""The street's traffic: vehicle prefabs, their wheel-spray animation, and what each level scene needs for them
(the vehicle generator with its templates, the warning signs riding on the camera, the puddles on the road).

make_levels.py calls `write_prefabs()` once and puts `scene_objects()` and `camera_signs()` into each scene.
The pictures come from tools/art/vehicles.py, whose SHAPES table also says where the wheels sit.
"""
import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from nodes import box, obj  # noqa: E402
from vehicles import SHAPES  # noqa: E402
from audio_sources import vehicle_sounds  # noqa: E402

PX = 100.0
# Where vehicles drive: the middle of the road, between the near kerb (-0.69) and the far one (-3.29).
LANE_Y = -1.7
# The figure's feet are on y = 0 and its body reaches 1.2 up: a splash must climb from the lane past the kerb
# onto the pavement. Bicycles only throw a little, cars a sheet of water.
SPLASH_TOP = {"Bicycle": 1.9, "Motorcycle": 2.1, "Car": 2.4, "Truck": 2.6}
# How far the splash trails behind a vehicle, beyond its body (units): water is thrown back by the wheels.
SPLASH_TRAIL = {"Bicycle": 0.1, "Motorcycle": 0.3, "Car": 0.5, "Truck": 0.6}
IMG = "Images/Vehicles"
# A vehicle's pictures take three sorting orders in the Foreground layer: the water it throws, its body, its
# wheels. The game lifts each vehicle by a band of three per step nearer (six bands, 1 to 18), so a vehicle
# always draws whole in front of or behind the next one, over the road and under the front pavement (19).
WATER_ORDER, BODY_ORDER, WHEEL_ORDER = 1, 2, 3
PUDDLE_SPLASH_ORDER = 0  # under every vehicle
ANIM = "Animations/Vehicles"

# Per template: kind, speed (units/s; the figure walks at 3, so even a bicycle overtakes it), water per second on an unprotected figure, umbrella wear per second
# on a forward umbrella (it holds 5). A bicycle hardly wets; a car soaks a quarter of the meter in one pass.
VEHICLES = {
    "Bicycle_Yellow": ("Bicycle", 4.2, 0.05, 0.4),
    "Bicycle_Green": ("Bicycle", 4.0, 0.05, 0.4),
    "Bicycle_Blue": ("Bicycle", 4.5, 0.06, 0.45),
    "Motorcycle_Red": ("Motorcycle", 7.5, 0.2, 0.9),
    "Motorcycle_Grey": ("Motorcycle", 6.6, 0.18, 0.8),
    "Motorcycle_Green": ("Motorcycle", 7.0, 0.2, 0.9),
    "Car_Hatchback": ("Car", 8.0, 0.28, 1.4),
    "Car_Saloon": ("Car", 9.0, 0.3, 1.5),
    "Car_Estate": ("Car", 8.5, 0.3, 1.5),
    "Car_Van": ("Car", 7.4, 0.34, 1.8),
    "Truck": ("Truck", 5.0, 0.4, 2.0),
}
WHEEL_PICTURE_R = {"Wheel_Bicycle": 32, "Wheel_Motorcycle": 34, "Wheel_Car": 34, "Wheel_Truck": 46}


def sprite(img, order, pivot=(0.5, 0.0), size=None):
    c = {"type": "SpriteRenderer", "sprite": img, "pivot": list(pivot), "sortingLayer": "Foreground",
         "sortingOrder": order}
    if size:
        c["size"] = [round(s, 3) for s in size]
    return c


def vehicle_prefab(name):
    """A vehicle facing left, its origin where the middle of its body meets the road."""
    kind, speed, water, wear = VEHICLES[name]
    shape = SHAPES[name]
    w, h = shape["size"][0] / PX, shape["size"][1] / PX
    r = shape["r"] / PX
    body = obj("Render", (0, 0), [sprite(f"{IMG}/{name}", BODY_ORDER, size=(w, h)),
                                  {"type": "CarRender", **vehicle_sounds(kind)}])
    children = [body]
    # The water thrown from the wet road all the time it drives, behind the body; a car's climbs past the kerb
    # to the height of a forward umbrella, as its splash zone does.
    wake_big = kind in ("Car", "Truck")
    wake_size = (3.2, 2.6) if wake_big else (1.6, 1.1)
    wake = sprite(f"{IMG}/Wake_{'Big' if wake_big else 'Small'}", WATER_ORDER, size=wake_size)
    children.append(obj("Wake", (w * 0.15, 0), [wake]))
    # The wheel pictures are drawn at their own radius on a canvas 8 px wider; shown at this vehicle's radius.
    picture_r = WHEEL_PICTURE_R[shape["wheel"]]
    side = (2 * picture_r + 8) / PX * shape["r"] / picture_r
    for i, (x, hh) in enumerate(shape["wheels"]):
        pos = (x / PX - w / 2, hh / PX)
        children.append(obj(f"Tire_{i}", pos,
                            [sprite(f"{IMG}/{shape['wheel']}", WHEEL_ORDER, pivot=(0.5, 0.5), size=(side, side)),
                             {"type": "Tire", "sprayAnim": f"Spray_{i}"},
                             box((2 * r * 0.9, 2 * r * 0.9))],
                            layer="Vehicle"))
        # The spray picture's centre of throw is a quarter up from its bottom: there the tyre meets the road.
        children.append(obj(f"Spray_{i}", (pos[0], 0),
                            [sprite(f"{IMG}/WheelSpray_0", WATER_ORDER, pivot=(0.5, 0.25), size=(2.4, 2.0)),
                             {"type": "Animator", "controller": f"{ANIM}/WheelSpray"}],
                            scale=[0, 0]))
    top = SPLASH_TOP[kind]
    trail = SPLASH_TRAIL[kind]
    # The splash zone covers the body and trails a little behind it (to the right, the way it came from).
    width = w * 0.9 + trail
    children.append(obj("Splash", (0, 0), [box((width, top), (trail / 2, top / 2))], tag="Spray", layer="Vehicle"))
    car = {"type": "Car", "vehicleType": kind, "movingSpeed": speed, "preSecondAddWater": water,
           "reduceDurability": wear, "tireRotateDirection": 1, "splashAudio": kind != "Bicycle"}
    return obj(name, None, [car], children, layer="Vehicle")


def clip(length, curves):
    return {"length": length, "loop": False, "curves": curves}


def spray_clips():
    hidden = clip(0.1, [{"path": ".", "property": "scale", "keyframes": [{"t": 0, "v": [0, 0]}]}])
    frames = [{"t": 0, "v": f"{IMG}/WheelSpray_0"}, {"t": 0.12, "v": f"{IMG}/WheelSpray_1"},
              {"t": 0.3, "v": f"{IMG}/WheelSpray_2"}]
    splash = clip(0.5, [
        {"path": ".", "property": "scale",
         "keyframes": [{"t": 0, "v": [0.3, 0.3]}, {"t": 0.12, "v": [1, 1]}, {"t": 0.38, "v": [1.05, 0.9]},
                       {"t": 0.5, "v": [0, 0]}]},
        {"path": ".", "property": {"component": "SpriteRenderer", "field": "sprite"}, "keyframes": frames},
    ])
    return {"WheelSpray_Idle": hidden, "WheelSpray_Splash": splash}


SPRAY_CONTROLLER = {
    "parameters": [{"name": "Spray", "type": "trigger"}],
    "layers": [{
        "name": "Base", "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": f"{ANIM}/WheelSpray_Idle",
             "transitions": [{"to": "Splash", "conditions": [{"parameter": "Spray", "mode": "If"}]}]},
            {"name": "Splash", "clip": f"{ANIM}/WheelSpray_Splash",
             "transitions": [{"to": "Splash", "conditions": [{"parameter": "Spray", "mode": "If"}]},
                             {"to": "Idle", "hasExitTime": True, "exitTime": 1}]},
        ]}],
}


def templates(level):
    """The names of the templates of each kind a level's generator draws from (the snow keeps one bicycle
    off the road)."""
    bicycles = ["Bicycle_Yellow", "Bicycle_Green", "Bicycle_Blue"] if level != 3 else ["Bicycle_Green"]
    return {"bicyclePrefab": bicycles,
            "motorcyclePrefab": ["Motorcycle_Red", "Motorcycle_Grey", "Motorcycle_Green"],
            "carPrefab": ["Car_Hatchback", "Car_Saloon", "Car_Estate", "Car_Van"]}


def vehicle_manager(level):
    """The generator sits on the lane: its vehicles are placed at its height. The templates wait, switched
    off, under it; it copies them."""
    kinds = templates(level)
    names = sorted({n for group in kinds.values() for n in group})
    if level == 3:
        names.append("Truck")
    holder = obj("Templates", (0, 0), None,
                 [{"prefab": f"Prefab/Vehicles/{n}", "name": n, "position": [0, 0]} for n in names], active=False)
    manager = {"type": "VehicleManager", "showSign": True,
               "signLeft": "Main Camera/VehicleSign_Left", "signRight": "Main Camera/VehicleSign_Right"}
    for field, group in kinds.items():
        manager[field] = [f"VehicleManager/Templates/{n}" for n in group]
    return obj("VehicleManager", (0, LANE_Y), [manager], [holder])


def camera_signs():
    """The two warning signs, children of the camera so they stay at the view's edges; a vehicle coming from
    the left is announced on the left. They stand just inside a 16:10 view, on the kerb's height."""
    out = []
    for side, x in (("Left", -9.7), ("Right", 9.7)):
        out.append(obj(f"VehicleSign_{side}", (x, -1.95), [
            {"type": "SpriteRenderer", "sprite": f"{IMG}/Sign_{side}", "pivot": [0.5, 0.0], "sortingLayer": "Front",
             "sortingOrder": 30, "size": [0.9, 1.5]}], active=False))
    return out


def puddles(street):
    """Road puddles in the lane, tagged "Water": a wheel passing through one throws a splash up onto the
    pavement (the "Trigger" child, off until a wheel is in the puddle)."""
    out = []
    for i, x in enumerate(street["puddles"][1::2]):
        splash = obj("Trigger", (0, 0.1), [sprite(f"{IMG}/RoadPuddle_Splash", PUDDLE_SPLASH_ORDER, size=(3.6, 2.2))],
                     active=False)
        out.append(obj(f"RoadPuddle_{i}", (x + 3.5, LANE_Y),
                       [{"type": "SpriteRenderer", "sprite": f"{IMG}/RoadPuddle", "pivot": [0.5, 0.5],
                         "sortingLayer": "Middle", "sortingOrder": 3, "size": [3.6, 0.6]},
                        box((3.2, 0.4))],
                       [splash], tag="Water", layer="Water"))
    return obj("RoadPuddles", (0, 0), None, out)


def write_prefabs(res, write):
    for name in VEHICLES:
        write(os.path.join(res, "Prefab", "Vehicles", f"{name}.prefab.json"), vehicle_prefab(name))
    anim = os.path.join(res, "Animations", "Vehicles")
    write(os.path.join(anim, "WheelSpray.controller.json"), SPRAY_CONTROLLER)
    for name, c in spray_clips().items():
        write(os.path.join(anim, f"{name}.anim.json"), c)
