"""The goods the shops sell: one small paper cut-out each, drawn round a centre at any size.

The same drawings stock the shelves and windows, so a loaf in the bakery looks like the loaf in the bag.
The goods and their looks are listed in goods.txt; each picture is 60 x 60 px (drawn on a 160 px grid),
the good standing on the bottom edge's middle.
"""
import math
import os

from paper import Svg, circle, cutout, darker, ellipse, group, jitter, lighter, line, path, poly_d, rng_for, \
    rrect_d, smooth_d

KRAFT = "#C9AE86"
PAPER = "#F4EFE4"
STRING = "#8A5A44"


def _w(s, k=0.04, least=1.2):
    """An outline width that stays visible on a small shelf and in the 60 px picture."""
    return max(least, s * k)


def baguette(cx, by, s, rng):
    """A long loaf with three slashes, its right half in a paper sleeve; by is the bottom line, s the half-width."""
    crust = "#C98A4B"
    h = s * 0.62
    d = smooth_d(jitter([(cx - s, by - h * 0.1), (cx - s * 0.98, by - h * 0.7), (cx - s * 0.6, by - h * 1.02),
                         (cx + s * 0.4, by - h * 1.04), (cx + s * 0.98, by - h * 0.7), (cx + s, by)], rng, s * 0.02))
    parts = cutout(d, crust, darker(crust, 0.3), _w(s))
    parts.append(path(smooth_d([(cx - s * 0.85, by - h * 0.6), (cx - s * 0.5, by - h * 0.88), (cx + s * 0.3, by - h * 0.88),
                                (cx - s * 0.2, by - h * 0.68)]), lighter(crust, 0.25)))
    for k in (-0.72, -0.42, -0.12):
        x = cx + k * s
        parts.append(line([(x - s * 0.1, by - h * 0.35), (x + s * 0.1, by - h * 0.9)], "#F1D9A8", _w(s, 0.07, 1.5)))
    sleeve = poly_d(jitter([(cx + s * 0.12, by - h * 1.25), (cx + s * 1.04, by - h * 1.1), (cx + s * 1.04, by + s * 0.02),
                            (cx + s * 0.02, by + s * 0.02)], rng, s * 0.015))
    parts += cutout(sleeve, KRAFT, darker(KRAFT, 0.35), _w(s), with_shadow=False)
    parts.append(path(poly_d([(cx + s * 0.12, by - h * 1.25), (cx + s * 0.3, by - h * 1.22), (cx + s * 0.2, by + s * 0.02),
                              (cx + s * 0.02, by + s * 0.02)]), darker(KRAFT, 0.12)))
    parts.append(line([(cx + s * 0.45, by - h * 0.7), (cx + s * 0.85, by - h * 0.68)], darker(KRAFT, 0.3), _w(s, 0.04, 1)))
    return parts


def melon_pan(cx, by, s, rng):
    """A round bun whose sugar crust is scored in a diamond grid."""
    crust = "#E2D584"
    r = s * 0.82
    cy = by - r * 0.62
    d = smooth_d(jitter([(cx - r, by - r * 0.05), (cx - r * 0.98, cy - r * 0.25), (cx - r * 0.62, cy - r * 0.58),
                         (cx, cy - r * 0.7), (cx + r * 0.62, cy - r * 0.58), (cx + r * 0.98, cy - r * 0.25),
                         (cx + r, by - r * 0.05), (cx, by + r * 0.02)], rng, s * 0.015))
    parts = cutout(d, crust, darker(crust, 0.35), _w(s))
    score = darker(crust, 0.2)
    # the grid lines are chords of the dome (an ellipse of half-axes r and 0.66 r about the crust's middle)
    ry = r * 0.66
    my = cy + r * 0.05
    for k in range(-3, 4):
        for sign in (1, -1):
            pts = _chord(cx, my, r * 0.9, ry * 0.9, k * r * 0.34, sign)
            if pts:
                parts.append(line(pts, score, _w(s, 0.035, 1)))
    parts.append(path(smooth_d([(cx - r * 0.6, cy - r * 0.35), (cx - r * 0.2, cy - r * 0.58), (cx + r * 0.2, cy - r * 0.55),
                                (cx - r * 0.3, cy - r * 0.3)]), "#FFFFFF", opacity=0.3))
    return parts


