"""The bus of the level intro: body with open windows, interior behind it, glass in front, wheel and spray.

Canvas 1120 x 320 px; the bottom edge is the road. Written as (x, h): px from the left, px above the road.
"""
import math

from paper import (Svg, circle, cutout, darker, ellipse, jitter, lighter, line, num, path, poly_d, rng_for, rrect_d,
                   rrect_pts, shadow, smooth_d)

W, H = 1120, 320
WHEEL_R = 44
WHEELS_X = (230, 800)
FLOOR_H = 44
DOOR = (872, 960)
WINDOWS = [(60 + i * 128, 60 + i * 128 + 112) for i in range(6)]
WINDOW_H = (96, 206)
FRONT_WINDOW = (982, 1088)

BLUE = "#4F6D8A"
CREAM = "#E8E2D4"


def Y(h):
    return H - h


def rect_pts(x0, h0, x1, h1, r):
    return rrect_pts(x0, Y(h1), x1, Y(h0), r, per_corner=3, per_side=1)


def holes():
    out = [poly_d(rect_pts(a, WINDOW_H[0], b, WINDOW_H[1], 8)) for a, b in WINDOWS]
    out.append(poly_d(rect_pts(DOOR[0] + 6, 40, DOOR[1] - 6, 222, 6)))
    out.append(poly_d(rect_pts(FRONT_WINDOW[0], 100, FRONT_WINDOW[1], 222, 10)))
    return out


def outline_d(rng):
    pts = [(14, Y(30)), (14, Y(234)), (30, Y(254)), (60, Y(260)), (1040, Y(260)), (1082, Y(252)), (1104, Y(226)),
           (1110, Y(150)), (1110, Y(40)), (1100, Y(30))]
    return poly_d(jitter(pts, rng, 1))


def body(name):
    rng = rng_for(name)
    svg = Svg(W, H)
    outer = outline_d(rng)
    svg.add(shadow(outer))
    svg.add(path(outer + " " + " ".join(holes()), BLUE, darker(BLUE, 0.3), 2.4, extra='fill-rule="evenodd"'))
    for a, b in ((16, DOOR[0]), (DOOR[1], 1108)):
        svg.add(path(poly_d([(a, Y(94)), (b, Y(94)), (b, Y(70)), (a, Y(70))]), CREAM))
    svg.add(path(poly_d([(40, Y(259)), (1040, Y(259)), (1070, Y(252)), (1060, Y(236)), (30, Y(236)), (22, Y(246))]),
                 lighter(BLUE, 0.15)))
    svg.add(path(poly_d([(14, Y(44)), (1110, Y(44)), (1110, Y(30)), (14, Y(30))]), darker(BLUE, 0.3)))
    for x in WHEELS_X:
        r = WHEEL_R + 9
        svg.add(path(f"M{x - r} {Y(30)} A{r} {r} 0 0 1 {x + r} {Y(30)} Z", "#2A2F36"))
    for a, b in WINDOWS:
        svg.add(path(poly_d(rect_pts(a, WINDOW_H[0], b, WINDOW_H[1], 8)), "none", darker(BLUE, 0.35), 3))
    svg.add(path(poly_d(rect_pts(DOOR[0], 34, DOOR[1], 228, 6)), "none", darker(BLUE, 0.35), 5))
    svg.add(line([((DOOR[0] + DOOR[1]) / 2, Y(40)), ((DOOR[0] + DOOR[1]) / 2, Y(222))], darker(BLUE, 0.35), 4))
    svg.add(path(poly_d(rect_pts(FRONT_WINDOW[0], 100, FRONT_WINDOW[1], 222, 10)), "none", darker(BLUE, 0.35), 3))
    svg.add(path(rrect_d(980, Y(254), 1060, Y(232), 4, rng, 0.5), "#2E3A48"))
    svg.add(path(rrect_d(990, Y(248), 1050, Y(238), 3, rng, 0.4), "#F6D28B"))
    svg.add(ellipse(1100, Y(74), 9, 12, "#FFF3C4", stroke=darker(BLUE, 0.3), width=2))
    svg.add(ellipse(20, Y(84), 5, 11, "#C0504A", stroke=darker(BLUE, 0.3), width=1.5))
    svg.add(path(rrect_d(1096, Y(44), 1116, Y(30), 4, rng, 0.4), "#3B3F46"))
    svg.add(path(rrect_d(6, Y(44), 24, Y(30), 4, rng, 0.4), "#3B3F46"))
    svg.add(line([(1108, Y(200)), (1118, Y(198)), (1118, Y(170))], "#3B3F46", 4))
    for k in range(5):
        svg.add(circle(300 + 160 * k, Y(82), 2.2, darker(CREAM, 0.3)))
    return svg


