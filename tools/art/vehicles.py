"""The street's traffic: bicycles, motorcycles, cars, the finale's truck, their wheels and spray, the road
puddle with its splash, and the warning signs that announce a vehicle before it comes into view.

Every vehicle faces left (it drives towards smaller x; the game mirrors the ones driving right). Canvases are
written as (x, h): px from the left, px above the road, and the bottom edge is the road. The wheels are
separate pictures so they can spin; SHAPES below says where each one's centre sits, and the level generator
places the wheel objects from the same table.
"""
import math

from paper import (Svg, circle, cutout, darker, ellipse, jitter, lighter, line, num, path, poly_d, rng_for, shadow,
                   smooth_d, strip)

PAPER = "#F4EFE4"
TYRE = "#2A2D33"
LAMP = "#FFF3C4"
GLASS = "#9FB3C8"
ARCH = "#2A2F36"

# name: canvas (w, h), wheel picture, wheel radius (px), wheel centres (x, h), body colour.
SHAPES = {
    "Bicycle_Yellow": {"size": (200, 200), "wheel": "Wheel_Bicycle", "r": 32, "wheels": [(42, 32), (150, 32)],
                       "colour": "#C9A13B"},
    "Bicycle_Green": {"size": (200, 200), "wheel": "Wheel_Bicycle", "r": 32, "wheels": [(42, 32), (150, 32)],
                      "colour": "#6B7A3A"},
    "Bicycle_Blue": {"size": (200, 200), "wheel": "Wheel_Bicycle", "r": 32, "wheels": [(42, 32), (150, 32)],
                     "colour": "#4F6D8A"},
    "Motorcycle_Red": {"size": (240, 200), "wheel": "Wheel_Motorcycle", "r": 34, "wheels": [(44, 34), (186, 34)],
                       "colour": "#A8453C"},
    "Motorcycle_Grey": {"size": (240, 200), "wheel": "Wheel_Motorcycle", "r": 34, "wheels": [(44, 34), (186, 34)],
                        "colour": "#5E5E66"},
    "Motorcycle_Green": {"size": (240, 200), "wheel": "Wheel_Motorcycle", "r": 34, "wheels": [(44, 34), (186, 34)],
                         "colour": "#6B7A3A"},
    "Car_Hatchback": {"size": (340, 150), "wheel": "Wheel_Car", "r": 30, "wheels": [(72, 30), (262, 30)],
                      "colour": "#8A5A44"},
    "Car_Saloon": {"size": (420, 150), "wheel": "Wheel_Car", "r": 31, "wheels": [(84, 31), (326, 31)],
                   "colour": "#4F6D8A"},
    "Car_Van": {"size": (440, 210), "wheel": "Wheel_Car", "r": 34, "wheels": [(86, 34), (350, 34)],
                "colour": "#E8E2D4"},
    "Car_Estate": {"size": (420, 160), "wheel": "Wheel_Car", "r": 31, "wheels": [(84, 31), (330, 31)],
                   "colour": "#6B7A3A"},
    "Truck": {"size": (760, 320), "wheel": "Wheel_Truck", "r": 46, "wheels": [(110, 46), (470, 46), (580, 46)],
              "colour": "#4F6D8A"},
}


def Y(h, H):
    return H - h


def arches(svg, shape, H, pad=7):
    """The dark wheel arches cut into a body; the wheels are drawn over them."""
    for x, h in shape["wheels"]:
        r = shape["r"] + pad
        svg.add(path(f"M{x - r} {Y(h - 4, H)} A{r} {r} 0 0 1 {x + r} {Y(h - 4, H)} Z", ARCH))


