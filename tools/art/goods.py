"""The goods the shops sell: one small paper cut-out each, drawn round a centre at any size.

The same drawings stock the shelves and windows, so a loaf in the bakery looks like the loaf in the bag.
Pictures are 160 x 160 px, the good standing on the bottom edge's middle.
"""
import math
import os

from paper import Svg, circle, cutout, darker, ellipse, jitter, lighter, line, path, poly_d, rng_for, rrect_d, \
    smooth_d

STARTING_GOODS = ["Bread", "Croissant", "Apple", "Milk", "Notebook", "Pencil", "Tulip", "Sunflower", "Bandage",
                  "Medicine", "GreenTea", "Teapot"]


def bread(cx, by, s, rng):
    """A long loaf with three slashes; by is the bottom line, s the half-width."""
    crust = "#C98A4B"
    d = smooth_d(jitter([(cx - s, by - s * 0.05), (cx - s * 0.95, by - s * 0.45), (cx - s * 0.5, by - s * 0.72),
                         (cx + s * 0.4, by - s * 0.74), (cx + s * 0.98, by - s * 0.45), (cx + s, by)], rng, s * 0.03))
    parts = cutout(d, crust, darker(crust, 0.3), max(1.2, s * 0.04))
    parts.append(path(smooth_d([(cx - s * 0.8, by - s * 0.4), (cx - s * 0.4, by - s * 0.62), (cx + s * 0.5, by - s * 0.62),
                                (cx + s * 0.85, by - s * 0.38), (cx, by - s * 0.48)]), lighter(crust, 0.25)))
    for k in (-0.45, 0, 0.45):
        x = cx + k * s
        parts.append(line([(x - s * 0.14, by - s * 0.34), (x + s * 0.14, by - s * 0.64)], "#F1D9A8", max(1.5, s * 0.07)))
    return parts


def croissant(cx, by, s, rng):
    crust = "#D39A52"
    cy = by - s * 0.42
    d = smooth_d(jitter([(cx - s, by - s * 0.05), (cx - s * 0.75, cy - s * 0.2), (cx - s * 0.3, cy - s * 0.45),
                         (cx + s * 0.3, cy - s * 0.45), (cx + s * 0.75, cy - s * 0.2), (cx + s, by - s * 0.05),
                         (cx + s * 0.55, by - s * 0.12), (cx, by - s * 0.05), (cx - s * 0.55, by - s * 0.12)],
                        rng, s * 0.03))
    parts = cutout(d, crust, darker(crust, 0.32), max(1.2, s * 0.04))
    for k in (-0.5, -0.17, 0.17, 0.5):
        x = cx + k * s
        parts.append(line([(x - s * 0.06, cy - s * 0.38), (x + s * 0.06, by - s * 0.1)], darker(crust, 0.25),
                          max(1.2, s * 0.05)))
    parts.append(path(smooth_d([(cx - s * 0.45, cy - s * 0.3), (cx, cy - s * 0.4), (cx + s * 0.45, cy - s * 0.3),
                                (cx, cy - s * 0.22)]), lighter(crust, 0.3)))
    return parts


def apple(cx, by, s, rng):
    red = "#C4473D"
    r = s * 0.8
    cy = by - r
    d = smooth_d(jitter([(cx, cy - r * 0.72), (cx + r * 0.6, cy - r * 0.98), (cx + r, cy - r * 0.2),
                         (cx + r * 0.7, cy + r * 0.82), (cx, cy + r), (cx - r * 0.7, cy + r * 0.82),
                         (cx - r, cy - r * 0.2), (cx - r * 0.6, cy - r * 0.98)], rng, s * 0.02))
    parts = cutout(d, red, darker(red, 0.3), max(1.2, s * 0.04))
    parts.append(path(smooth_d([(cx + r * 0.15, cy - r * 0.6), (cx + r * 0.75, cy - r * 0.5), (cx + r * 0.8, cy + r * 0.3),
                                (cx + r * 0.4, cy + r * 0.75), (cx + r * 0.45, cy)]), darker(red, 0.12)))
    parts.append(line([(cx, cy - r * 0.7), (cx + r * 0.1, cy - r * 1.15)], "#5A4030", max(1.5, s * 0.08)))
    parts += cutout(smooth_d([(cx + r * 0.1, cy - r * 1.0), (cx + r * 0.5, cy - r * 1.3), (cx + r * 0.75, cy - r * 1.05),
                              (cx + r * 0.4, cy - r * 0.9)]), "#6B7A3A", with_shadow=False, width=max(1, s * 0.03))
    parts.append(ellipse(cx - r * 0.4, cy - r * 0.35, r * 0.16, r * 0.24, "#FFFFFF", opacity=0.35))
    return parts


