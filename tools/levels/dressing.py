"""The streets' dressing: the wood before home, the street lights' manager and the snowy level's ice pass.

make_levels.py calls these; they build with its helpers (obj, sprite, box, instance) handed in as `m`, so the
scenes stay one description. One forest prefab serves all three levels: it picks its picture by level
(SpriteChangeByLevel) and shows its snow in the snowy one (ForestObject).
"""

# The wood lies between the last house of town and home: home and everything from the wood's start on move
# right by its width. The figure walks out of the rain-soaked town through the trees to its door.
FOREST_WIDTH = 16.0
FOREST_MARGIN = 0.4  # the first tree stands this far from the last house

# (x from the wood's start, kind, row): "back" trees stand a little higher and smaller, behind the "front" ones.
FOREST_LAYOUT = [
    (1.2, "Tree_3", "back"), (2.4, "Tree_1", "front"), (3.8, "Bush_1", "front"), (4.6, "Tree_2", "back"),
    (5.9, "Tree_3", "front"), (7.3, "Tree_1", "back"), (8.4, "Bush_2", "front"), (9.2, "Tree_2", "front"),
    (10.6, "Tree_3", "back"), (11.8, "Tree_1", "front"), (13.1, "Bush_1", "front"), (13.9, "Tree_3", "back"),
    (15.0, "Tree_2", "front"),
]
# Low bushes on the near pavement frame the wood from the front without hiding the road.
FRONT_BUSHES = [(1.5, "Bush_1"), (6.4, "Bush_2"), (10.2, "Bush_1"), (14.2, "Bush_2")]
GUIDE_BOARD_X = 0.6  # from the wood's start: the music turns to the wood's on the board's right

TREE_SIZES = {"Tree_1": (3.2, 4.6), "Tree_2": (2.6, 5.4), "Tree_3": (2.4, 5.0)}
BUSH_SIZES = {"Bush_1": (1.8, 1.0), "Bush_2": (1.4, 0.8)}
ROWS = {"back": dict(dy=0.2, scale=0.85, order=2), "front": dict(dy=0.0, scale=1.0, order=4)}
BUSH_ORDER = 6
FRONT_BUSH_ORDER = 21  # over the near kerb and pavement


def forest_start(street, building_w, house_sizes):
    """The wood starts just right of the last building before home."""
    left_of_home = street["home"] - building_w / 2
    ends = [x + (house_sizes[pic - 1][0] if isinstance(pic, int) else building_w) for x, pic in street["houses"]]
    return max(e for e in ends if e <= left_of_home) + FOREST_MARGIN


def open_forests(streets, building_w, house_sizes):
    """Makes room for the wood in every street: everything placed from the wood's start on, home and the street's
    length included, moves right by FOREST_WIDTH. Each street gets its wood's start as "forest"."""
    for street in streets.values():
        start = forest_start(street, building_w, house_sizes)
        for key, value in street.items():
            if key in ("home", "length"):
                street[key] = value + FOREST_WIDTH
            elif isinstance(value, list):
                street[key] = [_moved(entry, start) for entry in value]
        street["forest"] = start


def _moved(entry, start):
    if isinstance(entry, (int, float)):
        return entry + FOREST_WIDTH if entry >= start else entry
    if isinstance(entry, (tuple, list)) and entry and isinstance(entry[0], (int, float)) and entry[0] >= start:
        return (entry[0] + FOREST_WIDTH,) + tuple(entry[1:])
    return entry


def _by_level(m, kind, order, size, layer="Back"):
    """A forest piece's picture, one per level."""
    pics = [f"Images/Forest/{kind}_Level{level}" for level in (1, 2, 3)]
    return m.obj("Picture", (0, 0), [m.sprite(pics[0], layer, order, size=size),
                                     {"type": "SpriteChangeByLevel", "sprites": pics}])


def forest_prefab(m, kind, layer="Back", order=None):
    """A tree or bush: its picture by level and, hidden until the snowy level, the snow on it."""
    w, h = TREE_SIZES.get(kind) or BUSH_SIZES[kind]
    order = order if order is not None else (ROWS["front"]["order"] if kind in TREE_SIZES else BUSH_ORDER)
    snow = m.obj("Snow", (0, 0), [m.sprite(f"Images/Forest/{kind}_Snow", layer, order + 1, size=(w, h))],
                 active=False)
    return m.obj(kind, None, [{"type": "ForestObject"}], [_by_level(m, kind, order, (w, h), layer), snow])