def rider(svg, rng, hip, hands, feet, coat, hat=None, lean=8):
    """A paper rider seen from the side facing left: a coat, a head, one arm to the bars and a leg to the pedal."""
    hx, hy = hip
    body = [(hx + 10, hy + 4), (hx - 14, hy + 2), (hx - 18 - lean, hy - 56), (hx - 6 - lean, hy - 66),
            (hx + 12 - lean, hy - 60), (hx + 18, hy - 10)]
    svg.add(strip([(hx, hy), (hx - 12, hy + 22), feet], darker(coat, 0.35), darker(coat, 0.55), 9))
    svg.add(cutout(smooth_d(jitter(body, rng, 1.2)), coat))
    head = (hx - 10 - lean, hy - 82)
    svg.add(cutout(smooth_d(jitter([(head[0] - 14, head[1]), (head[0], head[1] - 16), (head[0] + 14, head[1] - 2),
                                    (head[0] + 10, head[1] + 14), (head[0] - 10, head[1] + 14)], rng, 0.8)), PAPER,
                   "#8A8172"))
    svg.add(circle(head[0] - 8, head[1] - 1, 2.2, "#3A342D"))
    if hat:
        svg.add(cutout(smooth_d([(head[0] - 17, head[1] + 2), (head[0] - 12, head[1] - 16), (head[0] + 4, head[1] - 20),
                                 (head[0] + 17, head[1] - 8), (head[0] + 16, head[1] + 6), (head[0] - 2, head[1] - 4)]),
                       hat))
        svg.add(path(poly_d([(head[0] - 18, head[1] - 2), (head[0] - 4, head[1] - 4), (head[0] - 4, head[1] + 4),
                             (head[0] - 18, head[1] + 4)]), "#2E3A48", opacity=0.85))
    svg.add(strip([(hx - 8 - lean, hy - 52), (hx - 26 - lean, hy - 36), hands], coat, darker(coat, 0.35), 7))
    svg.add(circle(hands[0], hands[1], 4, PAPER, stroke="#8A8172", width=1.5))


def bicycle(name, rider_coat, hat):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    (fx, fh), (bx, bh) = shape["wheels"]
    c = shape["colour"]
    crank = (96, 40)
    seat = (118, 104)
    bars = (58, 112)
    frame = [(bx, Y(bh, H)), (crank[0], Y(crank[1], H)), (seat[0] - 6, Y(seat[1] - 14, H)), (bx, Y(bh, H)),
             (seat[0] - 6, Y(seat[1] - 14, H)), (bars[0] + 8, Y(bars[1] - 20, H)), (crank[0], Y(crank[1], H))]
    svg.add(line(frame, darker(c, 0.45), 7))
    svg.add(line(frame, c, 4))
    svg.add(line([(fx, Y(fh, H)), (bars[0] + 8, Y(bars[1] - 20, H)), (bars[0], Y(bars[1], H))], darker(c, 0.45), 6))
    svg.add(line([(fx, Y(fh, H)), (bars[0] + 8, Y(bars[1] - 20, H))], c, 3))
    svg.add(line([(bars[0] - 10, Y(bars[1] + 2, H)), (bars[0] + 6, Y(bars[1], H))], "#3B3F46", 5))
    svg.add(path(poly_d([(seat[0] - 14, Y(seat[1], H)), (seat[0] + 10, Y(seat[1] + 2, H)),
                         (seat[0] + 8, Y(seat[1] - 6, H)), (seat[0] - 12, Y(seat[1] - 6, H))]), "#3B3F46"))
    # Mudguards keep the rider dry-ish; they make it read as a town bike.
    for x, h in shape["wheels"]:
        r = shape["r"] + 5
        svg.add(path(f"M{x + r} {Y(h, H)} A{r} {r} 0 0 0 {x - r * 0.7} {Y(h + r * 0.7, H)}", "none", darker(c, 0.2), 4))
    svg.add(ellipse(bars[0] - 8, Y(bars[1] - 14, H), 6, 5, LAMP, stroke=darker(c, 0.4), width=1.5))
    rider(svg, rng, (seat[0], Y(seat[1] + 4, H)), (bars[0] - 4, Y(bars[1] + 2, H)), (crank[0] - 6, Y(crank[1] - 8, H)),
          rider_coat, hat)
    return svg


