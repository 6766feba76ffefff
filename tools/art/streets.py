"""Street pictures per level: sky, far skyline, house façades, shelters, street tiles and props.

Every prop stands on its bottom edge: the bottom of the picture is the ground it stands on.
"""
from icons import umbrella_icon
from paper import (Svg, circle, cut_rect_d, cutout, darker, ellipse, group, jitter, lighter, line, mix, num, path,
                   poly_d, rng_for, rrect_d, smooth_d, strip)

BASE = {"street": "#5C6670", "kerb": "#48515A", "puddle": "#7E93A6", "puddle_hi": "#C9D6E2", "roof": "#5E5E66",
        "wood": "#8A5A44", "lamp": "#F6D28B", "glow": "#FFE6A8", "snow": "#F7FAFC"}

PALETTES = {
    1: dict(BASE, name="dusk", houses=["#8D99A6", "#A7A29A", "#7F8C7D", "#9A9384"], sky=("#6E8196", "#A9B6C2"),
            lit="#F6D28B", lit_share=0.25, glass="#B3BEC8", awning=("#4F6D8A", "#E8E2D4"), snow_on=False),
    2: dict(BASE, name="night", houses=[darker(c, 0.3) for c in ["#8D99A6", "#A7A29A", "#7F8C7D", "#9A9384"]],
            sky=("#222C3B", "#3E4B5E"), lit="#F2C46D", lit_share=0.6, glass="#3A4656",
            awning=(darker("#8A5A44", 0.2), darker("#E8E2D4", 0.3)), snow_on=False,
            street=darker("#5C6670", 0.25), kerb=darker("#48515A", 0.25), roof=darker("#5E5E66", 0.3),
            puddle=darker("#7E93A6", 0.3), wood=darker("#8A5A44", 0.25)),
    3: dict(BASE, name="snow", houses=["#9DAAB8", "#B9C2CB", "#A9B2A6", "#B4ABA0"], sky=("#8FA3B8", "#D5DEE6"),
            lit="#F6D28B", lit_share=0.3, glass="#C3CDD6", awning=("#6B7A3A", "#EDE8DC"), snow_on=True),
}


# ---- sky and skyline -----------------------------------------------------------------------------

def sky(pal, name):
    rng = rng_for(name)
    svg = Svg(1920, 1080)
    fill = svg.gradient("sky", 0, 0, 0, 1080, [(0, pal["sky"][0]), (1, pal["sky"][1])])
    svg.add(path("M0 0 L1920 0 L1920 1080 L0 1080 Z", fill))
    cloud = lighter(pal["sky"][0], 0.25)
    for i in range(7):
        cx, cy = rng.uniform(0, 1920), rng.uniform(80, 620)
        w, h = rng.uniform(260, 560), rng.uniform(26, 60)
        pts = [(cx - w, cy + h * 0.3), (cx - w * 0.6, cy - h * 0.5), (cx - w * 0.1, cy - h),
               (cx + w * 0.4, cy - h * 0.6), (cx + w, cy + h * 0.2), (cx + w * 0.3, cy + h * 0.55),
               (cx - w * 0.5, cy + h * 0.6)]
        svg.add(path(smooth_d(jitter(pts, rng, 8)), cloud, opacity=0.16 + 0.05 * (i % 3)))
    return svg


