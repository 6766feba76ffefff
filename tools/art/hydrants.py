"""Fire hydrants: the body per spraying side, the caps shown while a jet is off, the shielded and broken
looks, the drawn jet in four growing pieces, its ground splash and the masks that cut it.

A body stands on its bottom edge. Its nozzles point out 0.36 units either side of its centre, 0.58 above the
ground; the jet pieces start there (their left end, the nozzle, is the picture's left edge at 0.15 from its top:
draw the left jets flipped). Piece k reaches JET_LENGTHS[k - 1] units out and falls as it goes.
"""
from paper import (Svg, circle, cutout, darker, ellipse, jitter, lighter, line, path, poly_d, rng_for, rrect_d,
                   smooth_d)

BODY = "#B39A55"  # muted mustard: the umbrella stays the one strong colour
BODY_SHADE = darker(BODY, 0.18)
METAL = "#6F6A5E"
WATER = "#A9C4DC"
WATER_EDGE = "#6F8FAD"
WATER_HI = "#E6EEF5"
W, H = 96, 116           # body picture, px
CX, GROUND = 48, 112     # centre and ground line in it
NOZZLE_Y = GROUND - 58   # 0.58 units up
NOZZLE_REACH = 36        # px from the centre to a nozzle's mouth
JET_LENGTHS = [0.9, 1.7, 2.5, 3.2]
JET_H = 80               # px: every piece is this tall, the nozzle 12 px below its top
JET_TOP = 12


def body(name, left, right, broken=False):
    rng = rng_for(name)
    svg = Svg(W, H)
    # Nozzles first, so the barrel covers their roots.
    for side, on in ((-1, left), (1, right)):
        if not on:
            continue
        x0, x1 = CX + side * 14, CX + side * NOZZLE_REACH
        d = poly_d(jitter([(x0, NOZZLE_Y - 8), (x1, NOZZLE_Y - 7), (x1, NOZZLE_Y + 7), (x0, NOZZLE_Y + 8)], rng, 0.6))
        svg.add(cutout(d, METAL))
        svg.add(ellipse(x1, NOZZLE_Y, 3, 7, darker(METAL, 0.35)))
    svg.add(cutout(rrect_d(CX - 30, GROUND - 8, CX + 30, GROUND, 2, rng, 0.6), METAL))          # foot plate
    barrel = rrect_d(CX - 18, GROUND - 84, CX + 18, GROUND - 6, 5, rng, 0.9, taper=0.06)
    svg.add(cutout(barrel, BODY))
    svg.add(path(rrect_d(CX + 4, GROUND - 80, CX + 16, GROUND - 10, 4, rng, 0.5), BODY_SHADE))  # shaded side
    svg.add(cutout(rrect_d(CX - 22, GROUND - 90, CX + 22, GROUND - 80, 3, rng, 0.6), BODY_SHADE))  # collar
    dome = smooth_d(jitter([(CX - 19, GROUND - 88), (CX - 14, GROUND - 100), (CX, GROUND - 105),
                            (CX + 14, GROUND - 100), (CX + 19, GROUND - 88)], rng, 0.8))
    svg.add(cutout(dome, BODY))
    svg.add(cutout(rrect_d(CX - 5, GROUND - 110, CX + 5, GROUND - 102, 2, rng, 0.4), METAL))     # cap nut
    svg.add(line([(CX - 12, GROUND - 70), (CX - 12, GROUND - 20)], lighter(BODY, 0.35), 3, opacity=0.7))
    for y in (GROUND - 74, GROUND - 30):
        svg.add(circle(CX - 8, y, 2.2, darker(BODY, 0.4)))
    if broken:
        svg.add(line([(CX + 2, GROUND - 96), (CX - 4, GROUND - 80), (CX + 6, GROUND - 66), (CX - 2, GROUND - 52)],
                     darker(BODY, 0.55), 2))
        svg.add(path(smooth_d(jitter([(CX + 8, GROUND - 62), (CX + 18, GROUND - 58), (CX + 17, GROUND - 44),
                                      (CX + 9, GROUND - 48)], rng, 0.6)), darker(BODY, 0.3)))
    return svg


def cap(name):
    """A closed nozzle cap seen from the side; shown over the body's nozzle while its jet is off."""
    rng = rng_for(name)
    svg = Svg(28, 28)
    svg.add(cutout(rrect_d(4, 6, 22, 22, 3, rng, 0.5), METAL))
    svg.add(path(rrect_d(16, 8, 21, 20, 2, rng, 0.3), darker(METAL, 0.25)))
    svg.add(circle(12, 14, 2.4, darker(METAL, 0.45)))
    return svg