def _chord(cx, cy, rx, ry, offset, sign):
    """The part of the diagonal line x - cx = sign * (y - cy) + offset that lies inside the ellipse."""
    # points (cx + offset + sign * t, cy + t); solve ((offset + sign t) / rx)^2 + (t / ry)^2 = 1
    a = 1 / rx ** 2 + 1 / ry ** 2
    b = 2 * offset * sign / rx ** 2
    c = offset ** 2 / rx ** 2 - 1
    disc = b * b - 4 * a * c
    if disc <= 0:
        return None
    t0, t1 = (-b - math.sqrt(disc)) / (2 * a), (-b + math.sqrt(disc)) / (2 * a)
    return [(cx + offset + sign * t0, cy + t0), (cx + offset + sign * t1, cy + t1)]


def strawberry_cake(cx, by, s, rng):
    """A wedge of shortcake seen from the side, on a paper plate, a strawberry on the cream."""
    parts = cutout(smooth_d(jitter([(cx - s, by - s * 0.1), (cx, by - s * 0.2), (cx + s, by - s * 0.1), (cx + s * 0.9, by),
                                    (cx - s * 0.9, by)], rng, s * 0.01)), PAPER, "#B9AE98", _w(s))
    x0, x1 = cx - s * 0.82, cx + s * 0.82
    base, back, front = by - s * 0.16, by - s * 1.0, by - s * 0.62
    parts += cutout(poly_d(jitter([(x0, base), (x1, base), (x1, back), (x0, front)], rng, s * 0.01)), "#FFF8EC",
                    "#C8B89A", _w(s))
    sponge = "#EBC77E"
    for y0, y1 in ((0.2, 0.48), (0.62, 0.86)):
        top_l = base - (base - front) * y1
        top_r = base - (base - back) * y1
        bot_l = base - (base - front) * y0
        bot_r = base - (base - back) * y0
        parts.append(path(poly_d([(x0 + s * 0.02, bot_l), (x1 - s * 0.02, bot_r), (x1 - s * 0.02, top_r),
                                  (x0 + s * 0.02, top_l)]), sponge))
    mid_l = base - (base - front) * 0.55
    mid_r = base - (base - back) * 0.55
    for k in range(4):
        x = x0 + s * 0.2 + k * s * 0.42
        y = mid_l + (mid_r - mid_l) * (x - x0) / (x1 - x0)
        parts.append(ellipse(x, y, s * 0.1, s * 0.05, "#D8413C"))
    berry = "#D8413C"
    bx, bty = cx + s * 0.38, base - (base - back) * 0.9 - s * 0.02
    parts += cutout(smooth_d(jitter([(bx - s * 0.24, bty - s * 0.18), (bx, bty - s * 0.3), (bx + s * 0.24, bty - s * 0.18),
                                     (bx + s * 0.06, bty + s * 0.12), (bx - s * 0.06, bty + s * 0.12)], rng, s * 0.01)),
                    berry, darker(berry, 0.3), _w(s), with_shadow=False)
    parts.append(path(poly_d([(bx - s * 0.16, bty - s * 0.26), (bx, bty - s * 0.4), (bx + s * 0.16, bty - s * 0.26),
                              (bx, bty - s * 0.2)]), "#6E9A4E"))
    parts += [circle(bx + dx * s, bty + dy * s, s * 0.02, "#F6D28B") for dx, dy in ((-0.08, -0.08), (0.08, -0.06),
                                                                                    (0, 0.03))]
    return parts


def _apple(cx, cy, r, s, rng, red="#C4473D"):
    d = smooth_d(jitter([(cx, cy - r * 0.72), (cx + r * 0.6, cy - r * 0.98), (cx + r, cy - r * 0.2),
                         (cx + r * 0.7, cy + r * 0.82), (cx, cy + r), (cx - r * 0.7, cy + r * 0.82),
                         (cx - r, cy - r * 0.2), (cx - r * 0.6, cy - r * 0.98)], rng, r * 0.025))
    parts = cutout(d, red, darker(red, 0.3), _w(s))
    parts.append(path(smooth_d([(cx + r * 0.15, cy - r * 0.6), (cx + r * 0.75, cy - r * 0.5), (cx + r * 0.8, cy + r * 0.3),
                                (cx + r * 0.4, cy + r * 0.75), (cx + r * 0.45, cy)]), darker(red, 0.12)))
    parts.append(line([(cx, cy - r * 0.7), (cx + r * 0.1, cy - r * 1.15)], "#5A4030", _w(s, 0.07, 1.5)))
    parts.append(ellipse(cx - r * 0.4, cy - r * 0.35, r * 0.16, r * 0.24, "#FFFFFF", opacity=0.35))
    return parts