def skyline(pal, name):
    rng = rng_for(name)
    w, h = 3840, 560
    svg = Svg(w, h)
    far = mix(pal["sky"][1], pal["houses"][0], 0.45)
    back = mix(pal["sky"][1], pal["houses"][1], 0.25)
    for colour, lo, hi, seed in ((back, 250, 520, 0), (far, 140, 400, 1)):
        x = 0
        while x < w:
            bw = rng.uniform(120, 300)
            if w - x - bw < 120:
                bw = w - x
            bh = rng.uniform(lo, hi)
            top = h - bh
            svg.add(path(cut_rect_d(x, top, x + bw, h + 2, rng, 1.5), colour))
            if rng.random() < 0.35:
                svg.add(path(poly_d([(x + bw * 0.2, top), (x + bw * 0.5, top - rng.uniform(30, 70)),
                                     (x + bw * 0.8, top)]), colour))
            if rng.random() < 0.25:
                svg.add(line([(x + bw * 0.7, top), (x + bw * 0.7, top - 46)], colour, 3))
            if seed == 1:
                lit = pal["lit"] if pal["name"] == "night" else lighter(colour, 0.18)
                for wy in range(int(top) + 30, h - 30, 46):
                    for wx in range(int(x) + 20, int(x + bw) - 20, 38):
                        if rng.random() < (0.35 if pal["name"] == "night" else 0.2):
                            svg.add(path(poly_d([(wx, wy), (wx + 12, wy), (wx + 12, wy + 16), (wx, wy + 16)]), lit,
                                         opacity=0.75))
            x += bw + (0 if seed else rng.uniform(-20, 10))
    if pal["snow_on"]:
        svg.add(path("M0 548 Q960 536 1920 548 Q2880 540 3840 548 L3840 560 L0 560 Z", pal["snow"], opacity=0.8))
    return svg


# ---- houses --------------------------------------------------------------------------------------

def window(x, y, w, h, pal, rng, lit):
    trim = "#E8E2D4" if pal["name"] != "night" else "#8E8A80"
    parts = []
    glass = pal["lit"] if lit else pal["glass"]
    if lit:
        parts.append(path(rrect_d(x - 14, y - 12, x + w + 14, y + h + 12, 14, rng, 2), pal["glow"], opacity=0.35))
    parts += cutout(rrect_d(x - 4, y - 4, x + w + 4, y + h + 4, 3, rng, 0.8), trim, darker(trim, 0.35))
    parts.append(path(rrect_d(x, y, x + w, y + h, 2, rng, 0.6), glass, darker(glass, 0.3), 1.5))
    parts.append(line([(x + w / 2, y + 1), (x + w / 2, y + h - 1)], trim, 4))
    parts.append(line([(x + 1, y + h * 0.42), (x + w - 1, y + h * 0.42)], trim, 4))
    if not lit:
        parts.append(line([(x + w * 0.15, y + h * 0.8), (x + w * 0.4, y + h * 0.15)], "#FFFFFF", 3, opacity=0.25))
    parts += cutout(rrect_d(x - 8, y + h + 3, x + w + 8, y + h + 12, 2, rng, 0.6), trim, darker(trim, 0.35))
    if pal["snow_on"]:
        parts.append(path(smooth_d(jitter([(x - 9, y + h + 4), (x + w / 2, y + h - 2), (x + w + 9, y + h + 4),
                                           (x + w + 6, y + h + 6), (x - 6, y + h + 6)], rng, 1)), pal["snow"],
                          "#C9D6E2", 1.2))
    return parts