def milk(cx, by, s, rng):
    """A glass bottle of milk with a blue cap and a label."""
    w = s * 0.5
    h = s * 1.8
    d = smooth_d(jitter([(cx - w, by), (cx - w, by - h * 0.55), (cx - w * 0.45, by - h * 0.78), (cx - w * 0.4, by - h),
                         (cx + w * 0.4, by - h), (cx + w * 0.45, by - h * 0.78), (cx + w, by - h * 0.55), (cx + w, by)],
                        rng, s * 0.015))
    parts = cutout(d, "#F7F4EC", "#A9A394", max(1.2, s * 0.04))
    parts.append(path(rrect_d(cx - w * 0.5, by - h * 1.06, cx + w * 0.5, by - h * 0.94, w * 0.1, rng, 0.3), "#4C86C6",
                      darker("#4C86C6", 0.3), max(1, s * 0.03)))
    parts.append(path(rrect_d(cx - w * 0.86, by - h * 0.45, cx + w * 0.86, by - h * 0.18, w * 0.1, rng, 0.3), "#4C86C6"))
    parts.append(circle(cx, by - h * 0.315, w * 0.22, "#F7F4EC"))
    parts.append(line([(cx - w * 0.6, by - h * 0.1), (cx - w * 0.6, by - h * 0.5)], "#FFFFFF", max(1.5, s * 0.06),
                      opacity=0.8))
    return parts


def notebook(cx, by, s, rng):
    cover = "#4F6D8A"
    w, h = s * 0.75, s * 1.7
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.06, rng, s * 0.02), cover, darker(cover, 0.3),
                   max(1.2, s * 0.04))
    parts.append(path(rrect_d(cx + w * 0.7, by - h + s * 0.04, cx + w * 0.95, by - s * 0.04, s * 0.03, rng, 0.2),
                      "#F4EFE4"))
    parts.append(path(rrect_d(cx - w * 0.6, by - h * 0.78, cx + w * 0.45, by - h * 0.58, s * 0.03, rng, 0.2), "#F4EFE4"))
    parts.append(line([(cx - w * 0.45, by - h * 0.68), (cx + w * 0.3, by - h * 0.68)], "#8A8172", max(1, s * 0.04)))
    parts.append(line([(cx - w * 0.75, by - h * 0.96), (cx - w * 0.75, by - h * 0.04)], darker(cover, 0.35),
                      max(1.2, s * 0.05)))
    parts.append(path(poly_d([(cx + w * 0.25, by - h), (cx + w * 0.42, by - h), (cx + w * 0.42, by - h * 0.8),
                              (cx + w * 0.335, by - h * 0.85), (cx + w * 0.25, by - h * 0.8)]), "#D2403A"))
    return parts