def apples(cx, by, s, rng):
    """Three apples peeking out of a paper bag with its top folded down."""
    top = by - s * 1.05
    parts = []
    for dx, dy, red in ((-0.42, -0.16, "#C4473D"), (0.42, -0.12, "#B8402F"), (0, -0.36, "#CC5444")):
        parts += _apple(cx + dx * s, top + dy * s, s * 0.38, s, rng, red)
    bag = poly_d(jitter([(cx - s * 0.86, top), (cx + s * 0.86, top), (cx + s * 0.8, by), (cx - s * 0.8, by)], rng, s * 0.015))
    parts += cutout(bag, KRAFT, darker(KRAFT, 0.35), _w(s))
    parts += cutout(poly_d(jitter([(cx - s * 0.9, top - s * 0.04), (cx + s * 0.9, top - s * 0.04), (cx + s * 0.88, top + s * 0.2),
                                   (cx - s * 0.88, top + s * 0.2)], rng, s * 0.01)), darker(KRAFT, 0.1),
                    darker(KRAFT, 0.35), _w(s), with_shadow=False)
    for x in (-0.5, 0.1, 0.55):
        parts.append(line([(cx + x * s, top + s * 0.35), (cx + x * s + s * 0.04, by - s * 0.1)], darker(KRAFT, 0.15),
                          _w(s, 0.03, 1)))
    return parts


def milk_bottle(cx, by, s, rng):
    """A glass bottle of milk, its blue paper cap held by a rubber band."""
    w = s * 0.5
    h = s * 1.8
    d = smooth_d(jitter([(cx - w, by), (cx - w, by - h * 0.55), (cx - w * 0.45, by - h * 0.78), (cx - w * 0.4, by - h),
                         (cx + w * 0.4, by - h), (cx + w * 0.45, by - h * 0.78), (cx + w, by - h * 0.55), (cx + w, by)],
                        rng, s * 0.015))
    parts = cutout(d, "#F7F4EC", "#A9A394", _w(s))
    cap = "#4C86C6"
    parts += cutout(smooth_d([(cx - w * 0.62, by - h * 0.84), (cx - w * 0.5, by - h * 1.04), (cx, by - h * 1.08),
                              (cx + w * 0.5, by - h * 1.04), (cx + w * 0.62, by - h * 0.84), (cx, by - h * 0.88)]),
                    cap, darker(cap, 0.3), _w(s, 0.03, 1), with_shadow=False)
    parts.append(line([(cx - w * 0.52, by - h * 0.93), (cx + w * 0.52, by - h * 0.93)], "#C9A13B", _w(s, 0.05, 1.4)))
    parts.append(path(rrect_d(cx - w * 0.86, by - h * 0.45, cx + w * 0.86, by - h * 0.18, w * 0.1, rng, 0.3), cap))
    parts.append(circle(cx, by - h * 0.315, w * 0.22, "#F7F4EC"))
    parts.append(line([(cx - w * 0.6, by - h * 0.1), (cx - w * 0.6, by - h * 0.5)], "#FFFFFF", _w(s, 0.06, 1.5),
                      opacity=0.8))
    return parts


def felt_hat(cx, by, s, rng):
    """A round felt hat with a dark ribbon and a small feather tucked in it."""
    felt = "#6E7F4E"
    parts = cutout(smooth_d(jitter([(cx - s, by - s * 0.16), (cx - s * 0.5, by - s * 0.34), (cx + s * 0.5, by - s * 0.34),
                                    (cx + s, by - s * 0.16), (cx + s * 0.5, by + s * 0.02), (cx - s * 0.5, by + s * 0.02)],
                                   rng, s * 0.015)), darker(felt, 0.08), darker(felt, 0.35), _w(s))
    crown = smooth_d(jitter([(cx - s * 0.6, by - s * 0.2), (cx - s * 0.64, by - s * 0.7), (cx - s * 0.4, by - s * 1.04),
                             (cx, by - s * 1.1), (cx + s * 0.4, by - s * 1.04), (cx + s * 0.64, by - s * 0.7),
                             (cx + s * 0.6, by - s * 0.2), (cx, by - s * 0.14)], rng, s * 0.015))
    parts += cutout(crown, felt, darker(felt, 0.35), _w(s))
    parts.append(path(smooth_d([(cx - s * 0.05, by - s * 1.02), (cx + s * 0.35, by - s * 0.98), (cx + s * 0.5, by - s * 0.7),
                                (cx + s * 0.2, by - s * 0.85)]), darker(felt, 0.12)))
    parts.append(path(poly_d([(cx - s * 0.62, by - s * 0.44), (cx + s * 0.62, by - s * 0.44), (cx + s * 0.61, by - s * 0.24),
                              (cx, by - s * 0.18), (cx - s * 0.61, by - s * 0.24)]), "#3B3029"))
    feather = smooth_d([(cx + s * 0.38, by - s * 0.38), (cx + s * 0.56, by - s * 0.82), (cx + s * 0.78, by - s * 1.16),
                        (cx + s * 0.66, by - s * 0.76)])
    parts += cutout(feather, "#C9A13B", darker("#C9A13B", 0.35), _w(s, 0.03, 1), with_shadow=False)
    parts.append(line([(cx + s * 0.4, by - s * 0.4), (cx + s * 0.72, by - s * 1.06)], darker("#C9A13B", 0.4),
                      _w(s, 0.02, 0.8)))
    return parts