def house(pal, idx, w, h, style, name):
    rng = rng_for(name)
    svg = Svg(w + 8, h + 8)
    fill = pal["houses"][idx % len(pal["houses"])]
    roof_h = 120 if style in ("gable", "mansard") else 0
    x0, x1, y0, y1 = 4, w + 4, 8 + roof_h, h + 8
    if style == "flat":
        svg.add(cutout(cut_rect_d(x0, y0 + 20, x1, y1 + 2, rng), fill))
        svg.add(cutout(cut_rect_d(x0 - 2, y0, x1 + 2, y0 + 26, rng, 1), darker(fill, 0.18)))
    else:
        svg.add(cutout(cut_rect_d(x0, y0, x1, y1 + 2, rng), fill))
    svg.add(path(cut_rect_d(x1 - w * 0.14, y0 + (24 if style == "flat" else 2), x1 - 1, y1 + 2, rng, 0.8),
                 darker(fill, 0.1)))
    if style == "gable":
        peak = (x0 + w * 0.5, 8)
        roof = poly_d(jitter([(x0 - 16, y0 + 6), peak, (x1 + 16, y0 + 6), (x1 + 10, y0 + 16), (x0 - 10, y0 + 16)],
                             rng, 1.5))
        svg.add(path(poly_d([(x0 + w * 0.7, y0 - 60), (x0 + w * 0.7 + 44, y0 - 60), (x0 + w * 0.7 + 44, y0 - 10),
                             (x0 + w * 0.7, y0 - 10)]), darker(fill, 0.2), darker(fill, 0.4), 2))
        svg.add(cutout(roof, pal["roof"]))
        for k in range(1, 4):
            t = k / 4
            svg.add(line([(peak[0] - (peak[0] - x0 + 10) * t, peak[1] + (y0 + 8 - peak[1]) * t),
                          (peak[0] + (x1 + 10 - peak[0]) * t, peak[1] + (y0 + 8 - peak[1]) * t)],
                         darker(pal["roof"], 0.25), 2))
        if pal["snow_on"]:
            svg.add(snow_strip([(x0 - 14, y0 + 4), peak, (x1 + 14, y0 + 4)], rng, pal))
    elif style == "mansard":
        roof = poly_d(jitter([(x0 - 10, y0 + 4), (x0 + 30, 14), (x1 - 30, 14), (x1 + 10, y0 + 4)], rng, 1.5))
        svg.add(cutout(roof, pal["roof"]))
        for dx in (0.3, 0.7):
            cx = x0 + w * dx
            svg.add(cutout(poly_d([(cx - 34, y0 + 2), (cx - 34, 50), (cx, 28), (cx + 34, 50), (cx + 34, y0 + 2)]),
                           fill))
            svg.add(window(cx - 20, 56, 40, 50, pal, rng, rng.random() < pal["lit_share"]))
        if pal["snow_on"]:
            svg.add(snow_strip([(x0 - 8, y0 + 2), (x0 + 30, 12), (x1 - 30, 12), (x1 + 8, y0 + 2)], rng, pal))
    elif pal["snow_on"]:
        svg.add(snow_strip([(x0 - 4, y0 + 2), (x1 + 4, y0 + 2)], rng, pal))
    # upper floors
    cols = max(2, int(w / 170))
    top = y0 + (60 if style == "flat" else 40)
    ground_top = y1 - 190
    rows = max(1, int((ground_top - top) / 130))
    ww, wh = 64, 84
    for r in range(rows):
        for c in range(cols):
            cx = x0 + w * (c + 0.5) / cols
            cy = top + r * 130
            svg.add(window(cx - ww / 2, cy, ww, wh, pal, rng, rng.random() < pal["lit_share"]))
    # ground floor: a plinth, a door and a wide window
    svg.add(path(cut_rect_d(x0, y1 - 30, x1, y1 + 2, rng, 0.8), darker(fill, 0.22)))
    dx = x0 + w * (0.18 if idx % 2 else 0.72)
    svg.add(cutout(rrect_d(dx - 40, y1 - 176, dx + 40, y1 - 2, 6, rng, 0.8), darker(fill, 0.3)))
    svg.add(cutout(rrect_d(dx - 32, y1 - 166, dx + 32, y1 - 2, 4, rng, 0.6), pal["wood"]))
    svg.add(path(rrect_d(dx - 22, y1 - 150, dx + 22, y1 - 104, 3, rng, 0.5), pal["lit"] if rng.random() < 0.5 else
                 pal["glass"], darker(pal["wood"], 0.3), 1.5))
    svg.add(circle(dx + 22, y1 - 80, 4, "#C9A13B"))
    wx = x0 + w * (0.6 if idx % 2 else 0.3)
    svg.add(window(wx - 70, y1 - 160, 140, 100, pal, rng, rng.random() < pal["lit_share"] + 0.2))
    # drainpipe
    px = x0 + (14 if idx % 2 else w - 22)
    svg.add(strip([(px, y0 + 6), (px, y1 - 4)], darker(fill, 0.3), darker(fill, 0.45), 6, with_shadow=False))
    return svg


