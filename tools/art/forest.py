"""The wood at the edge of town: trees, bushes, the guide board, and the frost on the screen in the cold.

Trees and bushes come once per level (dusk, night, snow: the Level1..3 suffix) and carry a separate snow cap
picture that the snowy level lays over them. Every prop stands on its bottom edge.
"""
import math

from paper import (Svg, cutout, darker, ellipse, jitter, lighter, line, mix, path, poly_d, rng_for, smooth_d,
                   strip)

SNOW = "#F7FAFC"
SNOW_LINE = "#C9D6E2"
BARK = "#6A5446"

# Leaves, bark and the far treeline per level: dusk, night (the same 30 % darker), snow (bare and pale).
LEVELS = {
    1: dict(leaves=["#5F7A5A", "#73885F", "#4E6A55"], fir="#4A6352", bark=BARK, bare=False),
    # Night: only a little darker than dusk, as the night's own light dims the street on top.
    2: dict(leaves=[lighter(c, 0.08) for c in ("#5F7A5A", "#73885F", "#4E6A55")], fir=lighter("#4A6352", 0.08),
            bark=BARK, bare=False),
    3: dict(leaves=["#7D8C86", "#8E9A8E", "#6E8079"], fir="#587064", bark="#75655A", bare=True),
}

# Picture sizes in px (100 px a world unit); the layout uses the same sizes in units.
TREES = {"Tree_1": (320, 460), "Tree_2": (260, 540), "Tree_3": (240, 500)}
BUSHES = {"Bush_1": (180, 100), "Bush_2": (140, 80)}
BOARD = (150, 190)


def crown_pts(cx, cy, rx, ry, rng, lobes=7):
    """A leafy crown: a ring of soft lobes round an oval."""
    pts = []
    for k in range(lobes * 2):
        a = math.pi * 2 * k / (lobes * 2)
        r = 1.0 if k % 2 == 0 else 0.84
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return jitter(pts, rng, min(rx, ry) * 0.06)


def trunk(x, top, bottom, width, bark, rng):
    pts = [(x - width * 0.35, top), (x + width * 0.35, top), (x + width * 0.5, bottom - 6),
           (x + width * 0.8, bottom), (x - width * 0.8, bottom), (x - width * 0.5, bottom - 6)]
    return cutout(poly_d(jitter(pts, rng, 1.2)), bark)


def broadleaf(w, h, lv, name, tall):
    rng = rng_for(name)
    svg = Svg(w, h)
    cx = w / 2
    crown_h = h * (0.62 if tall else 0.66)
    svg.add(trunk(cx, crown_h * 0.7, h - 2, w * 0.11, lv["bark"], rng))
    svg.add(strip([(cx, crown_h * 0.85), (cx - w * 0.16, crown_h * 0.62)], lv["bark"], darker(lv["bark"], 0.3), 7,
                  with_shadow=False))
    svg.add(strip([(cx, crown_h * 0.8), (cx + w * 0.17, crown_h * 0.55)], lv["bark"], darker(lv["bark"], 0.3), 6,
                  with_shadow=False))
    lit, mid, shade = lv["leaves"][1], lv["leaves"][0], lv["leaves"][2]
    if lv["bare"]:
        # Winter: a thin crown, the branches show through.
        for sx, sy, ex, ey in ((0, 0.7, -0.3, 0.3), (0, 0.65, 0.28, 0.22), (0, 0.5, 0.05, 0.1)):
            svg.add(line([(cx + sx * w, crown_h * sy), (cx + ex * w, crown_h * ey)], lv["bark"], 5))
        svg.add(cutout(smooth_d(crown_pts(cx, crown_h * 0.48, w * 0.44, crown_h * 0.42, rng)), mid))
        svg.add(path(smooth_d(crown_pts(cx - w * 0.1, crown_h * 0.4, w * 0.24, crown_h * 0.22, rng, 5)), lit,
                     opacity=0.7))
        return svg
    svg.add(cutout(smooth_d(crown_pts(cx, crown_h * 0.5, w * 0.46, crown_h * 0.46, rng)), shade))
    svg.add(cutout(smooth_d(crown_pts(cx - w * 0.06, crown_h * 0.44, w * 0.36, crown_h * 0.36, rng, 6)), mid,
                   with_shadow=False))
    svg.add(path(smooth_d(crown_pts(cx - w * 0.14, crown_h * 0.34, w * 0.18, crown_h * 0.16, rng, 5)), lit,
                 opacity=0.85))
    return svg


def fir(w, h, lv, name):
    rng = rng_for(name)
    svg = Svg(w, h)
    cx = w / 2
    svg.add(trunk(cx, h * 0.78, h - 2, w * 0.12, lv["bark"], rng))
    tiers = 4
    for k in range(tiers):
        top = 6 + k * h * 0.17
        bottom = top + h * 0.3
        half = w * (0.22 + 0.075 * k)
        pts = [(cx, top), (cx + half * 0.45, top + (bottom - top) * 0.5), (cx + half, bottom),
               (cx + half * 0.3, bottom - 8), (cx - half * 0.3, bottom - 8), (cx - half, bottom),
               (cx - half * 0.45, top + (bottom - top) * 0.5)]
        fill = lv["fir"] if k % 2 == 0 else darker(lv["fir"], 0.08)
        svg.add(cutout(poly_d(jitter(pts, rng, 1.5)), fill))
        svg.add(path(poly_d([(cx, top + 4), (cx - half * 0.42, top + (bottom - top) * 0.55),
                             (cx - half * 0.7, bottom - 4), (cx - 2, bottom - 10)]), lighter(fill, 0.12), opacity=0.7))
    return svg