def guide_board_prefab(m):
    """The signpost at the wood's edge: standing at it, the music follows the side the figure is on."""
    w, h = 1.5, 1.9
    return m.obj("GuideBoard", None, [m.box((2.4, 2.4), (0, 1.2)), {"type": "GuideBoard"}],
                 [_by_level(m, "GuideBoard", 17, (w, h))], tag="Interactive", layer="Interactive")


def write_prefabs(m, prefab_dir):
    for kind in list(TREE_SIZES) + list(BUSH_SIZES):
        m.write(f"{prefab_dir}/Forest/{kind}.prefab.json", forest_prefab(m, kind))
    for kind in BUSH_SIZES:
        m.write(f"{prefab_dir}/Forest/{kind}_Front.prefab.json",
                forest_prefab(m, kind, "Foreground", FRONT_BUSH_ORDER))
    m.write(f"{prefab_dir}/Forest/GuideBoard.prefab.json", guide_board_prefab(m))


def forest(m, street, ground_y, front_y):
    """The wood of one street: its trees and bushes, the guide board at the town's end, mushrooms under the
    trees until the snow covers them, and a snowman in the snowy level."""
    start = street["forest"]
    out = [m.instance("Prefab/Level/Forest/GuideBoard", "GuideBoard", (start + GUIDE_BOARD_X, 0))]
    for i, (dx, kind, row) in enumerate(FOREST_LAYOUT):
        if kind in TREE_SIZES:
            r = ROWS[row]
            out.append(m.instance(f"Prefab/Level/Forest/{kind}", f"{kind}_{i}", (start + dx, ground_y + r["dy"]),
                                  scale=[r["scale"], r["scale"]]))
        else:
            out.append(m.instance(f"Prefab/Level/Forest/{kind}", f"{kind}_{i}", (start + dx, ground_y)))
    for i, (dx, kind) in enumerate(FRONT_BUSHES):
        out.append(m.instance(f"Prefab/Level/Forest/{kind}_Front", f"{kind}_Front_{i}", (start + dx, front_y)))
    mushrooms = [f"Images/Forest/Mushrooms_Level{level}" for level in (1, 2, 3)]
    out.append(m.obj("Mushrooms", (start + 3.2, ground_y), [m.sprite(mushrooms[0], "Back", BUSH_ORDER + 1,
                                                                      size=(1.2, 0.6)),
                                                             {"type": "SpriteChangeByLevel", "sprites": mushrooms},
                                                             {"type": "LevelControl_Unactive", "unactiveLevel": 3}]))
    out.append(m.obj("Snowman", (start + 12.4, ground_y), [m.sprite("Images/Forest/Snowman", "Back", BUSH_ORDER + 1,
                                                                     size=(1.3, 1.7)),
                                                            {"type": "LevelControl", "activeLevel": 3}]))
    return m.obj("Forest", (0, 0), None, out)


def street_lights(m, level, street, y):
    """The street lamps under their manager, which lights them from the second evening on."""
    lamps = [m.instance(f"Prefab/Level/Level{level}/StreetLamp", f"StreetLamp_{i}", (x, y))
             for i, x in enumerate(street["lamps"])]
    return m.obj("StreetLights", (0, 0), [{"type": "StreetLightManager"}], lamps)

# The cold on the screen: a blue tint the picture is multiplied by and frost from the edges, both growing as
# the figure freezes.
ICE_MATERIAL = {"tint": "#AFCDEB", "frost": "Images/Effects/FrostVignette", "frostOpacity": 0.9}


def write_ice_material(m, resources):
    m.write(f"{resources}/Materials/IceEffect.json", ICE_MATERIAL)


def ice_effect(m, level):
    """The snowy level's full-screen ice pass."""
    if level != 3:
        return []
    return [m.obj("IceEffect", None, [{"type": "IceEffectPostProcess",
                                       "settings": {"blitMaterial": "Materials/IceEffect"}}])]