def snow_strip(points, rng, pal, thick=12):
    top = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for k in range(6):
            t = k / 6
            top.append((ax + (bx - ax) * t, ay + (by - ay) * t - rng.uniform(2, 6)))
    top.append((points[-1][0], points[-1][1] - 3))
    bottom = []
    for x, y in reversed(top):
        bottom.append((x, y + thick + rng.uniform(-2, 5)))
    return cutout(smooth_d(top + bottom), pal["snow"], "#C9D6E2", 1.5)


HOUSES = [(640, 460, "gable"), (720, 520, "flat"), (800, 480, "mansard"), (880, 560, "flat")]


# ---- shelters ------------------------------------------------------------------------------------

def awning(pal, name):
    rng = rng_for(name)
    w, h = 340, 120
    svg = Svg(w, h)
    a, b = pal["awning"]
    face = [(10, 14), (330, 14), (334, 84), (6, 84)]
    svg.add(cutout(poly_d(jitter(face, rng, 1)), b))
    for k in range(0, 8, 2):
        x0, x1 = 10 + 40 * k, 10 + 40 * (k + 1)
        svg.add(path(poly_d([(x0, 15), (x1, 15), (x1 + 0.5, 83), (x0 - 0.5, 83)]), a))
    val = "M6 84 L334 84 L334 96"
    for k in range(8, 0, -1):
        val += f" Q{num(6 + 41 * k - 20.5)} {num(112)} {num(6 + 41 * (k - 1))} 96"
    val += " Z"
    svg.add(cutout(val, a))
    svg.add(cutout(rrect_d(4, 6, 336, 18, 4, rng, 0.6), darker(a, 0.25)))
    svg.add(line([(20, 16), (20, 84)], darker(b, 0.2), 1.5, opacity=0.5))
    if pal["snow_on"]:
        svg.add(snow_strip([(2, 10), (338, 10)], rng, pal, 14))
    return svg


def porch_roof(pal, name):
    rng = rng_for(name)
    svg = Svg(440, 130)
    roof = pal["roof"]
    svg.add(cutout(poly_d(jitter([(8, 70), (40, 26), (400, 26), (432, 70), (428, 82), (12, 82)], rng, 1.2)), roof))
    for k in range(1, 9):
        x = 40 + 360 * k / 9
        svg.add(line([(x, 28), (x - 18 + 36 * k / 9, 80)], darker(roof, 0.25), 2))
    for bx in (50, 390):
        svg.add(strip([(bx, 82), (bx, 126)], pal["wood"], darker(pal["wood"], 0.3), 8))
        svg.add(strip([(bx, 112), (bx + (24 if bx < 200 else -24), 84)], pal["wood"], darker(pal["wood"], 0.3), 6))
    if pal["snow_on"]:
        svg.add(snow_strip([(36, 24), (404, 24)], rng, pal, 14))
    return svg


def bus_shelter(pal, name):
    rng = rng_for(name)
    w, h = 480, 300
    svg = Svg(w, h)
    frame_c = "#5E5E66" if pal["name"] != "night" else "#474850"
    glass = "#C9D6E2"
    svg.add(path(rrect_d(40, 70, 400, 252, 4, rng, 0.8), glass, darker(glass, 0.3), 2, opacity=0.28))
    svg.add(line([(70, 240), (150, 90)], "#FFFFFF", 4, opacity=0.3))
    svg.add(line([(250, 240), (320, 110)], "#FFFFFF", 3, opacity=0.22))
    svg.add(path(rrect_d(250, 96, 380, 220, 4, rng, 0.6), pal["lamp"], darker(pal["lamp"], 0.3), 2, opacity=0.85))
    svg.add(path(rrect_d(262, 110, 368, 206, 3, rng, 0.6), lighter(pal["lamp"], 0.3)))
    svg.add(umbrella_icon(315, 160, 36, rng))
    for x in (40, 400):
        svg.add(strip([(x, 56), (x, 296)], frame_c, darker(frame_c, 0.3), 10))
    svg.add(strip([(40, 252), (400, 252)], frame_c, darker(frame_c, 0.3), 6, with_shadow=False))
    svg.add(cutout(rrect_d(80, 212, 230, 226, 3, rng, 0.6), pal["wood"]))
    for x in (96, 214):
        svg.add(strip([(x, 226), (x, 296)], frame_c, darker(frame_c, 0.3), 5))
    svg.add(cutout(poly_d(jitter([(14, 44), (424, 38), (430, 60), (10, 66)], rng, 1)), frame_c))
    svg.add(strip([(452, 70), (452, 296)], frame_c, darker(frame_c, 0.3), 6))
    svg.add(cutout(smooth_d(jitter([(452 + 22 * c, 56 + 22 * s) for c, s in
                                    [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                     (0.7, -0.7)]], rng, 0.5)), "#4F6D8A", "#2F4256"))
    from icons import bus_icon
    svg.add(bus_icon(452, 55, 11, "#FBF8F1"))
    if pal["snow_on"]:
        svg.add(snow_strip([(10, 38), (430, 34)], rng, pal, 14))
    return svg


