"""Goods: small paper-cut pictures of what the shops sell, 60 x 60 px, each standing on the bottom edge.
The list of goods and their looks is tools/art/goods.txt."""
import math

from paper import (Svg, circle, cutout, darker, ellipse_pts, jitter, lighter, line, path, poly_d, rng_for, rrect_d,
                   smooth_d)

KRAFT, PAPER, INK = "#C8A77A", "#F4EFE4", "#3A342D"


def rotated(points, cx, cy, degrees):
    a = math.radians(degrees)
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
            for x, y in points]


def blob(cx, cy, rx, ry, rng, amount=0.5, n=14):
    return smooth_d(jitter(ellipse_pts(cx, cy, rx, ry, n), rng, amount))


def box(x0, y0, x1, y1, rng, r=3):
    return rrect_d(x0, y0, x1, y1, r, rng, 0.5)


def baguette(rng):
    loaf = smooth_d(jitter(rotated(ellipse_pts(30, 32, 27, 7, 16), 30, 32, -50), rng, 0.4))
    parts = cutout(loaf, "#D9A35B", "#9C6A33", 1.6)
    for t in (-12, 0, 12):
        x, y = 30 + t * math.cos(math.radians(-50)), 32 + t * math.sin(math.radians(-50))
        parts.append(line(rotated([(x - 3, y), (x + 3, y)], x, y, 40), "#F0CF94", 1.6))
    return parts + cutout(poly_d(jitter([(22, 36), (40, 50), (34, 58), (14, 46)], rng, 0.4)), KRAFT, None, 1.4)


def melon_pan(rng):
    parts = cutout(smooth_d(jitter([(6, 57), (8, 38), (20, 24), (40, 24), (52, 38), (54, 57)], rng, 0.4)),
                   "#E7D77E", "#A89A45", 1.6)
    for k in (-14, -5, 4, 13):
        parts.append(line([(30 + k - 8, 28), (30 + k + 8, 56)], "#C9B85E", 1.2))
        parts.append(line([(30 + k + 8, 28), (30 + k - 8, 56)], "#C9B85E", 1.2))
    return parts


def strawberry_cake(rng):
    parts = cutout(blob(30, 54, 27, 5, rng), PAPER, None, 1.2)
    parts += cutout(poly_d(jitter([(8, 52), (52, 52), (52, 30), (8, 40)], rng, 0.4)), "#FFF6E6", "#C8B89A", 1.4)
    parts.append(path(poly_d([(8, 46), (52, 42), (52, 39), (8, 43)]), "#E8B4A8"))
    parts += cutout(blob(40, 26, 6, 6, rng), "#D8413C", None, 1.2)
    parts.append(path(poly_d([(37, 21), (40, 18), (43, 21)]), "#6E9A4E"))
    return parts


def apples(rng):
    parts = []
    for cx, cy in ((22, 24), (38, 22), (30, 18)):
        parts += cutout(blob(cx, cy, 9, 8, rng), "#C9443C", None, 1.4)
        parts.append(line([(cx, cy - 7), (cx + 1, cy - 11)], "#5E3E30", 1.4))
    parts += cutout(box(10, 26, 50, 58, rng, 2), KRAFT, None, 1.6)
    return parts + [line([(10, 31), (50, 31)], darker(KRAFT, 0.2), 1.2)]


def milk_bottle(rng):
    glass = smooth_d(jitter([(20, 58), (18, 30), (24, 20), (24, 10), (36, 10), (36, 20), (42, 30), (40, 58)], rng, 0.3))
    parts = cutout(glass, "#F7F5EE", "#A9B4BC", 1.6)
    parts += cutout(box(22, 5, 38, 12, rng, 2), "#4C86C6", None, 1.2)
    return parts + [line([(23, 12), (37, 12)], "#E0D6C2", 1.2), path(box(23, 36, 37, 48, rng, 2), "#DCE7EF")]


def felt_hat(rng):
    parts = cutout(blob(30, 50, 27, 7, rng), "#6E8050", None, 1.6)
    parts += cutout(smooth_d(jitter([(14, 50), (15, 26), (30, 18), (45, 26), (46, 50)], rng, 0.4)), "#7A8D5A", None, 1.6)
    parts.append(path(poly_d([(14, 44), (46, 44), (46, 38), (14, 38)]), "#3B3029"))
    return parts + [line([(40, 38), (50, 20)], "#C9A13B", 1.6)]


def wool_scarf(rng):
    parts = cutout(box(8, 22, 52, 50, rng, 6), "#F1E6D2", "#B9A98C", 1.6)
    for y in (27, 37, 45):
        parts.append(path(poly_d([(9, y), (51, y), (51, y + 4), (9, y + 4)]), "#C9443C"))
    return parts + [line([(12 + 4 * i, 50), (12 + 4 * i, 57)], "#C9443C", 1.4) for i in range(10)]


def notebook(rng):
    parts = cutout(box(12, 10, 48, 58, rng, 2), KRAFT, None, 1.6)
    parts.append(path(box(18, 18, 42, 28, rng, 1), PAPER))
    return parts + [line([(40, 10), (40, 58)], "#2E2A26", 2.2)]