def pencil(cx, by, s, rng):
    """A yellow pencil standing up, sharpened point at the top."""
    w = s * 0.22
    h = s * 1.9
    body = "#E3B23C"
    parts = cutout(poly_d(jitter([(cx - w, by - s * 0.2), (cx - w, by - h * 0.8), (cx + w, by - h * 0.8),
                                  (cx + w, by - s * 0.2)], rng, s * 0.01)), body, darker(body, 0.3), max(1, s * 0.035))
    parts.append(path(poly_d([(cx, by - h * 0.8), (cx + w, by - h * 0.8), (cx + w, by - s * 0.2), (cx, by - s * 0.2)]),
                      darker(body, 0.1)))
    parts += cutout(poly_d([(cx - w, by - h * 0.8), (cx, by - h), (cx + w, by - h * 0.8)]), "#E8C9A0", "#A88A64",
                    max(1, s * 0.03), with_shadow=False)
    parts.append(path(poly_d([(cx - w * 0.3, by - h * 0.94), (cx, by - h), (cx + w * 0.3, by - h * 0.94)]), "#3B3029"))
    parts += cutout(rrect_d(cx - w * 1.05, by - s * 0.34, cx + w * 1.05, by - s * 0.18, s * 0.02, rng, 0.2), "#B9BEC4",
                    with_shadow=False, width=max(1, s * 0.03))
    parts += cutout(rrect_d(cx - w, by - s * 0.2, cx + w, by, w * 0.6, rng, 0.2), "#D98A8A", with_shadow=False,
                    width=max(1, s * 0.03))
    return parts


def _stem(cx, by, top, s, rng):
    parts = [line([(cx, by), (cx + s * 0.05, (by + top) / 2), (cx, top)], "#4E6B34", max(2, s * 0.09), smooth=True)]
    leaf = smooth_d([(cx, by - s * 0.3), (cx - s * 0.45, by - s * 0.75), (cx - s * 0.15, by - s * 0.9),
                     (cx - s * 0.02, by - s * 0.55)])
    parts += cutout(leaf, "#6B7A3A", with_shadow=False, width=max(1, s * 0.03))
    return parts


def tulip(cx, by, s, rng):
    top = by - s * 1.35
    parts = _stem(cx, by, top, s, rng)
    red = "#D2526A"
    d = smooth_d(jitter([(cx - s * 0.42, top - s * 0.5), (cx - s * 0.2, top - s * 0.25), (cx, top - s * 0.55),
                         (cx + s * 0.2, top - s * 0.25), (cx + s * 0.42, top - s * 0.5), (cx + s * 0.38, top + s * 0.05),
                         (cx, top + s * 0.15), (cx - s * 0.38, top + s * 0.05)], rng, s * 0.02))
    parts += cutout(d, red, darker(red, 0.3), max(1.2, s * 0.04))
    parts.append(path(smooth_d([(cx, top - s * 0.45), (cx + s * 0.2, top - s * 0.15), (cx + s * 0.1, top + s * 0.1),
                                (cx - s * 0.05, top - s * 0.05)]), darker(red, 0.12)))
    return parts


def sunflower(cx, by, s, rng):
    top = by - s * 1.25
    parts = _stem(cx, by, top, s, rng)
    petal = "#E8B83A"
    r = s * 0.55
    pts = []
    for i in range(24):
        rr = r if i % 2 == 0 else r * 0.68
        a = 2 * math.pi * i / 24
        pts.append((cx + rr * math.cos(a), top + rr * math.sin(a)))
    parts += cutout(poly_d(jitter(pts, rng, s * 0.02)), petal, darker(petal, 0.3), max(1.2, s * 0.035))
    parts.append(circle(cx, top, r * 0.45, "#6A4A2E", stroke=darker("#6A4A2E", 0.3), width=max(1, s * 0.03)))
    for dx, dy in ((-0.15, -0.1), (0.12, -0.15), (0.05, 0.12), (-0.1, 0.15), (0.2, 0.05)):
        parts.append(circle(cx + dx * r, top + dy * r, r * 0.05, "#3B3029"))
    return parts