# ---- street tiles --------------------------------------------------------------------------------

def pavement(pal, name):
    rng = rng_for(name)
    svg = Svg(800, 80)
    top = lighter(pal["street"], 0.12)
    svg.add(path("M0 0 L800 0 L800 80 L0 80 Z", top))
    for x in range(0, 800, 100):
        svg.add(line([(x + rng.uniform(-1, 1), 4), (x + rng.uniform(-1, 1), 78)], darker(top, 0.18), 2))
    svg.add(line([(0, 40), (800, 40)], darker(top, 0.14), 1.5))
    svg.add(path("M0 0 L800 0 L800 5 L0 5 Z", "#C9D6E2", opacity=0.3))
    for _ in range(5):
        x = rng.uniform(40, 760)
        svg.add(line([(x, 14), (x + rng.uniform(30, 70), 14)], "#C9D6E2", 2, opacity=0.25))
    if pal["snow_on"]:
        for x in range(0, 800, 160):
            svg.add(path(smooth_d(jitter([(x, 2), (x + 50, -1), (x + 110, 2), (x + 80, 10), (x + 20, 9)], rng, 2)),
                         pal["snow"], opacity=0.85))
    return svg


def kerb(pal, name):
    rng = rng_for(name)
    svg = Svg(800, 24)
    svg.add(path("M0 0 L800 0 L800 24 L0 24 Z", pal["kerb"]))
    svg.add(path("M0 0 L800 0 L800 5 L0 5 Z", lighter(pal["kerb"], 0.25)))
    for x in range(0, 800, 200):
        svg.add(line([(x + rng.uniform(-1, 1), 5), (x, 23)], darker(pal["kerb"], 0.25), 2))
    return svg


def road(pal, name):
    rng = rng_for(name)
    svg = Svg(800, 260)
    base = darker(pal["street"], 0.06)
    svg.add(path("M0 0 L800 0 L800 260 L0 260 Z", base))
    svg.add(path("M0 0 L800 0 L800 14 L0 14 Z", darker(base, 0.2), opacity=0.6))
    for x in range(40, 800, 200):
        svg.add(path(poly_d(jitter([(x, 128), (x + 110, 128), (x + 110, 138), (x, 138)], rng, 0.8)), "#C9C3B4",
                     opacity=0.7))
    for _ in range(6):
        x, y = rng.uniform(20, 700), rng.uniform(40, 230)
        svg.add(line([(x, y), (x + rng.uniform(40, 90), y)], "#C9D6E2", 2, opacity=0.18))
    if pal["snow_on"]:
        for y in (60, 190):
            pts = [(0, y)] + [(x, y + rng.uniform(-3, 3)) for x in range(100, 800, 100)] + [(800, y), (800, y + 24)] + \
                  [(x, y + 24 + rng.uniform(-3, 3)) for x in range(700, 0, -100)] + [(0, y + 24)]
            svg.add(path(poly_d(pts), pal["snow"], opacity=0.3))
    return svg