def interior(name):
    rng = rng_for(name)
    svg = Svg(W, H)
    svg.add(path(poly_d([(30, Y(FLOOR_H)), (1100, Y(FLOOR_H)), (1100, Y(250)), (30, Y(250))]), "#2E3A48"))
    svg.add(path(poly_d([(30, Y(FLOOR_H)), (1100, Y(FLOOR_H)), (1100, Y(FLOOR_H + 10)), (30, Y(FLOOR_H + 10))]),
                 "#252E3A"))
    for k in range(7):
        x = 80 + 118 * k
        if DOOR[0] - 30 < x < DOOR[1] + 20:
            continue
        svg.add(cutout(rrect_d(x, Y(124), x + 40, Y(FLOOR_H + 14), 8, rng, 0.6), "#6B4A3E", with_shadow=False))
        svg.add(path(rrect_d(x + 4, Y(120), x + 36, Y(98), 6, rng, 0.5), "#8A5A44"))
    for x in (140, 400, 660, 850):
        svg.add(line([(x, Y(FLOOR_H + 6)), (x, Y(246))], "#C9A13B", 4, opacity=0.8))
    svg.add(line([(40, Y(236)), (1090, Y(236))], "#C9A13B", 3, opacity=0.7))
    for k in range(6):
        svg.add(path(rrect_d(80 + 160 * k, Y(248), 150 + 160 * k, Y(242), 2, rng, 0.3), "#FFF3C4", opacity=0.8))
    return svg


def glass(name):
    rng = rng_for(name)
    svg = Svg(W, H)
    panes = holes()
    for d in panes:
        svg.add(path(d, "#C9D6E2", opacity=0.2))
    for a, b in WINDOWS + [(DOOR[0] + 6, DOOR[1] - 6), FRONT_WINDOW]:
        svg.add(line([(a + 14, Y(WINDOW_H[0] + 8)), (a + 44, Y(WINDOW_H[1] - 8))], "#FFFFFF", 5, opacity=0.25))
        for _ in range(3):
            x, y = rng.uniform(a + 10, b - 10), Y(rng.uniform(140, 226))
            svg.add(ellipse(x, y, 2, 2.8, "#FFFFFF", opacity=0.45))
    return svg


def wheel(name):
    rng = rng_for(name)
    svg = Svg(100, 100)
    tyre = [(50 + 45 * math.cos(2 * math.pi * i / 36), 50 + 45 * math.sin(2 * math.pi * i / 36)) for i in range(36)]
    svg.add(path(poly_d(jitter(tyre, rng, 0.25)), "#2A2D33", "#15171B", 2))
    svg.add(circle(50, 50, 27, "#8C949C", stroke="#5E6570", width=2))
    svg.add(path("M50 50 L50 24 A26 26 0 0 1 72 37 Z", "#B4BBC2"))
    svg.add(circle(50, 50, 11, "#5E5E66", stroke="#3B3F46", width=1.5))
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        svg.add(circle(50 + 18 * math.cos(a), 50 + 18 * math.sin(a), 2.6, "#3B3F46"))
    svg.add(path("M17 30 A38 38 0 0 1 30 17", "none", "#4A4E57", 3))
    return svg


def spray(name):
    """Water thrown back from a wheel; the picture's centre is where the tyre meets the road."""
    rng = rng_for(name)
    svg = Svg(320, 320)
    cx, cy = 160, 160
    for k in range(6):
        a = math.radians(200 + 12 * k)
        r0, r1 = 18, rng.uniform(90, 140)
        svg.add(path(f"M{num(cx + r0 * math.cos(a))} {num(cy + r0 * math.sin(a))} "
                     f"Q{num(cx + r1 * 0.6 * math.cos(a))} {num(cy + r1 * 0.6 * math.sin(a) - 20)} "
                     f"{num(cx + r1 * math.cos(a))} {num(cy + r1 * math.sin(a) + 10)}", "none", "#C9D6E2",
                     rng.uniform(3, 6), opacity=0.55))
    body = smooth_d(jitter([(cx, cy), (cx - 40, cy - 30), (cx - 100, cy - 50), (cx - 130, cy - 30), (cx - 90, cy - 8),
                            (cx - 40, cy + 2)], rng, 3))
    svg.add(path(body, "#9FB3C8", opacity=0.45))
    for _ in range(16):
        a = math.radians(rng.uniform(195, 270))
        r = rng.uniform(40, 150)
        svg.add(ellipse(cx + r * math.cos(a), cy + r * math.sin(a) * 0.8, rng.uniform(2, 4.5), rng.uniform(2, 4.5),
                        "#C9D6E2", opacity=rng.uniform(0.5, 0.85)))
    return svg


def write_all(out):
    d = f"{out}/Bus"
    body("BusBody").save(f"{d}/Bus_Body.svg")
    interior("BusInside").save(f"{d}/Bus_Interior.svg")
    glass("BusGlass").save(f"{d}/Bus_Glass.svg")
    wheel("BusWheel").save(f"{d}/Bus_Wheel.svg")
    spray("BusSpray").save(f"{d}/Bus_Spray.svg")