def bush(w, h, lv, name):
    rng = rng_for(name)
    svg = Svg(w, h)
    base = lv["leaves"][2] if not lv["bare"] else "#7E8C86"
    pts = []
    for k in range(9):
        t = k / 8
        pts.append((8 + (w - 16) * t, h * 0.35 - math.sin(t * math.pi) * h * 0.25 + rng.uniform(-4, 4)))
    pts += [(w - 6, h - 2), (6, h - 2)]
    svg.add(cutout(smooth_d(pts), base))
    svg.add(path(smooth_d(crown_pts(w * 0.4, h * 0.42, w * 0.22, h * 0.2, rng, 5)), lighter(base, 0.14), opacity=0.8))
    return svg


def snow_cap_tree(kind, w, h, name):
    """The snow lying on a tree's crown or tiers, in the tree's own frame."""
    rng = rng_for(name)
    svg = Svg(w, h)
    cx = w / 2
    if kind == "Tree_3":
        for k in range(4):
            top = 6 + k * h * 0.17
            half = w * (0.22 + 0.075 * k)
            svg.add(cutout(smooth_d(jitter([(cx, top - 2), (cx + half * 0.5, top + h * 0.14), (cx + half * 0.25,
                                                                                              top + h * 0.12),
                                            (cx, top + h * 0.07), (cx - half * 0.3, top + h * 0.12),
                                            (cx - half * 0.55, top + h * 0.14)], rng, 1.5)), SNOW, SNOW_LINE, 1.5,
                           with_shadow=False))
        return svg
    crown_h = h * (0.62 if kind == "Tree_2" else 0.66)
    pts = []
    for k in range(11):
        t = k / 10
        a = math.pi * (1 - t)
        pts.append((cx + w * 0.42 * math.cos(a), crown_h * 0.5 - crown_h * 0.42 * math.sin(a) + rng.uniform(-3, 3)))
    under = [(x, y + 16 + rng.uniform(-4, 8)) for x, y in reversed(pts[2:-2])]
    svg.add(cutout(smooth_d([(cx - w * 0.43, crown_h * 0.5)] + pts + under), SNOW, SNOW_LINE, 1.5, with_shadow=False))
    return svg


def snow_cap_bush(w, h, name):
    rng = rng_for(name)
    svg = Svg(w, h)
    pts = []
    for k in range(9):
        t = k / 8
        pts.append((10 + (w - 20) * t, h * 0.35 - math.sin(t * math.pi) * h * 0.25 - 3 + rng.uniform(-2, 2)))
    under = [(x, y + 10 + rng.uniform(0, 5)) for x, y in reversed(pts[1:-1])]
    svg.add(cutout(smooth_d(pts + under), SNOW, SNOW_LINE, 1.5, with_shadow=False))
    return svg


def guide_board(lv, name):
    """A wooden signpost at the wood's edge: a tree on the board that points right, into the wood."""
    rng = rng_for(name)
    w, h = BOARD
    svg = Svg(w, h)
    wood = mix("#8A5A44", lv["bark"], 0.4)
    svg.add(strip([(w / 2, 70), (w / 2, h - 2)], darker(wood, 0.1), darker(wood, 0.4), 9))
    board = [(12, 18), (w - 30, 16), (w - 6, 46), (w - 30, 76), (12, 74)]
    svg.add(cutout(poly_d(jitter(board, rng, 1.2)), wood))
    svg.add(line([(20, 34), (w - 40, 33)], darker(wood, 0.15), 2, opacity=0.6))
    svg.add(line([(20, 58), (w - 40, 57)], darker(wood, 0.15), 2, opacity=0.6))
    # the little fir burnt into the board
    tree = "#F1E6CF"
    svg.add(path(poly_d([(56, 24), (72, 48), (64, 48), (76, 66), (36, 66), (48, 48), (40, 48)]), tree))
    svg.add(path(poly_d([(53, 66), (59, 66), (59, 72), (53, 72)]), tree))
    svg.add(path(poly_d([(88, 40), (104, 40), (104, 34), (116, 46), (104, 58), (104, 52), (88, 52)]), tree))
    if lv["bare"]:
        svg.add(cutout(smooth_d(jitter([(10, 18), (w / 2, 10), (w - 30, 12), (w - 26, 20), (12, 22)], rng, 1)),
                       SNOW, SNOW_LINE, 1.5, with_shadow=False))
    return svg