def puddle(pal, name):
    rng = rng_for(name)
    svg = Svg(240, 48)
    d = smooth_d(jitter([(10, 24), (50, 8), (130, 6), (210, 10), (232, 24), (190, 40), (100, 42), (30, 38)], rng, 2))
    svg.add(path(d, pal["puddle"], darker(pal["puddle"], 0.2), 2))
    svg.add(line([(50, 18), (110, 13), (150, 14)], pal["puddle_hi"], 3, smooth=True))
    svg.add(ellipse(170, 28, 18, 5, "none", stroke=pal["puddle_hi"], width=1.5, opacity=0.7))
    return svg


def ice_patch(name):
    rng = rng_for(name)
    svg = Svg(340, 44)
    d = smooth_d(jitter([(8, 22), (60, 8), (170, 5), (290, 9), (332, 22), (280, 36), (160, 39), (50, 35)], rng, 2))
    svg.add(path(d, "#DDEFFA", "#7FA7C4", 2, opacity=0.85))
    svg.add(line([(60, 16), (130, 12)], "#FFFFFF", 3, opacity=0.9))
    svg.add(line([(200, 26), (250, 22)], "#FFFFFF", 2.4, opacity=0.7))
    svg.add(line([(150, 30), (175, 18), (190, 24)], "#7FA7C4", 1.2, opacity=0.8))
    return svg


# ---- props ---------------------------------------------------------------------------------------

def street_lamp(pal, name):
    rng = rng_for(name)
    svg = Svg(120, 460)
    pole = "#5E5E66" if pal["name"] != "night" else "#45464D"
    svg.add(strip([(60, 90), (60, 440)], pole, darker(pole, 0.3), 9))
    svg.add(cutout(rrect_d(44, 430, 76, 458, 4, rng, 0.6), pole))
    svg.add(cutout(rrect_d(50, 160, 70, 176, 3, rng, 0.4), pole))
    svg.add(path(poly_d([(40, 58), (80, 58), (74, 96), (46, 96)]), pal["lamp"], darker(pal["lamp"], 0.35), 2))
    svg.add(path(poly_d([(48, 62), (72, 62), (68, 92), (52, 92)]), lighter(pal["lamp"], 0.45)))
    svg.add(cutout(poly_d(jitter([(30, 60), (60, 30), (90, 60), (84, 64), (36, 64)], rng, 0.8)), pole))
    svg.add(cutout(rrect_d(42, 94, 78, 102, 2, rng, 0.4), pole))
    svg.add(line([(60, 30), (60, 20)], pole, 4))
    if pal["snow_on"]:
        svg.add(snow_strip([(30, 58), (60, 28), (90, 58)], rng, pal, 8))
    return svg


def lamp_glow(pal, name):
    svg = Svg(400, 460)
    strong = 0.35 if pal["name"] == "night" else 0.22
    for rx, op in ((190, 0.25), (140, 0.45), (90, 0.7)):
        svg.add(path(f"M{200 - rx * 0.22} 70 L{200 + rx * 0.22} 70 L{200 + rx} 450 L{200 - rx} 450 Z", pal["glow"],
                     opacity=strong * op * 0.6))
    for r, op in ((70, 0.35), (46, 0.6), (26, 0.9)):
        svg.add(ellipse(200, 78, r, r * 0.9, pal["glow"], opacity=strong * op))
    svg.add(ellipse(200, 446, 150, 12, pal["glow"], opacity=strong * 0.8))
    return svg


