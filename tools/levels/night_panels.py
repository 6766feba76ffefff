"""The end of a day: the figure asleep in bed with eyes that close, the panel that darkens the room, the clock
between two levels, and the speech bubbles of the figure's remarks. Called by make_levels.py."""
import os

ANIM = "Animations/Home"
UI_ANIM = "Animations/UI"


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full_screen():
    return rect((0, 0), (1, 1))


def image(color="#FFFFFF", sprite=None, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def node(name, components, children=None, active=None):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def bool_controller(parameter, first, second):
    """Two states, the second while `parameter` is true."""
    return {"parameters": [{"name": parameter, "type": "bool"}],
            "layers": [{"name": "Base", "defaultState": first[0], "states": [
                {"name": first[0], "clip": first[1],
                 "transitions": [{"to": second[0], "conditions": [{"parameter": parameter, "mode": "If"}]}]},
                {"name": second[0], "clip": second[1],
                 "transitions": [{"to": first[0], "conditions": [{"parameter": parameter, "mode": "IfNot"}]}]}]}]}


def active_key(path, on):
    return {"path": path, "property": "active", "keyframes": [{"t": 0, "v": on}]}


def alpha_curve(path, keys):
    return {"path": path, "property": {"component": "Image", "field": "color.a"},
            "keyframes": [{"t": t, "v": v} for t, v in keys]}


# ---- the figure asleep ---------------------------------------------------------------------------

EYES_CONTROLLER = bool_controller("Close", ("Open", f"{ANIM}/Eyes_Open"), ("Close", f"{ANIM}/Eyes_Close"))
EYES_CLIPS = {
    "Eyes_Open": {"length": 1.0, "loop": True, "curves": [active_key("Open", True), active_key("Closed", False)]},
    "Eyes_Close": {"length": 1.0, "loop": True, "curves": [active_key("Open", False), active_key("Closed", True)]},
}


def paper_lie(sprite, layer, order):
    """The figure lying in bed ("Paper_Lie", hidden until the figure goes to bed) with its eyes ("Eyes"), drawn on
    the canvas of the lying picture so they share its size and place."""
    size = (2.6, 1.3)
    eyes = node("Eyes", [{"type": "Animator", "controller": f"{ANIM}/Eyes"}], [
        {"name": "Open", "position": [0, 0], "components": [sprite("Images/Home/PaperLie_EyesOpen", layer, order + 1,
                                                                   size=size)]},
        {"name": "Closed", "position": [0, 0], "active": False,
         "components": [sprite("Images/Home/PaperLie_EyesClosed", layer, order + 1, size=size)]}])
    eyes["position"] = [0, 0]
    return {"name": "Paper_Lie", "position": [0, 0], "active": False,
            "components": [sprite("Images/Home/PaperLie", layer, order, size=size)], "children": [eyes]}


# ---- the room darkens ----------------------------------------------------------------------------

DIM, DARK = 0.55, 1.0
FINISH_MASK_CONTROLLER = bool_controller("Continue", ("Dusk", f"{UI_ANIM}/FinishMask_Dusk"),
                                         ("Night", f"{UI_ANIM}/FinishMask_Night"))
# The room dims while the figure settles, the eyes close, and half a second later the night falls.
FINISH_MASK_CLIPS = {
    "FinishMask_Dusk": {"length": 1.6, "loop": False, "curves": [alpha_curve("Image_Shade", [(0, 0), (1.4, DIM)])],
                        "events": [{"t": 1.5, "method": "CloseEyes"}]},
    "FinishMask_Night": {"length": 1.3, "loop": False,
                         "curves": [alpha_curve("Image_Shade", [(0, DIM), (1.1, DARK)])],
                         "events": [{"t": 1.2, "method": "Continue"}]},
}


def finish_mask_panel():
    return node("Panel_FinishMask", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60},
                                     {"type": "Panel_FinishMask"},
                                     {"type": "Animator", "controller": f"{UI_ANIM}/FinishMask"}],
                [node("Image_Shade", [full_screen(), image("#141A26")])])


# ---- the clock between two levels ----------------------------------------------------------------

def transition_panel():
    clock = node("TMPro_Clock", [rect(pos=(0, -300), size=(600, 120)),
                                 {"type": "RichText", "text": "", "fontSize": 72, "alignment": "MiddleCenter",
                                  "color": "#FBF8F1", "raycastTarget": False}])
    dial = node("Image_Circle", [rect(pos=(0, 60), size=(420, 420)), image(sprite="Images/UI/Transition_Dial")])
    sweep = node("Image_Sweep", [rect(pos=(0, 60), size=(420, 420)),
                                 image(sprite="Images/UI/Transition_Sweep", imageType="Filled",
                                       fillMethod="Radial360", fillOrigin=2, fillAmount=0, fillClockwise=True)])
    return node("Panel_Transition", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 70},
                                     {"type": "Panel_Transition"}],
                [node("Image_Background", [full_screen(), image("#141A26")]), dial, sweep, clock])


# ---- speech bubbles ------------------------------------------------------------------------------

BUBBLE_WIDTH = 560
TEXT_PAD = (64, 52)


def bubble(speaker, side):
    """One of the four bubbles, its bottom corner by the anchor over the speaker's head, opening to `side`; the
    card grows up and sideways with the text, its tail near that corner pointing down at the speaker."""
    name = speaker + side
    right = side == "Right"
    kind = "Player" if speaker == "Player" else "NPC"
    pivot = (0, 0) if right else (1, 0)
    corner = (0, 0) if right else (1, 0)
    towards = "Left" if right else "Right"
    tail = node("Tail", [rect(corner, corner, (0.5, 1), (70 if right else -70, 8), (60, 60)),
                         image(sprite=f"Images/UI/Bubble_{kind}_Tail{towards}")])
    text = node(f"Text_Content{name}", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-TEXT_PAD[0], -TEXT_PAD[1])),
                                        {"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleLeft",
                                         "color": "#3A342D", "wrap": True, "raycastTarget": False}])
    card = node(f"Image_{name}", [rect(pivot=pivot, pos=(-20 if right else 20, 56), size=(BUBBLE_WIDTH, 120)),
                                  image(sprite=f"Images/UI/Bubble_{kind}"),
                                  {"type": "ContentSizeFitter", "horizontalFit": True, "verticalFit": True,
                                   "padding": list(TEXT_PAD), "minSize": [200, 96], "maxWidth": BUBBLE_WIDTH}],
                [tail, text], active=False)
    return card


def dialog_panel():
    bubbles = [bubble(s, d) for s in ("NPC", "Player") for d in ("Left", "Right")]
    anchor = node("Follow", [rect(size=(0, 0)), {"type": "UIFollow"}], bubbles, active=False)
    return node("Panel_Dialog", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 45},
                                 {"type": "Panel_Dialog"}], [anchor])


def write_all(res, write):
    for name, c in EYES_CLIPS.items():
        write(os.path.join(res, ANIM, f"{name}.anim.json"), c)
    write(os.path.join(res, ANIM, "Eyes.controller.json"), EYES_CONTROLLER)
    for name, c in FINISH_MASK_CLIPS.items():
        write(os.path.join(res, UI_ANIM, f"{name}.anim.json"), c)
    write(os.path.join(res, UI_ANIM, "FinishMask.controller.json"), FINISH_MASK_CONTROLLER)
    panels = os.path.join(res, "Prefab", "UI", "Panel")
    write(os.path.join(panels, "Panel_FinishMask.json"), finish_mask_panel())
    write(os.path.join(panels, "Panel_Transition.json"), transition_panel())
    write(os.path.join(panels, "Panel_Dialog.json"), dialog_panel())
