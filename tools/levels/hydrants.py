"""Fire hydrants: the prefab per spraying side, the jet's animation, and where they stand in each street.

    called by make_levels.py: write_all() for the prefabs and clips, manager(level) for a scene's hydrants

A hydrant stands at the front of the pavement. Each jet ("Splashes_Left", "Splashes_Right") starts at its
"Center", the nozzle, and is drawn in four pieces "Part1".."Part4", each from the nozzle out to its "Edge":
the jet grows out piece by piece when "StartSplash" turns on and falls back when it turns off, and its
"Spray" area (tag "HorSpray") is on only while the jet reaches past the nozzle. Each piece is trimmed by a
mask pivoted at the nozzle, so narrowing the mask cuts the jet where the figure or its umbrella stands.
"""
import os

from nodes import box, obj

FRONT_Y = -0.2            # a little in front of the walking line, by the kerb
NOZZLE = (0.36, 0.58)     # from the hydrant's foot, to either side
JET_LENGTHS = [0.9, 1.7, 2.5, 3.2]
JET_TOP = 0.22            # the nozzle lies this far below the top of a piece's picture
JET_H = 1.0
MASK_H = 1.3              # covers a piece's picture with room above for its drops
STEP = 0.08               # seconds per piece as the jet grows or falls back
# How far ahead of its middle the figure meets a jet: its umbrella's tip, pushed against the water, is 1.2 out.
# The jets are cut only while the figure stands within their bottom edges, so these lie that far beyond the
# jets' ends: the last cut before the figure steps out falls clear of the water and leaves the jet whole.
FIGURE_REACH = 1.6
PIECE_ORDER = 30
IMG = "Images/Hydrants"
ANIM = "Animations/Hydrants"

# Per street: (x, type, {jet side: timings}). The delays keep neighbours from pulsing together.
PLACES = {
    1: [(12.5, "Right", {}), (61.5, "Both", {})],
    2: [(118, "Both", {"Left": dict(timeSpan=3.5, duration=3, delay=0.8),
                       "Right": dict(timeSpan=3.5, duration=3, delay=2.6)})],
    3: [(40.5, "Left", {"Left": dict(timeSpan=2.5, duration=4, delay=0)})],
}


def _sprite(img, order, pivot, size, layer="Front", **fields):
    c = {"type": "SpriteRenderer", "sprite": img, "pivot": list(pivot), "size": list(size), "sortingLayer": layer,
         "sortingOrder": order}
    c.update(fields)
    return c


def piece(k, side):
    """Part k: placed on the nozzle, its picture and its mask both running outwards from there."""
    length = JET_LENGTHS[k - 1]
    s = 1 if side == "Right" else -1
    pivot = (0, 1 - JET_TOP / JET_H) if s > 0 else (1, 1 - JET_TOP / JET_H)
    mask = {"type": "SpriteMask", "sprite": f"{IMG}/Hydrant_JetMask_{side}", "size": [length + 0.05, MASK_H],
            "pivot": [0 if s > 0 else 1, 0.5]}
    return obj(f"Part{k}", (0, 0),
               [_sprite(f"{IMG}/Hydrant_Jet_Part{k}", PIECE_ORDER + k, pivot, (length, JET_H),
                        maskInteraction="VisibleInsideMask", flipX=s < 0),
                {"type": "FireHydrant_WaterSprite"}],
               [obj("Mask", (0, JET_TOP + 0.1 - MASK_H / 2), [mask]), obj("Edge", (s * length, 0)), obj("StartEdge", (0, 0))],
               active=False)


def jet(side):
    s = 1 if side == "Right" else -1
    reach = JET_LENGTHS[-1]
    far = s * reach
    # The water catches the street's light while it flies, so the jet reads in the dark.
    shine = obj("Shine", (s * reach / 2, -0.2), [{"type": "Light2D", "lightType": "Point", "color": "#CFE4F7",
                                                   "intensity": 0.7, "outerRadius": 1.9}])
    spray = obj("Spray", (0, 0), [box((reach, 1.0), (s * reach / 2, -NOZZLE[1] + 0.5))], [shine], tag="HorSpray",
                layer="Water", active=False)
    bottom = obj("Bottom", (far, -NOZZLE[1]),
                 [_sprite(f"{IMG}/Hydrant_Splash", PIECE_ORDER + 5, (0.5, 0.075), (1.4, 0.8), color="#FFFFFF00")])
    center = obj("Center", (0, 0))
    return obj(f"Splashes_{side}", (s * NOZZLE[0], NOZZLE[1]),
               [{"type": "FireHydrant_Water"}, {"type": "Animator", "controller": f"{ANIM}/HydrantJet"}],
               [center] + [piece(k, side) for k in range(1, 5)] + [bottom, spray], active=False)