def _scarf_end(cx, by, s, rng, top, bottom, red, cream):
    """One end of the scarf: a band from its top edge (x0, x1) down to its bottom edge, striped, fringed."""
    (tx0, tx1), (bx0, bx1, bottom_y) = top, bottom
    ty = by - s * 1.32
    parts = cutout(poly_d(jitter([(cx + tx0 * s, ty), (cx + tx1 * s, ty), (cx + bx1 * s, bottom_y), (cx + bx0 * s, bottom_y)],
                                 rng, s * 0.01)), cream, "#B9A98C", _w(s))
    for k in range(5):
        t0, t1 = 0.1 + k * 0.18, 0.19 + k * 0.18
        at = [(tx0 + (bx0 - tx0) * t, ty + (bottom_y - ty) * t, tx1 + (bx1 - tx1) * t) for t in (t0, t1)]
        parts.append(path(poly_d([(cx + at[0][0] * s + 1, at[0][1]), (cx + at[0][2] * s - 1, at[0][1]),
                                  (cx + at[1][2] * s - 1, at[1][1]), (cx + at[1][0] * s + 1, at[1][1])]), red))
    for i in range(6):
        fx = cx + (bx0 + (bx1 - bx0) * (i + 0.5) / 6) * s
        parts.append(line([(fx, bottom_y), (fx + s * 0.015, bottom_y + s * 0.2)], red, _w(s, 0.04, 1)))
    return parts


def wool_scarf(cx, by, s, rng):
    """A red and cream striped wool scarf hung over a wooden peg, one fringed end longer than the other."""
    red, cream = "#B9433B", "#F1E6D2"
    parts = _scarf_end(cx, by, s, rng, (-0.5, 0.1), (-0.82, -0.2, by - s * 0.2), red, cream)
    parts += _scarf_end(cx, by, s, rng, (-0.42, 0.18), (0.12, 0.74, by - s * 0.48), red, cream)
    parts += cutout(smooth_d(jitter([(cx - s * 0.52, by - s * 1.3), (cx - s * 0.2, by - s * 1.46), (cx + s * 0.2, by - s * 1.44),
                                     (cx + s * 0.2, by - s * 1.3), (cx - s * 0.2, by - s * 1.24)], rng, s * 0.01)), cream,
                    "#B9A98C", _w(s), with_shadow=False)
    parts += cutout(rrect_d(cx - s * 0.75, by - s * 1.46, cx + s * 0.5, by - s * 1.36, s * 0.04, rng, 0.3), "#8A5A44",
                    with_shadow=False, width=_w(s, 0.03, 1))
    return parts


def notebook(cx, by, s, rng):
    """A slim notebook in a kraft cover, an elastic band down its right side."""
    cover = "#B8946A"
    w, h = s * 0.75, s * 1.7
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.06, rng, s * 0.02), cover, darker(cover, 0.35), _w(s))
    parts.append(path(rrect_d(cx - w * 0.55, by - h * 0.78, cx + w * 0.35, by - h * 0.58, s * 0.03, rng, 0.2), PAPER))
    parts.append(line([(cx - w * 0.4, by - h * 0.68), (cx + w * 0.2, by - h * 0.68)], "#8A8172", _w(s, 0.04, 1)))
    parts.append(line([(cx - w * 0.78, by - h * 0.96), (cx - w * 0.78, by - h * 0.04)], darker(cover, 0.3), _w(s, 0.05)))
    parts.append(line([(cx + w * 0.62, by - h - s * 0.02), (cx + w * 0.62, by + s * 0.02)], "#2E2A26", _w(s, 0.1, 2)))
    parts.append(line([(cx + w * 1.0, by - h * 0.97), (cx + w * 1.0, by - h * 0.03)], PAPER, _w(s, 0.05, 1)))
    return parts