def motorcycle(name, rider_coat):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    (fx, fh), (bx, bh) = shape["wheels"]
    c = shape["colour"]
    svg.add(line([(fx, Y(fh, H)), (70, Y(110, H))], "#5E6570", 7))
    svg.add(line([(bx, Y(bh, H)), (150, Y(64, H))], "#5E6570", 6))
    engine = smooth_d(jitter([(88, Y(30, H)), (150, Y(30, H)), (160, Y(56, H)), (120, Y(70, H)), (84, Y(60, H))], rng, 1))
    svg.add(cutout(engine, "#5E5E66"))
    tank = smooth_d(jitter([(70, Y(96, H)), (92, Y(112, H)), (132, Y(108, H)), (140, Y(84, H)), (96, Y(74, H))], rng, 1))
    svg.add(cutout(tank, c))
    svg.add(path(poly_d([(128, Y(100, H)), (206, Y(96, H)), (212, Y(84, H)), (136, Y(84, H))]), "#2E2E33"))
    svg.add(cutout(smooth_d([(168, Y(84, H)), (222, Y(80, H)), (226, Y(62, H)), (196, Y(50, H)), (160, Y(64, H))]),
                   darker(c, 0.1)))
    svg.add(line([(bx - 40, Y(44, H)), (bx + 30, Y(50, H))], "#8C949C", 6))
    svg.add(cutout(smooth_d([(34, Y(106, H)), (60, Y(126, H)), (80, Y(116, H)), (62, Y(96, H))]), c))
    svg.add(ellipse(34, Y(108, H), 8, 9, LAMP, stroke=darker(c, 0.4), width=1.5))
    svg.add(line([(58, Y(138, H)), (76, Y(128, H))], "#3B3F46", 5))
    for x, h in shape["wheels"]:
        r = shape["r"] + 5
        svg.add(path(f"M{x + r} {Y(h + 6, H)} A{r} {r} 0 0 0 {x - r} {Y(h + 6, H)}", "none", darker(c, 0.25), 5))
    rider(svg, rng, (150, Y(102, H)), (64, Y(134, H)), (118, Y(58, H)), rider_coat, hat=darker(c, 0.05), lean=16)
    return svg


def car_body(svg, rng, shape, H, outline_pts, glass_pts, colour):
    d = poly_d(jitter(outline_pts, rng, 1))
    svg.add(shadow(d))
    svg.add(path(d, colour, darker(colour, 0.3), 2.4))
    for pts in glass_pts:
        svg.add(path(poly_d(jitter(pts, rng, 0.6)), GLASS, darker(colour, 0.35), 2))
        x0 = min(p[0] for p in pts)
        svg.add(line([(x0 + 10, pts[0][1] - 4), (x0 + 26, pts[1][1] + 6)], "#FFFFFF", 3, opacity=0.35))
    arches(svg, shape, H)


def lights(svg, H, front, back, h, colour):
    svg.add(ellipse(front, Y(h, H), 6, 8, LAMP, stroke=darker(colour, 0.35), width=1.5))
    svg.add(path(poly_d([(back - 8, Y(h + 8, H)), (back, Y(h + 8, H)), (back, Y(h - 8, H)), (back - 8, Y(h - 8, H))]),
                 "#C0504A"))
    # A short beam on the wet road ahead.
    svg.add(path(poly_d([(front, Y(h + 4, H)), (front - 60, Y(h - 16, H)), (front - 60, Y(h + 20, H))]), LAMP,
                 opacity=0.18))


def hatchback(name):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    c = shape["colour"]
    outline = [(64, Y(14, H)), (14, Y(20, H)), (12, Y(62, H)), (60, Y(74, H)), (110, Y(124, H)), (246, Y(128, H)),
               (318, Y(96, H)), (326, Y(20, H)), (310, Y(14, H))]
    glass = [[(118, Y(114, H)), (92, Y(78, H)), (180, Y(78, H)), (180, Y(116, H))],
             [(194, Y(116, H)), (194, Y(78, H)), (300, Y(80, H)), (246, Y(116, H))]]
    car_body(svg, rng, shape, H, outline, glass, c)
    svg.add(line([(188, Y(30, H)), (188, Y(76, H))], darker(c, 0.3), 2))
    svg.add(line([(150, Y(66, H)), (168, Y(66, H))], darker(c, 0.4), 3))
    lights(svg, H, 20, 326, 50, c)
    return svg