def mushrooms(lv, name):
    rng = rng_for(name)
    svg = Svg(120, 60)
    for x, s in ((30, 1.0), (62, 0.75), (88, 0.9)):
        stem = "#EDE3CF" if not lv["bare"] else "#DAD3C4"
        svg.add(cutout(poly_d(jitter([(x - 4 * s, 58), (x - 3 * s, 36), (x + 3 * s, 36), (x + 4 * s, 58)], rng, 0.5)),
                       stem))
        cap = "#B5533C" if lv is LEVELS[1] else darker("#B5533C", 0.3)
        svg.add(cutout(smooth_d(jitter([(x - 16 * s, 40), (x - 10 * s, 24 * s + 12), (x, 20), (x + 10 * s, 24 * s + 12),
                                        (x + 16 * s, 40)], rng, 0.8)), cap))
    return svg


def snowman(name):
    rng = rng_for(name)
    svg = Svg(130, 170)
    svg.add(cutout(smooth_d(crown_pts(65, 122, 46, 42, rng, 6)), SNOW, SNOW_LINE))
    svg.add(cutout(smooth_d(crown_pts(65, 58, 32, 30, rng, 6)), SNOW, SNOW_LINE))
    svg.add(ellipse(55, 52, 3.5, 4, "#3A342D"))
    svg.add(ellipse(75, 52, 3.5, 4, "#3A342D"))
    svg.add(path(poly_d([(64, 60), (90, 64), (64, 66)]), "#D98A3A", darker("#D98A3A", 0.3), 1.5))
    svg.add(strip([(40, 86), (92, 84)], "#D2403A", "#8E2320", 8, with_shadow=False))
    svg.add(cutout(poly_d(jitter([(44, 32), (86, 32), (82, 10), (48, 10)], rng, 0.8)), "#3B3029"))
    return svg


def frost_vignette():
    """The frost creeping in from the screen's edges in the cold: pale crystals, thickest at the corners.
    Laid over the whole picture, so its middle stays clear."""
    rng = rng_for("FrostVignette")
    w, h = 1920, 1080
    svg = Svg(w, h)
    frost = "#EAF6FD"
    for band, op in ((170, 0.12), (110, 0.18), (60, 0.26)):
        # The inner edge is ragged, deeper at the corners, as frost grows on a window.
        inner = []
        for k in range(96):
            t = k / 96
            if t < 0.25:
                x, y = w * t * 4, 0
            elif t < 0.5:
                x, y = w, h * (t - 0.25) * 4
            elif t < 0.75:
                x, y = w * (1 - (t - 0.5) * 4), h
            else:
                x, y = 0, h * (1 - (t - 0.75) * 4)
            corner = 1.6 - min(abs(x / w - 0.5), abs(y / h - 0.5)) * 1.2
            depth = band * corner * rng.uniform(0.55, 1.25)
            inner.append((min(max(x, depth), w - depth), min(max(y, depth), h - depth)))
        svg.add(path(f"M0 0 L{w} 0 L{w} {h} L0 {h} Z " + smooth_d(inner), frost, opacity=op,
                     extra='fill-rule="evenodd"'))
    for _ in range(70):
        edge = rng.choice(("top", "bottom", "left", "right", "corner"))
        if edge == "corner":
            x, y = rng.choice((0, w)), rng.choice((0, h))
            x += rng.uniform(-1, 1) * 120
            y += rng.uniform(-1, 1) * 120
        elif edge in ("top", "bottom"):
            x, y = rng.uniform(0, w), (0 if edge == "top" else h) + rng.uniform(-30, 30)
        else:
            x, y = (0 if edge == "left" else w) + rng.uniform(-30, 30), rng.uniform(0, h)
        r = rng.uniform(40, 130)
        a0 = rng.uniform(0, math.pi)
        for k in range(3):
            a = a0 + k * math.pi / 3
            dx, dy = math.cos(a) * r, math.sin(a) * r
            svg.add(line([(x - dx, y - dy), (x + dx, y + dy)], frost, rng.uniform(2, 4), opacity=0.55))
    return svg


def write_all(out):
    d = f"{out}/Forest"
    for level, lv in LEVELS.items():
        for kind, (w, h) in TREES.items():
            pic = fir(w, h, lv, f"{kind}{level}") if kind == "Tree_3" else \
                broadleaf(w, h, lv, f"{kind}{level}", kind == "Tree_2")
            pic.save(f"{d}/{kind}_Level{level}.svg")
        for kind, (w, h) in BUSHES.items():
            bush(w, h, lv, f"{kind}{level}").save(f"{d}/{kind}_Level{level}.svg")
        guide_board(lv, f"Board{level}").save(f"{d}/GuideBoard_Level{level}.svg")
        mushrooms(lv, f"Mushrooms{level}").save(f"{d}/Mushrooms_Level{level}.svg")
    for kind, (w, h) in TREES.items():
        snow_cap_tree(kind, w, h, f"{kind}Snow").save(f"{d}/{kind}_Snow.svg")
    for kind, (w, h) in BUSHES.items():
        snow_cap_bush(w, h, f"{kind}Snow").save(f"{d}/{kind}_Snow.svg")
    snowman("Snowman").save(f"{d}/Snowman.svg")
    frost_vignette().save(f"{out}/Effects/FrostVignette.svg")