def colour_pencils(cx, by, s, rng):
    """A flat tin of pencils, its lid lifted a little so the row of coloured tips shows."""
    tin = "#5F7F96"
    w = s * 0.95
    parts = cutout(poly_d(jitter([(cx - w * 0.96, by - s * 1.28), (cx + w * 0.96, by - s * 1.12), (cx + w, by - s * 0.78),
                                  (cx - w, by - s * 0.82)], rng, s * 0.01)), lighter(tin, 0.15), darker(tin, 0.3), _w(s))
    parts.append(path(poly_d([(cx - w * 0.8, by - s * 1.16), (cx + w * 0.8, by - s * 1.04), (cx + w * 0.8, by - s * 0.96),
                              (cx - w * 0.8, by - s * 1.06)]), "#F4EFE4", opacity=0.8))
    colours = ("#D2403A", "#E08A3C", "#E2C54B", "#6E9A4E", "#3E8F86", "#4C86C6", "#7A5BA6", "#8A5A44")
    step = 2 * w * 0.9 / len(colours)
    for i, colour in enumerate(colours):
        x = cx - w * 0.9 + step * (i + 0.5)
        parts.append(path(poly_d([(x - step * 0.42, by - s * 0.6), (x - step * 0.42, by - s * 0.74), (x, by - s * 0.96),
                                  (x + step * 0.42, by - s * 0.74), (x + step * 0.42, by - s * 0.6)]), "#E8C9A0",
                          "#A88A64", _w(s, 0.02, 0.8)))
        parts.append(path(poly_d([(x - step * 0.2, by - s * 0.86), (x, by - s * 0.96), (x + step * 0.2, by - s * 0.86)]),
                          colour))
    parts += cutout(rrect_d(cx - w, by - s * 0.66, cx + w, by, s * 0.06, rng, s * 0.01), tin, darker(tin, 0.3), _w(s))
    for i, colour in enumerate(colours):
        x = cx - w * 0.82 + i * 2 * w * 0.82 / (len(colours) - 1)
        parts.append(circle(x, by - s * 0.33, s * 0.06, colour))
    return parts


def _newspaper_cone(cx, by, s, rng, top):
    paper = "#E9E4D8"
    parts = cutout(poly_d(jitter([(cx - s * 0.22, by), (cx + s * 0.22, by), (cx + s * 0.9, top), (cx - s * 0.9, top)], rng,
                                 s * 0.015)), paper, "#A79F90", _w(s))
    for k in range(4):
        y = top + (by - top) * (0.18 + 0.2 * k)
        half = s * 0.9 - (s * 0.68) * (y - top) / (by - top)
        parts.append(line([(cx - half * 0.75, y), (cx + half * 0.75, y)], "#A79F90", _w(s, 0.025, 0.8)))
    parts.append(path(rrect_d(cx - s * 0.5, top + (by - top) * 0.1, cx - s * 0.1, top + (by - top) * 0.3, s * 0.02, rng, 0.2),
                      "#B5AE9F"))
    return parts


def hydrangea(cx, by, s, rng):
    """Blue-violet hydrangea heads, each a ball of small four-petalled florets, in a cone of newspaper."""
    top = by - s * 1.0
    parts = []
    for hx, hy, colour in ((-0.5, -0.05, "#7F8FD6"), (0.48, -0.02, "#9A86C9"), (0, -0.42, "#6E9BD0")):
        x, y, r = cx + hx * s, top + hy * s - s * 0.2, s * 0.46
        parts += cutout(smooth_d(jitter([(x + r * math.cos(a), y + r * 0.9 * math.sin(a))
                                         for a in (2 * math.pi * k / 12 for k in range(12))], rng, r * 0.1)),
                        colour, darker(colour, 0.3), _w(s))
        for fx, fy in ((-0.45, -0.3), (0.1, -0.5), (0.5, -0.1), (-0.1, 0.05), (0.3, 0.4), (-0.45, 0.35)):
            px, py, pr = x + fx * r, y + fy * r, r * 0.17
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                parts.append(circle(px + dx * pr * 0.7, py + dy * pr * 0.7, pr * 0.6, lighter(colour, 0.35)))
            parts.append(circle(px, py, pr * 0.25, darker(colour, 0.2)))
    return parts + _newspaper_cone(cx, by, s, rng, top)