def shop_window(pal, name):
    rng = rng_for(name)
    svg = Svg(320, 250)
    trim = darker(pal["wood"], 0.1)
    svg.add(path(rrect_d(0, 0, 320, 250, 24, rng, 2), pal["glow"], opacity=0.35))
    svg.add(cutout(rrect_d(16, 16, 304, 232, 5, rng, 1), trim))
    svg.add(path(rrect_d(30, 30, 290, 206, 3, rng, 0.8), pal["lamp"], darker(pal["lamp"], 0.3), 1.5))
    svg.add(path(rrect_d(30, 30, 290, 90, 3, rng, 0.8), lighter(pal["lamp"], 0.35)))
    goods = darker(pal["lamp"], 0.32)
    svg.add(path(rrect_d(40, 166, 280, 176, 2, rng, 0.5), darker(pal["lamp"], 0.2)))
    for x, wd, ht in ((52, 22, 52), (80, 16, 38), (104, 34, 30), (150, 40, 46), (204, 20, 60), (232, 30, 24)):
        svg.add(path(rrect_d(x, 166 - ht, x + wd, 166, 5, rng, 0.8), goods, opacity=0.8))
    svg.add(ellipse(180, 196, 50, 6, goods, opacity=0.5))
    svg.add(line([(160, 32), (160, 204)], trim, 6))
    svg.add(line([(60, 200), (120, 36)], "#FFFFFF", 5, opacity=0.28))
    svg.add(line([(200, 200), (240, 90)], "#FFFFFF", 3, opacity=0.22))
    svg.add(cutout(rrect_d(8, 226, 312, 240, 3, rng, 0.6), darker(trim, 0.1)))
    return svg


def home_door(pal, name):
    rng = rng_for(name)
    svg = Svg(170, 262)
    frame_c = "#E8E2D4" if pal["name"] != "night" else "#A29D92"
    wood = pal["wood"]
    svg.add(cutout(rrect_d(10, 14, 160, 250, 6, rng, 0.8), frame_c))
    svg.add(cutout(rrect_d(25, 28, 145, 250, 4, rng, 0.6), wood))
    svg.add(path(rrect_d(110, 30, 144, 248, 3, rng, 0.5), darker(wood, 0.12)))
    svg.add(path(rrect_d(44, 44, 126, 96, 20, rng, 0.6), pal["lit"], darker(wood, 0.35), 2))
    svg.add(line([(85, 46), (85, 94)], darker(wood, 0.35), 3))
    for y0, y1 in ((112, 172), (184, 236)):
        svg.add(path(rrect_d(42, y0, 128, y1, 4, rng, 0.6), "none", darker(wood, 0.3), 2))
    svg.add(circle(126, 150, 6, "#C9A13B", stroke="#8E7327", width=1.5))
    svg.add(path(rrect_d(70, 118, 100, 126, 2, rng, 0.3), "#C9A13B"))
    svg.add(cutout(rrect_d(0, 246, 170, 262, 3, rng, 0.6), darker(frame_c, 0.25)))
    svg.add(path(rrect_d(40, 240, 130, 248, 2, rng, 0.5), "#7F8C7D"))
    if pal["snow_on"]:
        svg.add(snow_strip([(6, 14), (164, 14)], rng, pal, 10))
    return svg


def snow_cap(w, name, pal):
    rng = rng_for(name)
    svg = Svg(w + 8, 40)
    svg.add(snow_strip([(4, 22), (w + 4, 22)], rng, pal, 14))
    return svg


def snow_pile(name, pal):
    rng = rng_for(name)
    svg = Svg(260, 80)
    svg.add(cutout(smooth_d(jitter([(6, 80), (30, 44), (80, 22), (140, 16), (200, 30), (246, 60), (256, 80)], rng, 3)),
                   pal["snow"], "#C9D6E2", 2))
    svg.add(path(smooth_d(jitter([(150, 80), (190, 44), (236, 60), (252, 80)], rng, 2)), "#DDE7EF"))
    return svg