def hydrant_prefab(kind):
    body = obj("Body", (0, 0), [_sprite(f"{IMG}/Hydrant_{kind}", 20, (0.5, 0.035), (0.96, 1.16))])
    caps = [obj(f"Image_FireHydrant{side}", (s * (NOZZLE[0] - 0.04), NOZZLE[1]),
                [_sprite(f"{IMG}/Hydrant_Cap", 21, (0.5, 0.5), (0.28, 0.28), flipX=s < 0)])
            for side, s in (("Left", -1), ("Right", 1)) if kind in (side, "Both")]
    shielded = obj("Image_FireHydrantProtected", (0, 1.0),
                   [_sprite(f"{IMG}/Hydrant_Protected", 22, (0.5, 0), (1.4, 0.7))], active=False)
    broken = obj("Image_FireHydrantBroken", (0, 0), [_sprite(f"{IMG}/Hydrant_Broken", 20, (0.5, 0.035),
                                                              (0.96, 1.16))], active=False)
    edges = [obj("LeftEdge", (-0.3, 0)), obj("RightEdge", (0.3, 0)),
             obj("LeftBottomEdge", (-NOZZLE[0] - JET_LENGTHS[-1] - FIGURE_REACH, 0)),
             obj("RightBottomEdge", (NOZZLE[0] + JET_LENGTHS[-1] + FIGURE_REACH, 0))]
    jets = [jet("Left"), jet("Right")]
    return obj("FireHydrant", None, [box((0.5, 1.1), (0, 0.55)), {"type": "FireHydrant", "hydrantType": kind}],
               [body] + caps + [shielded, broken] + edges + jets, tag="FireHydrant", layer="Water")


def _active(path, keys):
    return {"path": path, "property": "active", "keyframes": [{"t": t, "v": v} for t, v in keys]}


def _alpha(path, keys):
    return {"path": path, "property": {"component": "SpriteRenderer", "field": "color.a"},
            "keyframes": [{"t": t, "v": v} for t, v in keys]}


def _clip(growing):
    """The jet growing out (or falling back) one piece per STEP; the last piece holds."""
    n = len(JET_LENGTHS)
    curves = []
    for k in range(1, n + 1):
        i = k - 1 if growing else n - k
        keys = [(0, False), (i * STEP, True)] if i else [(0, True)]
        if (growing and k < n) or (not growing and i < n):
            keys.append(((i + 1) * STEP, False))
        curves.append(_active(f"Part{k}", keys))
    full = (n - 1) * STEP
    curves.append(_alpha("Bottom", [(0, 0), (full, 1)] if growing else [(0, 1), (STEP, 0)]))
    # The water wets only once it reaches out past the first piece, and until it falls back inside it.
    curves.append(_active("Spray", [(0, False), (STEP, True)] if growing else [(0, True), (full, False)]))
    return {"length": n * STEP, "loop": False, "curves": curves}


def _dry_clip():
    curves = [_active(f"Part{k}", [(0, False)]) for k in range(1, len(JET_LENGTHS) + 1)]
    curves += [_alpha("Bottom", [(0, 0)]), _active("Spray", [(0, False)])]
    return {"length": 0.1, "loop": True, "curves": curves}


def _when(on):
    return [{"parameter": "StartSplash", "mode": "If" if on else "IfNot"}]


CONTROLLER = {
    "parameters": [{"name": "StartSplash", "type": "bool"}],
    "layers": [{
        "name": "Base", "defaultState": "Dry",
        "states": [
            {"name": "Dry", "clip": f"{ANIM}/HydrantJet_Dry", "transitions": [{"to": "On", "conditions": _when(True)}]},
            {"name": "On", "clip": f"{ANIM}/HydrantJet_On", "transitions": [{"to": "Off", "conditions": _when(False)}]},
            {"name": "Off", "clip": f"{ANIM}/HydrantJet_Off", "transitions": [{"to": "On", "conditions": _when(True)}]},
        ]}],
}


def manager(level):
    """The scene's hydrant manager with its hydrants as children."""
    out = []
    for i, (x, kind, timings) in enumerate(PLACES[level]):
        overrides = [{"path": f"Splashes_{side}", "type": "FireHydrant_Water", "fields": fields}
                      for side, fields in timings.items()]
        o = {"prefab": f"Prefab/Hydrants/FireHydrant_{kind}", "name": f"FireHydrant_{i}",
             "position": [x, FRONT_Y]}
        if overrides:
            o["overrides"] = overrides
        out.append(o)
    return obj("FireHydrantManager", (0, 0), [{"type": "FireHydrantManager"}], out)


def write_all(res, write):
    for kind in ("Left", "Right", "Both"):
        write(os.path.join(res, "Prefab", "Hydrants", f"FireHydrant_{kind}.prefab.json"), hydrant_prefab(kind))
    anim = os.path.join(res, "Animations", "Hydrants")
    write(os.path.join(anim, "HydrantJet.controller.json"), CONTROLLER)
    write(os.path.join(anim, "HydrantJet_Dry.anim.json"), _dry_clip())
    write(os.path.join(anim, "HydrantJet_On.anim.json"), _clip(True))
    write(os.path.join(anim, "HydrantJet_Off.anim.json"), _clip(False))