def _daisy(x, y, r, s, rng):
    parts = []
    for k in range(10):
        a = 2 * math.pi * k / 10 + rng.uniform(-0.08, 0.08)
        px, py = x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a)
        parts += group([ellipse(px, py, r * 0.38, r * 0.17, "#FBF8F1", stroke="#B9AE98", width=_w(s, 0.015, 0.6))],
                       transform=f"rotate({math.degrees(a):.0f} {px:.1f} {py:.1f})")
    parts.append(circle(x, y, r * 0.3, "#E2B83A", stroke=darker("#E2B83A", 0.3), width=_w(s, 0.015, 0.6)))
    return parts


def daisies(cx, by, s, rng):
    """A few white daisies with yellow hearts, their stems tied with a bow of string."""
    heads = ((-0.5, 1.2), (0.05, 1.5), (0.55, 1.15), (-0.1, 0.95))
    parts = []
    for hx, hh in heads:
        parts.append(line([(cx + hx * s, by - hh * s), (cx + hx * s * 0.2, by - s * 0.45), (cx + hx * s * 0.25, by)],
                          "#4E6B34", _w(s, 0.06, 1.5), smooth=True))
    parts += cutout(smooth_d([(cx - s * 0.1, by - s * 0.3), (cx - s * 0.6, by - s * 0.7), (cx - s * 0.35, by - s * 0.8),
                              (cx - s * 0.05, by - s * 0.5)]), "#6B7A3A", with_shadow=False, width=_w(s, 0.03, 1))
    for hx, hh in heads:
        parts += _daisy(cx + hx * s, by - hh * s, s * 0.36, s, rng)
    parts.append(line([(cx - s * 0.2, by - s * 0.42), (cx + s * 0.2, by - s * 0.42)], "#B08A5A", _w(s, 0.07, 1.6)))
    parts.append(path(f"M{cx:.1f} {by - s * 0.42:.1f} q{-s * 0.25:.1f} {-s * 0.18:.1f} {-s * 0.3:.1f} 0 "
                      f"q{s * 0.05:.1f} {s * 0.18:.1f} {s * 0.3:.1f} 0 q{s * 0.25:.1f} {-s * 0.18:.1f} {s * 0.3:.1f} 0 "
                      f"q{-s * 0.05:.1f} {s * 0.18:.1f} {-s * 0.3:.1f} 0", "none", "#B08A5A", _w(s, 0.04, 1)))
    return parts


def cough_drops(cx, by, s, rng):
    """A round flat tin seen a little from above, a lemon on its lid, two sweets beside it."""
    tin = "#E2C54B"
    rx, ry = s * 0.82, s * 0.34
    top = by - s * 0.78
    side = poly_d([(cx - rx, top), (cx - rx, by - ry), (cx - rx * 0.7, by - ry * 0.3), (cx, by), (cx + rx * 0.7, by - ry * 0.3),
                   (cx + rx, by - ry), (cx + rx, top)])
    parts = cutout(side, darker(tin, 0.12), darker(tin, 0.4), _w(s))
    parts.append(line([(cx - rx, top + s * 0.16), (cx + rx, top + s * 0.16)], darker(tin, 0.3), _w(s, 0.03, 1)))
    parts += cutout(smooth_d(jitter([(cx + rx * math.cos(a), top + ry * math.sin(a))
                                     for a in (2 * math.pi * k / 16 for k in range(16))], rng, s * 0.01)), tin,
                    darker(tin, 0.4), _w(s), with_shadow=False)
    lemon = "#F2DA4E"
    parts += cutout(smooth_d([(cx - rx * 0.5, top), (cx - rx * 0.3, top - ry * 0.6), (cx + rx * 0.3, top - ry * 0.62),
                              (cx + rx * 0.52, top), (cx + rx * 0.3, top + ry * 0.55), (cx - rx * 0.3, top + ry * 0.55)]),
                    lemon, "#B7A23C", _w(s, 0.03, 1), with_shadow=False)
    parts.append(path(poly_d([(cx + rx * 0.1, top - ry * 0.6), (cx + rx * 0.42, top - ry * 1.0), (cx + rx * 0.3, top - ry * 0.5)]),
                      "#6E9A4E"))
    parts.append(ellipse(cx - rx * 0.15, top - ry * 0.15, rx * 0.14, ry * 0.16, "#FFFFFF", opacity=0.5))
    for dx in (-0.95, 1.0):
        parts += cutout(smooth_d(jitter([(cx + dx * s + s * 0.14 * math.cos(a), by - s * 0.1 + s * 0.09 * math.sin(a))
                                         for a in (2 * math.pi * k / 8 for k in range(8))], rng, s * 0.01)),
                        "#E8A33C", darker("#E8A33C", 0.3), _w(s, 0.03, 1), with_shadow=False)
    return parts