def protected(name):
    """Water glancing off the hydrant's top while the figure shelters behind it: a crown of drops."""
    rng = rng_for(name)
    svg = Svg(140, 70)
    for i in range(9):
        t = i / 8
        x = 20 + 100 * t + rng.uniform(-3, 3)
        y = 58 - 44 * (1 - (2 * t - 1) ** 2) + rng.uniform(-3, 3)
        r = rng.uniform(2.2, 4)
        svg.add(path(smooth_d(jitter([(x - r, y), (x, y - r * 1.8), (x + r, y), (x, y + r)], rng, 0.4)), WATER,
                     WATER_EDGE, 1.2, opacity=0.85))
    svg.add(line([(30, 60), (50, 30), (70, 22), (90, 30), (110, 60)], WATER_HI, 2, opacity=0.6, smooth=True))
    return svg


def jet_piece(k):
    """Piece k of a jet spraying right: a tapering stream that arcs down, reaching further with k."""
    rng = rng_for(f"Jet{k}")
    length = JET_LENGTHS[k - 1]
    w = round(length * 100)
    svg = Svg(w, JET_H)
    fall = (JET_H - JET_TOP - 8) * (length / JET_LENGTHS[-1]) ** 1.4  # the full jet meets the ground
    n = 8
    top, bottom = [], []
    for i in range(n + 1):
        t = i / n
        x = w * t
        yc = JET_TOP + fall * t * t
        half = 7 * (1 - 0.35 * t) + 3 * t  # narrows, then frays where it lands
        top.append((x, yc - half))
        bottom.append((x, yc + half))
    pts = jitter(top, rng, 0.8) + list(reversed(jitter(bottom, rng, 0.8)))
    svg.add(path(smooth_d(pts), WATER, WATER_EDGE, 1.6, opacity=0.88))
    hi = [(w * t / n, JET_TOP - 2 + fall * (t / n) ** 2) for t in range(1, n)]
    svg.add(line(hi, WATER_HI, 2.2, opacity=0.8, smooth=True))
    for i in range(3):  # drops torn off the stream
        t = rng.uniform(0.35, 0.95)
        x, y = w * t, JET_TOP + fall * t * t + rng.uniform(-14, 14)
        svg.add(ellipse(x, y, 2.2, 3, WATER, opacity=0.8))
    return svg


def ground_splash(name):
    """Where the full jet lands: a low fan of water off the pavement."""
    rng = rng_for(name)
    svg = Svg(100, 50)
    fan = [(6, 46), (14, 28), (26, 16), (40, 8), (52, 14), (62, 6), (76, 16), (88, 28), (94, 46)]
    svg.add(path(smooth_d(jitter(fan, rng, 1.5)), WATER, WATER_EDGE, 1.4, opacity=0.75))
    svg.add(ellipse(50, 45, 42, 4, WATER_HI, opacity=0.55))
    for x, y in ((20, 10), (48, 2), (80, 8)):
        svg.add(circle(x + rng.uniform(-2, 2), y + 4, 2.5, WATER, opacity=0.85))
    return svg


def jet_mask(right):
    """What of a jet shows: everything from the nozzle out to a frayed far end (the end that moves
    in when something stands in the jet). Only its shape counts."""
    rng = rng_for("JetMask")
    w, h = 200, 100
    svg = Svg(w, h)
    edge = [(w - 10 + rng.uniform(-10, 10), h * i / 8) for i in range(9)]
    pts = [(0, 0)] + edge + [(0, h)]
    if not right:
        pts = [(w - x, y) for x, y in pts]
    svg.add(path(poly_d(pts), "#FFFFFF"))
    return svg


def write_all(out):
    d = f"{out}/Hydrants"
    for kind, left, right in (("Left", True, False), ("Right", False, True), ("Both", True, True)):
        body(f"Hydrant{kind}", left, right).save(f"{d}/Hydrant_{kind}.svg")
    body("HydrantBroken", True, True, broken=True).save(f"{d}/Hydrant_Broken.svg")
    cap("HydrantCap").save(f"{d}/Hydrant_Cap.svg")
    protected("HydrantProtected").save(f"{d}/Hydrant_Protected.svg")
    for k in range(1, len(JET_LENGTHS) + 1):
        jet_piece(k).save(f"{d}/Hydrant_Jet_Part{k}.svg")
    ground_splash("HydrantSplash").save(f"{d}/Hydrant_Splash.svg")
    jet_mask(True).save(f"{d}/Hydrant_JetMask_Right.svg")
    jet_mask(False).save(f"{d}/Hydrant_JetMask_Left.svg")