def bandage(cx, by, s, rng):
    """A box of plasters with a red cross and one plaster lying in front."""
    box_c = "#F4EFE4"
    w, h = s * 0.85, s * 1.1
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.06, rng, s * 0.02), box_c, "#A9A394", max(1.2, s * 0.04))
    parts.append(path(rrect_d(cx - w, by - h * 0.28, cx + w, by, s * 0.05, rng, s * 0.01), "#D8CCB4"))
    c, k = by - h * 0.62, s * 0.12
    parts.append(path(poly_d([(cx - k, c - 3 * k), (cx + k, c - 3 * k), (cx + k, c - k), (cx + 3 * k, c - k),
                              (cx + 3 * k, c + k), (cx + k, c + k), (cx + k, c + 3 * k), (cx - k, c + 3 * k),
                              (cx - k, c + k), (cx - 3 * k, c + k), (cx - 3 * k, c - k), (cx - k, c - k)]), "#D2403A"))
    parts += cutout(rrect_d(cx - w * 0.9, by - s * 0.2, cx + w * 0.4, by + s * 0.02, s * 0.1, rng, 0.3), "#E2B48F",
                    darker("#E2B48F", 0.3), max(1, s * 0.03))
    parts.append(path(rrect_d(cx - w * 0.45, by - s * 0.18, cx - w * 0.05, by, s * 0.04, rng, 0.2), "#F1D5BD"))
    return parts


def medicine(cx, by, s, rng):
    """A brown medicine bottle with a white cap and a label."""
    glass = "#8A5A44"
    w, h = s * 0.55, s * 1.35
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.16, rng, s * 0.02), glass, darker(glass, 0.3),
                   max(1.2, s * 0.04))
    parts += cutout(rrect_d(cx - w * 0.7, by - h - s * 0.32, cx + w * 0.7, by - h + s * 0.06, s * 0.05, rng, 0.3),
                    "#F4EFE4", "#A9A394", max(1, s * 0.035), with_shadow=False)
    parts.append(path(rrect_d(cx - w * 0.8, by - h * 0.72, cx + w * 0.8, by - h * 0.28, s * 0.04, rng, 0.3), "#F4EFE4"))
    parts.append(line([(cx - w * 0.4, by - h * 0.5), (cx + w * 0.4, by - h * 0.5)], "#3E8F86", max(2, s * 0.1)))
    parts.append(line([(cx, by - h * 0.62), (cx, by - h * 0.38)], "#3E8F86", max(2, s * 0.1)))
    parts.append(line([(cx - w * 0.65, by - h * 0.15), (cx - w * 0.65, by - h * 0.85)], "#FFFFFF", max(1.5, s * 0.06),
                      opacity=0.35))
    return parts


def green_tea(cx, by, s, rng):
    """A tea tin with a leaf on its label."""
    tin = "#5E7F4A"
    w, h = s * 0.62, s * 1.45
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.05, rng, s * 0.02), tin, darker(tin, 0.3),
                   max(1.2, s * 0.04))
    parts += cutout(rrect_d(cx - w * 1.06, by - h - s * 0.14, cx + w * 1.06, by - h + s * 0.1, s * 0.04, rng, 0.3),
                    darker(tin, 0.2), with_shadow=False, width=max(1, s * 0.03))
    parts.append(path(rrect_d(cx - w * 0.7, by - h * 0.7, cx + w * 0.7, by - h * 0.22, s * 0.05, rng, 0.3), "#EDE6D2"))
    leaf = smooth_d([(cx - w * 0.45, by - h * 0.3), (cx - w * 0.2, by - h * 0.62), (cx + w * 0.45, by - h * 0.64),
                     (cx + w * 0.2, by - h * 0.34)])
    parts.append(path(leaf, "#6B7A3A", darker("#6B7A3A", 0.3), max(1, s * 0.03)))
    parts.append(line([(cx - w * 0.4, by - h * 0.32), (cx + w * 0.4, by - h * 0.62)], darker("#6B7A3A", 0.35),
                      max(1, s * 0.03)))
    parts.append(line([(cx + w * 0.7, by - h * 0.9), (cx + w * 0.7, by - h * 0.1)], "#FFFFFF", max(1.5, s * 0.06),
                      opacity=0.3))
    return parts