def hand_warmers(cx, by, s, rng):
    """A white pillow packet with crimped ends, a round orange sun printed on it."""
    w, h = s * 0.72, s * 1.6
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.14, rng, s * 0.015), "#FBF8F1", "#B9AE98", _w(s))
    for y in (by - h + s * 0.1, by - s * 0.1):
        parts.append(line([(cx - w * 0.92, y), (cx + w * 0.92, y)], "#C9BFAE", _w(s, 0.1, 1.6)))
    sun = "#E08A3C"
    sy = by - h * 0.56
    parts.append(circle(cx, sy, s * 0.3, sun))
    for k in range(10):
        a = 2 * math.pi * k / 10
        parts.append(line([(cx + s * 0.38 * math.cos(a), sy + s * 0.38 * math.sin(a)),
                           (cx + s * 0.52 * math.cos(a), sy + s * 0.52 * math.sin(a))], sun, _w(s, 0.06, 1.4)))
    parts.append(line([(cx - w * 0.5, by - h * 0.18), (cx + w * 0.5, by - h * 0.18)], "#D2403A", _w(s, 0.06, 1.4)))
    return parts


def _caddy(cx, by, s, rng, colour, w, h):
    """A round tin standing up: its side, a lid with its rim; returns the parts and the label's box."""
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.08, rng, s * 0.015), colour, darker(colour, 0.3), _w(s))
    parts.append(path(rrect_d(cx + w * 0.45, by - h + s * 0.05, cx + w * 0.9, by - s * 0.05, s * 0.05, rng, 0.3),
                      darker(colour, 0.12)))
    parts += cutout(rrect_d(cx - w * 1.06, by - h - s * 0.16, cx + w * 1.06, by - h + s * 0.12, s * 0.05, rng, 0.3),
                    darker(colour, 0.2), with_shadow=False, width=_w(s, 0.03, 1))
    parts.append(line([(cx - w * 0.7, by - h * 0.12), (cx - w * 0.7, by - h * 0.8)], "#FFFFFF", _w(s, 0.06, 1.5),
                      opacity=0.3))
    return parts


def green_tea(cx, by, s, rng):
    """A round green caddy with a cream paper label and a tea leaf drawn on it."""
    w, h = s * 0.62, s * 1.45
    parts = _caddy(cx, by, s, rng, "#5E7F4A", w, h)
    parts.append(path(rrect_d(cx - w * 0.75, by - h * 0.72, cx + w * 0.75, by - h * 0.24, s * 0.05, rng, 0.3), "#EDE6D2"))
    leaf = smooth_d([(cx - w * 0.45, by - h * 0.3), (cx - w * 0.2, by - h * 0.62), (cx + w * 0.45, by - h * 0.66),
                     (cx + w * 0.2, by - h * 0.34)])
    parts.append(path(leaf, "#6B8A3A", darker("#6B8A3A", 0.3), _w(s, 0.03, 1)))
    parts.append(line([(cx - w * 0.4, by - h * 0.32), (cx + w * 0.4, by - h * 0.62)], darker("#6B8A3A", 0.35),
                      _w(s, 0.03, 1)))
    return parts


def jasmine_tea(cx, by, s, rng):
    """A paper box of jasmine tea, lavender, printed with small white five-petalled flowers."""
    box = "#B9A6CC"
    w, h = s * 0.68, s * 1.5
    parts = cutout(rrect_d(cx - w, by - h, cx + w, by, s * 0.03, rng, s * 0.012), box, darker(box, 0.3), _w(s))
    parts.append(path(poly_d([(cx - w, by - h), (cx + w, by - h), (cx + w * 0.8, by - h - s * 0.18), (cx - w * 0.8, by - h - s * 0.18)]),
                      lighter(box, 0.25), darker(box, 0.3), _w(s, 0.03, 1)))
    parts.append(path(rrect_d(cx + w * 0.55, by - h + s * 0.03, cx + w * 0.95, by - s * 0.03, s * 0.02, rng, 0.2),
                      darker(box, 0.1)))
    for fx, fy, fr in ((-0.3, 0.28, 0.19), (0.3, 0.5, 0.15), (-0.2, 0.72, 0.16), (0.25, 0.2, 0.12), (0.05, 0.88, 0.12)):
        x, y, r = cx + fx * w * 1.6, by - h + fy * h, fr * s
        for k in range(5):
            a = 2 * math.pi * k / 5 - math.pi / 2
            parts.append(circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.45, "#FFFFFF"))
        parts.append(circle(x, y, r * 0.24, "#E2C54B"))
    return parts