def colour_pencils(rng):
    parts = []
    for i, colour in enumerate(("#D2403A", "#E08A3C", "#E2C54B", "#6E9A4E", "#4C86C6", "#7A5BA6")):
        x = 13 + i * 6.5
        parts.append(path(poly_d([(x, 30), (x + 5, 30), (x + 2.5, 22)]), colour, darker(colour, 0.3), 0.8))
    parts += cutout(box(8, 30, 52, 58, rng, 2), "#7E9AAE", None, 1.6)
    return parts + [line([(8, 36), (52, 36)], "#5E7788", 1.2)]


def hydrangea(rng):
    parts = cutout(poly_d(jitter([(18, 58), (42, 58), (54, 26), (6, 26)], rng, 0.5)), "#E9E4D8", "#A79F90", 1.4)
    parts += [line([(12, 34 + 6 * i), (48, 34 + 6 * i)], "#B5AE9F", 0.8) for i in range(3)]
    for cx, cy, c in ((20, 20, "#7F8FD6"), (34, 16, "#9A86C9"), (42, 24, "#6E9BD0"), (28, 26, "#8C9AE0")):
        parts += cutout(blob(cx, cy, 9, 8, rng), c, None, 1.2)
        parts += [circle(cx + dx, cy + dy, 1.3, lighter(c, 0.4)) for dx, dy in ((-3, -2), (3, 1), (0, 3))]
    return parts


def daisies(rng):
    parts = [line([(30, 58), (x, y)], "#6E9A4E", 1.6) for x, y in ((18, 24), (30, 16), (42, 26))]
    for cx, cy in ((18, 24), (30, 16), (42, 26)):
        for k in range(8):
            a = 2 * math.pi * k / 8
            parts.append(path(blob(cx + 5 * math.cos(a), cy + 5 * math.sin(a), 2.6, 2.6, rng, 0.2, 8), "#FBF8F1",
                              "#C9BFAE", 0.6))
        parts.append(circle(cx, cy, 2.8, "#E2C54B"))
    return parts + [line([(25, 46), (35, 46)], "#B08A5A", 2)]


def cough_drops(rng):
    parts = cutout(box(10, 34, 50, 56, rng, 4), "#E2C54B", None, 1.6)
    parts += cutout(blob(30, 34, 20, 7, rng), "#F0D865", None, 1.4)
    parts += cutout(blob(30, 33, 7, 4.5, rng), "#F4E27A", "#B7A23C", 1)
    return parts + [line([(26, 33), (34, 33)], "#B7A23C", 0.8)]


def hand_warmers(rng):
    parts = cutout(box(12, 14, 48, 58, rng, 3), "#FBF8F1", "#C9BFAE", 1.6)
    parts.append(circle(30, 34, 8, "#E08A3C"))
    parts += [line([(30 + 10 * math.cos(a), 34 + 10 * math.sin(a)), (30 + 13 * math.cos(a), 34 + 13 * math.sin(a))],
                   "#E08A3C", 1.4) for a in (2 * math.pi * k / 8 for k in range(8))]
    return parts + [line([(12, 20), (48, 20)], "#C9BFAE", 1)]


def tea_caddy(colour, label):
    def draw(rng):
        parts = cutout(box(14, 16, 46, 58, rng, 3), colour, None, 1.6)
        parts += cutout(box(12, 10, 48, 18, rng, 2), darker(colour, 0.15), None, 1.4)
        parts.append(path(box(18, 28, 42, 48, rng, 2), "#F1E6D2"))
        return parts + label(rng)
    return draw


def leaf(rng):
    return [path(smooth_d(jitter([(24, 42), (30, 32), (36, 34), (32, 42)], rng, 0.3)), "#6E9A4E")]


def little_flowers(rng):
    out = []
    for cx, cy in ((25, 34), (34, 40), (31, 32)):
        out += [circle(cx + 2 * math.cos(a), cy + 2 * math.sin(a), 1.6, "#FFFFFF", stroke="#C9BFAE", width=0.5)
                for a in (2 * math.pi * k / 5 for k in range(5))]
        out.append(circle(cx, cy, 1, "#E2C54B"))
    return out


def ginger_tea(rng):
    parts = cutout(box(14, 18, 46, 58, rng, 6), "#E6B35A", "#A87A33", 1.6)
    parts += cutout(poly_d(jitter([(10, 20), (50, 20), (46, 8), (14, 8)], rng, 0.4)), "#F4EFE4", None, 1.4)
    parts += [line([(14 + 8 * i, 9), (12 + 8 * i, 20)], "#C9443C", 1.2) for i in range(5)]
    return parts + [line([(11, 15), (49, 15)], "#C9443C", 1.2), line([(12, 21), (48, 21)], "#8A5A44", 1.6)]


PICTURES = {
    "Baguette": baguette, "MelonPan": melon_pan, "StrawberryCake": strawberry_cake, "Apples": apples,
    "MilkBottle": milk_bottle, "FeltHat": felt_hat, "WoolScarf": wool_scarf, "Notebook": notebook,
    "ColourPencils": colour_pencils, "Hydrangea": hydrangea, "Daisies": daisies, "CoughDrops": cough_drops,
    "HandWarmers": hand_warmers, "GreenTea": tea_caddy("#5F8A5A", leaf), "JasmineTea": tea_caddy("#C9B8D8", little_flowers),
    "GingerTea": ginger_tea,
}


def write_all(out):
    for name, draw in PICTURES.items():
        svg = Svg(60, 60)
        svg.add(draw(rng_for("Goods" + name)))
        svg.save(f"{out}/Goods/{name}.svg")