def teapot(cx, by, s, rng):
    pot = "#A9483A"
    cy = by - s * 0.55
    body = smooth_d(jitter([(cx - s * 0.6, by - s * 0.05), (cx - s * 0.72, cy - s * 0.1), (cx - s * 0.45, cy - s * 0.5),
                            (cx + s * 0.45, cy - s * 0.5), (cx + s * 0.72, cy - s * 0.1), (cx + s * 0.6, by - s * 0.05)],
                           rng, s * 0.02))
    parts = [path(f"M{cx + s * 0.6:.1f} {cy - s * 0.2:.1f} Q{cx + s * 1.05:.1f} {cy - s * 0.3:.1f} "
                  f"{cx + s * 0.62:.1f} {cy + s * 0.3:.1f}", "none", darker(pot, 0.3), max(3, s * 0.14))]
    parts += cutout(poly_d([(cx - s * 0.6, cy), (cx - s * 1.05, cy - s * 0.45), (cx - s * 0.95, cy - s * 0.5),
                            (cx - s * 0.55, cy - s * 0.25)]), pot, width=max(1, s * 0.03))
    parts += cutout(body, pot, darker(pot, 0.3), max(1.2, s * 0.04))
    parts += cutout(rrect_d(cx - s * 0.38, cy - s * 0.62, cx + s * 0.38, cy - s * 0.46, s * 0.05, rng, 0.3),
                    darker(pot, 0.15), with_shadow=False, width=max(1, s * 0.03))
    parts.append(circle(cx, cy - s * 0.68, s * 0.08, darker(pot, 0.2)))
    parts.append(line([(cx - s * 0.5, cy - s * 0.05), (cx + s * 0.5, cy - s * 0.05)], "#F4EFE4", max(1.5, s * 0.06),
                      opacity=0.7))
    parts.append(path(smooth_d([(cx - s * 0.45, cy - s * 0.3), (cx - s * 0.2, cy - s * 0.42), (cx - s * 0.3, cy - s * 0.2)]),
                      "#FFFFFF", opacity=0.3))
    return parts


DRAW = {"Bread": bread, "Croissant": croissant, "Apple": apple, "Milk": milk, "Notebook": notebook, "Pencil": pencil,
        "Tulip": tulip, "Sunflower": sunflower, "Bandage": bandage, "Medicine": medicine, "GreenTea": green_tea,
        "Teapot": teapot}


def draw(name, cx, by, s, rng):
    """A good by name; a name without a drawing of its own gets a paper parcel tied with string."""
    if name in DRAW:
        return DRAW[name](cx, by, s, rng)
    parts = cutout(rrect_d(cx - s * 0.8, by - s * 1.1, cx + s * 0.8, by, s * 0.06, rng, s * 0.02), "#C9AE86")
    parts.append(line([(cx, by - s * 1.1), (cx, by)], "#8A5A44", max(1.5, s * 0.06)))
    parts.append(line([(cx - s * 0.8, by - s * 0.55), (cx + s * 0.8, by - s * 0.55)], "#8A5A44", max(1.5, s * 0.06)))
    return parts


def goods_names(tools_dir):
    """The goods list a colleague keeps beside the art tools (the first word of each line that is not a number), or the starting list."""
    listed = os.path.join(tools_dir, "goods.txt")
    if not os.path.exists(listed):
        return STARTING_GOODS
    names = []
    with open(listed, encoding="utf-8") as f:
        for raw in f:
            words = [w for w in raw.split("#", 1)[0].replace(",", " ").split() if w[0].isalpha()]
            if words:
                names.append(words[0])
    return names or STARTING_GOODS


def picture(name):
    svg = Svg(160, 160)
    svg.add(draw(name, 80, 150, 62, rng_for("Good" + name)))
    return svg


def write_all(out, tools_dir):
    for name in goods_names(tools_dir):
        picture(name).save(f"{out}/Goods/{name}.svg")