def ginger_tea(cx, by, s, rng):
    """A glass jar of amber honey ginger tea, a red-checked cloth tied over its lid."""
    w, h = s * 0.66, s * 1.3
    glass = smooth_d(jitter([(cx - w, by - s * 0.05), (cx - w * 1.02, by - h * 0.7), (cx - w * 0.8, by - h * 0.9),
                             (cx + w * 0.8, by - h * 0.9), (cx + w * 1.02, by - h * 0.7), (cx + w, by - s * 0.05),
                             (cx, by + s * 0.02)], rng, s * 0.012))
    parts = cutout(glass, "#E9EEF0", "#9AA7AE", _w(s))
    honey = "#D99A3A"
    parts.append(path(smooth_d([(cx - w * 0.88, by - s * 0.1), (cx - w * 0.9, by - h * 0.62), (cx, by - h * 0.66),
                                (cx + w * 0.9, by - h * 0.62), (cx + w * 0.88, by - s * 0.1), (cx, by - s * 0.04)]), honey))
    for gx, gy in ((-0.4, 0.35), (0.3, 0.22), (0.1, 0.5), (-0.15, 0.15)):
        parts.append(ellipse(cx + gx * w, by - gy * h, w * 0.16, w * 0.1, "#F2D08A"))
    parts.append(line([(cx - w * 0.7, by - h * 0.2), (cx - w * 0.7, by - h * 0.62)], "#FFFFFF", _w(s, 0.06, 1.5), opacity=0.5))
    cloth_top = by - h * 1.2
    cloth = smooth_d(jitter([(cx - w * 1.18, by - h * 0.7), (cx - w * 1.0, cloth_top), (cx + w * 1.0, cloth_top),
                             (cx + w * 1.18, by - h * 0.7), (cx + w * 0.5, by - h * 0.84), (cx, by - h * 0.76),
                             (cx - w * 0.5, by - h * 0.84)], rng, s * 0.012))
    parts += cutout(cloth, "#F4EFE4", "#B9AE98", _w(s), with_shadow=False)
    for k in range(5):
        x = cx - w * 0.9 + k * w * 0.45
        parts.append(line([(x, cloth_top + s * 0.04), (x + w * 0.05, by - h * 0.78)], "#C9443C", _w(s, 0.07, 1.4),
                          opacity=0.85))
    for y in (cloth_top + s * 0.1, by - h * 0.92):
        parts.append(line([(cx - w * 1.0, y), (cx + w * 1.0, y)], "#C9443C", _w(s, 0.07, 1.4), opacity=0.85))
    parts.append(line([(cx - w * 0.92, by - h * 0.86), (cx + w * 0.92, by - h * 0.86)], STRING, _w(s, 0.05, 1.4)))
    return parts


DRAW = {"Baguette": baguette, "MelonPan": melon_pan, "StrawberryCake": strawberry_cake, "Apples": apples,
        "MilkBottle": milk_bottle, "FeltHat": felt_hat, "WoolScarf": wool_scarf, "Notebook": notebook,
        "ColourPencils": colour_pencils, "Hydrangea": hydrangea, "Daisies": daisies, "CoughDrops": cough_drops,
        "HandWarmers": hand_warmers, "GreenTea": green_tea, "JasmineTea": jasmine_tea, "GingerTea": ginger_tea}

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "goods.txt")


def draw(name, cx, by, s, rng):
    """A good by its name in the goods table."""
    if name not in DRAW:
        raise KeyError(f"tools/art/goods.py: no drawing for the good '{name}'")
    return DRAW[name](cx, by, s, rng)


def listed_goods(listed=LIST):
    """The goods of goods.txt as (id, name) in their order; a line that is not "id<TAB>name<TAB>look" is a fault."""
    out = []
    with open(listed, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            fields = text.split("\t")
            if len(fields) != 3 or not fields[0].isdigit() or not fields[1]:
                raise ValueError(f"{listed}: line {number}: expected id<TAB>name<TAB>look, got '{text}'")
            if fields[1] not in DRAW:
                raise ValueError(f"{listed}: line {number}: no drawing for the good '{fields[1]}'")
            out.append((int(fields[0]), fields[1]))
    return out


def picture(name):
    svg = Svg(60, 60, view=(160, 160))
    svg.add(draw(name, 80, 150, 62, rng_for("Good" + name)))
    return svg


def write_all(out):
    for _, name in listed_goods():
        picture(name).save(f"{out}/Goods/{name}.svg")