def saloon(name):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    c = shape["colour"]
    outline = [(70, Y(14, H)), (12, Y(22, H)), (10, Y(58, H)), (94, Y(72, H)), (150, Y(124, H)), (276, Y(126, H)),
               (330, Y(78, H)), (404, Y(70, H)), (410, Y(22, H)), (392, Y(14, H))]
    glass = [[(156, Y(114, H)), (118, Y(76, H)), (210, Y(76, H)), (210, Y(116, H))],
             [(222, Y(116, H)), (222, Y(76, H)), (318, Y(78, H)), (272, Y(116, H))]]
    car_body(svg, rng, shape, H, outline, glass, c)
    svg.add(line([(216, Y(30, H)), (216, Y(74, H))], darker(c, 0.3), 2))
    svg.add(line([(14, Y(40, H)), (406, Y(42, H))], lighter(c, 0.2), 2, opacity=0.6))
    lights(svg, H, 18, 410, 48, c)
    return svg


def estate(name):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    c = shape["colour"]
    outline = [(70, Y(14, H)), (12, Y(22, H)), (10, Y(60, H)), (90, Y(76, H)), (144, Y(130, H)), (390, Y(130, H)),
               (410, Y(96, H)), (412, Y(22, H)), (394, Y(14, H))]
    glass = [[(150, Y(120, H)), (114, Y(80, H)), (206, Y(80, H)), (206, Y(122, H))],
             [(218, Y(122, H)), (218, Y(80, H)), (300, Y(80, H)), (300, Y(122, H))],
             [(312, Y(122, H)), (312, Y(80, H)), (398, Y(82, H)), (386, Y(122, H))]]
    car_body(svg, rng, shape, H, outline, glass, c)
    svg.add(line([(150, Y(136, H)), (380, Y(136, H))], "#3B3F46", 4))
    lights(svg, H, 18, 412, 50, c)
    return svg


def van(name):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    c = shape["colour"]
    outline = [(74, Y(14, H)), (12, Y(22, H)), (10, Y(74, H)), (40, Y(92, H)), (86, Y(180, H)), (426, Y(186, H)),
               (430, Y(22, H)), (414, Y(14, H))]
    glass = [[(92, Y(168, H)), (58, Y(100, H)), (140, Y(100, H)), (140, Y(170, H))]]
    car_body(svg, rng, shape, H, outline, glass, c)
    svg.add(line([(152, Y(30, H)), (152, Y(176, H))], darker(c, 0.3), 2))
    svg.add(path(poly_d([(190, Y(150, H)), (400, Y(150, H)), (400, Y(82, H)), (190, Y(82, H))]), "#4F6D8A"))
    # A plain paper drop on the side: a laundry's van, fitting the weather.
    svg.add(path(smooth_d([(240, Y(96, H)), (226, Y(118, H)), (240, Y(140, H)), (254, Y(118, H))]), PAPER))
    svg.add(line([(270, Y(126, H)), (380, Y(126, H))], PAPER, 6))
    svg.add(line([(270, Y(106, H)), (350, Y(106, H))], PAPER, 4))
    lights(svg, H, 18, 430, 56, c)
    return svg