def checkpoint(name):
    rng = rng_for(name)
    svg = Svg(170, 200)
    wood = "#8A5A44"
    svg.add(strip([(70, 70), (70, 196)], wood, darker(wood, 0.3), 10))
    svg.add(cutout(smooth_d(jitter([(70 + 44 * c, 56 + 44 * s) for c, s in
                                    [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                     (0.7, -0.7)]], rng, 1)), "#FBF8F1", "#C9BFAE"))
    svg.add(umbrella_icon(70, 58, 30, rng))
    svg.add(cutout(poly_d(jitter([(104, 144), (156, 144), (150, 198), (110, 198)], rng, 1)), "#4F6D8A"))
    svg.add(path(poly_d([(104, 144), (156, 144), (155, 154), (105, 154)]), darker("#4F6D8A", 0.2)))
    for x, col in ((118, "#D2403A"), (138, "#6B7A3A")):
        svg.add(line([(x, 146), (x, 112)], "#3B3029", 3))
        svg.add(path(f"M{x} 112 Q{x} 102 {x + 7} 102 Q{x + 12} 102 {x + 12} 108", "none", "#3B3029", 3.4))
        svg.add(path(poly_d([(x - 4, 146), (x + 4, 146), (x + 2, 126), (x, 122), (x - 2, 126)]), col))
    return svg


def checkpoint_bubble(name):
    rng = rng_for(name)
    svg = Svg(140, 150)
    d = smooth_d(jitter([(14, 20), (70, 10), (126, 20), (130, 70), (124, 112), (84, 116), (70, 140), (60, 116),
                         (16, 112), (10, 66)], rng, 1.2))
    svg.add(cutout(d, "#FBF8F1", "#C9BFAE", 3))
    svg.add(umbrella_icon(70, 64, 38, rng))
    for x, y, r in ((112, 30, 6), (26, 40, 4)):
        svg.add(path(f"M{x} {y - r} L{x + r * 0.3} {y - r * 0.3} L{x + r} {y} L{x + r * 0.3} {y + r * 0.3} "
                     f"L{x} {y + r} L{x - r * 0.3} {y + r * 0.3} L{x - r} {y} L{x - r * 0.3} {y - r * 0.3} Z",
                     "#C9A13B"))
    return svg


def write_all(out):
    for level, pal in PALETTES.items():
        d = f"{out}/Level{level}"
        sky(pal, f"Sky{level}").save(f"{d}/Sky.svg")
        skyline(pal, f"Skyline{level}").save(f"{d}/Skyline.svg")
        for i, (w, h, style) in enumerate(HOUSES):
            house(pal, i, w, h, style, f"House{level}{i}").save(f"{d}/House_{i + 1}.svg")
        awning(pal, f"Awning{level}").save(f"{d}/Shelter_Awning.svg")
        porch_roof(pal, f"Porch{level}").save(f"{d}/Shelter_Roof.svg")
        bus_shelter(pal, f"BusShelter{level}").save(f"{d}/Shelter_BusStop.svg")
        pavement(pal, f"Pavement{level}").save(f"{d}/Street_Pavement.svg")
        kerb(pal, f"Kerb{level}").save(f"{d}/Street_Kerb.svg")
        road(pal, f"Road{level}").save(f"{d}/Street_Road.svg")
        puddle(pal, f"Puddle{level}").save(f"{d}/Puddle.svg")
        street_lamp(pal, f"Lamp{level}").save(f"{d}/StreetLamp.svg")
        lamp_glow(pal, f"Glow{level}").save(f"{d}/StreetLamp_Glow.svg")
        shop_window(pal, f"Shop{level}").save(f"{d}/ShopWindow.svg")
        home_door(pal, f"Door{level}").save(f"{d}/HomeDoor.svg")
        if pal["snow_on"]:
            ice_patch("Ice").save(f"{d}/IcePatch.svg")
            snow_cap(800, "CapWide", pal).save(f"{d}/SnowCap_Wide.svg")
            snow_cap(330, "CapAwning", pal).save(f"{d}/SnowCap_Awning.svg")
            snow_cap(120, "CapSmall", pal).save(f"{d}/SnowCap_Small.svg")
            snow_pile("Pile", pal).save(f"{d}/SnowPile.svg")
    checkpoint("Checkpoint").save(f"{out}/Props/Checkpoint.svg")
    checkpoint_bubble("CheckpointBubble").save(f"{out}/Props/Checkpoint_Bubble.svg")