def truck(name):
    shape = SHAPES[name]
    W, H = shape["size"]
    rng = rng_for(name)
    svg = Svg(W, H)
    c = shape["colour"]
    cab = [(96, Y(20, H)), (14, Y(26, H)), (12, Y(110, H)), (40, Y(128, H)), (70, Y(230, H)), (210, Y(236, H)),
           (214, Y(20, H))]
    car_body(svg, rng, {"wheels": shape["wheels"][:1], "r": shape["r"]}, H, cab,
             [[(80, Y(218, H)), (52, Y(136, H)), (150, Y(136, H)), (150, Y(220, H))]], c)
    box = [(224, Y(30, H)), (224, Y(300, H)), (746, Y(300, H)), (746, Y(30, H))]
    d = poly_d(jitter(box, rng, 1.2))
    svg.add(shadow(d))
    svg.add(path(d, "#D9B36C", darker("#D9B36C", 0.3), 2.4))
    for k in range(1, 6):
        x = 224 + k * 87
        svg.add(line([(x, Y(40, H)), (x, Y(290, H))], darker("#D9B36C", 0.18), 3))
    arches(svg, {"wheels": shape["wheels"][1:], "r": shape["r"]}, H)
    svg.add(path(poly_d([(214, Y(20, H)), (746, Y(20, H)), (746, Y(34, H)), (214, Y(34, H))]), "#3B3F46"))
    lights(svg, H, 18, 746, 70, c)
    return svg


def wheel(name, r, spokes, hub):
    """A wheel on a (2r + 8) px square canvas, centred."""
    rng = rng_for(name)
    s = 2 * r + 8
    cx = cy = s / 2
    svg = Svg(s, s)
    tyre = [(cx + r * math.cos(2 * math.pi * i / 32), cy + r * math.sin(2 * math.pi * i / 32)) for i in range(32)]
    svg.add(path(poly_d(jitter(tyre, rng, 0.25)), TYRE, "#15171B", 2))
    if spokes:
        svg.add(circle(cx, cy, r - 5, "#3F444C", stroke="#8C949C", width=2))
        for k in range(spokes):
            a = math.pi * k / spokes
            svg.add(line([(cx + (r - 6) * math.cos(a), cy + (r - 6) * math.sin(a)),
                          (cx - (r - 6) * math.cos(a), cy - (r - 6) * math.sin(a))], "#B4BBC2", 1.4))
    else:
        svg.add(circle(cx, cy, r * 0.6, hub, stroke="#5E6570", width=2))
        svg.add(path(f"M{num(cx)} {num(cy)} L{num(cx)} {num(cy - r * 0.58)} A{num(r * 0.58)} {num(r * 0.58)} 0 0 1 "
                     f"{num(cx + r * 0.5)} {num(cy - r * 0.29)} Z", lighter(hub, 0.2)))
        for k in range(5):
            a = 2 * math.pi * k / 5
            svg.add(circle(cx + r * 0.36 * math.cos(a), cy + r * 0.36 * math.sin(a), max(1.6, r * 0.06), "#3B3F46"))
    svg.add(circle(cx, cy, max(3, r * 0.2), "#5E5E66", stroke="#3B3F46", width=1.5))
    return svg


def spray(name, frame):
    """Water thrown up and back by a wheel through a puddle; the picture's centre is where the tyre meets the
    road and the water flies to the right (behind a vehicle driving left). Frames 0-2 rise, spread and fall."""
    rng = rng_for(f"{name}{frame}")
    svg = Svg(240, 200)
    cx, cy = 120, 150
    reach = (70, 110, 120)[frame]
    lift = (60, 100, 70)[frame]
    for k in range(7):
        a = math.radians(-95 + 10 * k)
        r1 = reach * rng.uniform(0.7, 1.0)
        end = (cx + r1 * math.cos(a) + 40 * k / 6, cy - lift * rng.uniform(0.5, 1.0) + (frame == 2) * 20)
        svg.add(path(f"M{num(cx)} {num(cy)} Q{num(cx + 10 + 8 * k)} {num(cy - lift * 0.9)} {num(end[0])} {num(end[1])}",
                     "none", "#C9D6E2", rng.uniform(2.5, 5), opacity=0.6))
    sheet = smooth_d(jitter([(cx - 10, cy), (cx, cy - lift * 0.7), (cx + reach * 0.5, cy - lift * 0.8),
                             (cx + reach * 0.8, cy - lift * 0.3), (cx + reach * 0.4, cy - 4)], rng, 3))
    svg.add(path(sheet, "#9FB3C8", opacity=0.45))
    for _ in range(14):
        x = cx + rng.uniform(0, reach)
        y = cy - rng.uniform(10, lift + 20) + (frame == 2) * 30
        svg.add(ellipse(x, y, rng.uniform(2, 4.5), rng.uniform(2.5, 5), "#C9D6E2", opacity=rng.uniform(0.5, 0.85)))
    return svg


def wake(name, big):
    """The sheet of water a vehicle throws from the wet road towards the pavement, seen from the side: a low
    fan behind the front wheel, drawn behind the body. Centre bottom sits on the road. Pale and dense enough to
    read as water under the night street's dim light."""
    rng = rng_for(name)
    w, h = (300, 200) if big else (160, 110)
    svg = Svg(w, h)
    base = h - 6
    for k in range(9):
        x0 = w * (0.2 + 0.07 * k)
        top = h * rng.uniform(0.1, 0.45) if big else h * rng.uniform(0.25, 0.6)
        svg.add(path(f"M{num(x0)} {num(base)} Q{num(x0 + 10)} {num(top)} {num(x0 + 26)} {num(top + 20)}", "none",
                     "#DDE8F2", rng.uniform(2.5, 5), opacity=0.75))
    fan = smooth_d(jitter([(w * 0.1, base), (w * 0.3, h * 0.45), (w * 0.6, h * 0.35), (w * 0.9, h * 0.6),
                           (w * 0.85, base)], rng, 3))
    svg.add(path(fan, "#B4C7DA", opacity=0.55))
    for _ in range(18 if big else 8):
        svg.add(ellipse(rng.uniform(w * 0.15, w * 0.95), rng.uniform(h * 0.15, base), rng.uniform(1.8, 4),
                        rng.uniform(2, 4.5), "#E4EDF5", opacity=rng.uniform(0.65, 0.95)))
    return svg


def puddle(name):
    rng = rng_for(name)
    svg = Svg(360, 60)
    d = smooth_d(jitter([(14, 32), (70, 10), (180, 6), (300, 12), (348, 30), (290, 52), (170, 56), (60, 50)], rng, 3))
    svg.add(path(d, "#7E93A6", "#6A7E90", 2, opacity=0.9))
    svg.add(line([(80, 24), (160, 18), (230, 20)], "#C9D6E2", 3, opacity=0.6, smooth=True))
    svg.add(ellipse(270, 36, 26, 6, "none", stroke="#C9D6E2", width=1.5, opacity=0.6))
    return svg


def puddle_splash(name):
    """The splash a wheel throws from a road puddle onto the pavement: drops flying up and away."""
    rng = rng_for(name)
    svg = Svg(360, 220)
    for k in range(11):
        x0 = 60 + 24 * k
        top = rng.uniform(10, 80)
        svg.add(path(f"M{num(x0)} 210 Q{num(x0 + rng.uniform(-20, 20))} {num(top)} {num(x0 + rng.uniform(-40, 40))} "
                     f"{num(top + 40)}", "none", "#C9D6E2", rng.uniform(2.5, 5), opacity=0.55))
    for _ in range(22):
        svg.add(ellipse(rng.uniform(40, 330), rng.uniform(10, 190), rng.uniform(2, 5), rng.uniform(2.5, 6), "#C9D6E2",
                        opacity=rng.uniform(0.5, 0.9)))
    return svg


def pictogram_bicycle(cx, cy, s, colour):
    out = []
    for dx in (-0.5, 0.5):
        out.append(circle(cx + dx * s, cy + 0.2 * s, 0.3 * s, "none", stroke=colour, width=0.09 * s))
    out.append(line([(cx - 0.5 * s, cy + 0.2 * s), (cx - 0.1 * s, cy - 0.25 * s), (cx + 0.25 * s, cy + 0.2 * s),
                     (cx + 0.5 * s, cy + 0.2 * s), (cx + 0.3 * s, cy - 0.3 * s), (cx - 0.1 * s, cy - 0.25 * s)],
                    colour, 0.09 * s))
    out.append(circle(cx + 0.05 * s, cy - 0.62 * s, 0.12 * s, colour))
    return out


def pictogram_car(cx, cy, s, colour):
    body = [(cx - 0.75 * s, cy + 0.25 * s), (cx - 0.75 * s, cy - 0.05 * s), (cx - 0.45 * s, cy - 0.12 * s),
            (cx - 0.25 * s, cy - 0.45 * s), (cx + 0.4 * s, cy - 0.45 * s), (cx + 0.6 * s, cy - 0.1 * s),
            (cx + 0.75 * s, cy - 0.05 * s), (cx + 0.75 * s, cy + 0.25 * s)]
    out = [path(poly_d(body), colour)]
    for dx in (-0.42, 0.42):
        out.append(circle(cx + dx * s, cy + 0.28 * s, 0.16 * s, colour, stroke="#FBF8F1", width=0.05 * s))
    return out


def sign(name, pictogram, arrow_left):
    """A small triangular road sign on a post, with an arrow towards the edge the vehicle comes from."""
    rng = rng_for(name)
    svg = Svg(120, 200)
    svg.add(strip([(60, 196), (60, 104)], "#8C949C", "#5E6570", 6))
    tri = jitter([(60, 8), (112, 100), (8, 100)], rng, 0.8)
    svg.add(cutout(poly_d(tri), "#FBF8F1", "#A8453C", 8))
    svg.add(path(poly_d([(60, 26), (96, 90), (24, 90)]), "none", "#C0504A", 3))
    svg.add(pictogram(60, 70, 26, "#3A342D"))
    ax = 18 if arrow_left else 102
    tip = -1 if arrow_left else 1
    svg.add(cutout(poly_d([(ax + tip * 14, 130), (ax, 118), (ax, 126), (ax - tip * 14, 126), (ax - tip * 14, 134),
                           (ax, 134), (ax, 142)]), "#F6D28B", "#8A5A44", 1.5))
    return svg


def write_all(out):
    d = f"{out}/Vehicles"
    bicycle("Bicycle_Yellow", "#4F6D8A", None).save(f"{d}/Bicycle_Yellow.svg")
    bicycle("Bicycle_Green", "#D2B48C", "#3B3F46").save(f"{d}/Bicycle_Green.svg")
    bicycle("Bicycle_Blue", "#C9A13B", None).save(f"{d}/Bicycle_Blue.svg")
    motorcycle("Motorcycle_Red", "#3B3F46").save(f"{d}/Motorcycle_Red.svg")
    motorcycle("Motorcycle_Grey", "#6B7A3A").save(f"{d}/Motorcycle_Grey.svg")
    motorcycle("Motorcycle_Green", "#8A5A44").save(f"{d}/Motorcycle_Green.svg")
    hatchback("Car_Hatchback").save(f"{d}/Car_Hatchback.svg")
    saloon("Car_Saloon").save(f"{d}/Car_Saloon.svg")
    van("Car_Van").save(f"{d}/Car_Van.svg")
    estate("Car_Estate").save(f"{d}/Car_Estate.svg")
    truck("Truck").save(f"{d}/Truck.svg")
    wheel("Wheel_Bicycle", 32, 8, None).save(f"{d}/Wheel_Bicycle.svg")
    wheel("Wheel_Motorcycle", 34, 0, "#8C949C").save(f"{d}/Wheel_Motorcycle.svg")
    wheel("Wheel_Car", 34, 0, "#8C949C").save(f"{d}/Wheel_Car.svg")
    wheel("Wheel_Truck", 46, 0, "#6E7680").save(f"{d}/Wheel_Truck.svg")
    for frame in range(3):
        spray("WheelSpray", frame).save(f"{d}/WheelSpray_{frame}.svg")
    wake("WakeSmall", False).save(f"{d}/Wake_Small.svg")
    wake("WakeBig", True).save(f"{d}/Wake_Big.svg")
    puddle("RoadPuddle").save(f"{d}/RoadPuddle.svg")
    puddle_splash("RoadPuddleSplash").save(f"{d}/RoadPuddle_Splash.svg")
    sign("SignBicycleLeft", pictogram_bicycle, True).save(f"{d}/Sign_Left.svg")
    sign("SignCarRight", pictogram_car, False).save(f"{d}/Sign_Right.svg")
