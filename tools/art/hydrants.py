"""Fire hydrants: the body per spraying side, the caps shown while a jet is off, the shielded and broken
looks, the drawn jet in four growing pieces, its ground splash and the masks that cut it.

A body stands on its bottom edge. Its nozzles point out 0.36 units either side of its centre, 0.58 above the
ground; the jet pieces start there (their left end, the nozzle, is the picture's left edge JET_TOP px below its top:
draw the left jets flipped). Piece k reaches JET_LENGTHS[k - 1] units out and falls as it goes.
"""
import math

from paper import (Svg, blob_d, circle, cutout, darker, ellipse, jitter, lighter, line, path, poly_d, rng_for,
                   rrect_d, smooth_d)

BODY = "#B39A55"  # muted mustard: the umbrella stays the one strong colour
BODY_SHADE = darker(BODY, 0.18)
METAL = "#6F6A5E"
WATER = "#B0D0EC"      # the jet's shaded body, light enough to read in the night street
WATER_LIT = "#EEF6FD"  # its lit core and the drops
WATER_EDGE = "#4A7096"
WATER_HI = "#FFFFFF"
W, H = 96, 116           # body picture, px
CX, GROUND = 48, 112     # centre and ground line in it
NOZZLE_Y = GROUND - 58   # 0.58 units up
NOZZLE_REACH = 36        # px from the centre to a nozzle's mouth
JET_LENGTHS = [0.9, 1.7, 2.5, 3.2]
JET_H = 100              # px: every piece is this tall, the nozzle JET_TOP px below its top
JET_TOP = 22
NOZZLE_H = 58            # px from the nozzle down to the ground
BODY_HALF = 13           # px: half the stream's thickness at the nozzle; it swells as it flies
SPLASH_W, SPLASH_H = 140, 80


def body(name, left, right, broken=False):
    rng = rng_for(name)
    svg = Svg(W, H)
    # Nozzles first, so the barrel covers their roots.
    for side, on in ((-1, left), (1, right)):
        if not on:
            continue
        x0, x1 = CX + side * 14, CX + side * NOZZLE_REACH
        d = poly_d(jitter([(x0, NOZZLE_Y - 10), (x1, NOZZLE_Y - 9), (x1, NOZZLE_Y + 9), (x0, NOZZLE_Y + 10)], rng, 0.6))
        svg.add(cutout(d, METAL))
        svg.add(ellipse(x1, NOZZLE_Y, 3, 9, darker(METAL, 0.35)))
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


def _arc_y(x, w, fall):
    return JET_TOP + fall * (x / w) ** 2


def _jet_body(w, end, fall, rng):
    """The stream's outline: rippled edges that swell as the water flies, ending in ragged tongues."""
    ripple = lambda x, phase: 1.6 * math.sin(x / 17 + phase)  # noqa: E731
    half = lambda x: BODY_HALF + 8 * (x / end) ** 2  # noqa: E731
    xs = [end * i / 14 for i in range(14)]
    top = [(x, _arc_y(x, w, fall) - half(x) + ripple(x, 0)) for x in xs]
    bottom = [(x, _arc_y(x, w, fall) + half(x) + ripple(x, 2)) for x in xs]
    yc, h = _arc_y(end, w, fall), half(end)
    tongues = []
    for j in range(4):  # from the top of the end down, tips and the notches between them
        y = yc - h + 2 * h * (j + 0.5) / 4
        tongues.append((end + rng.uniform(-4, 8) + (6 if j in (1, 2) else 0), y + rng.uniform(-1.5, 1.5)))
        if j < 3:
            tongues.append((end - rng.uniform(12, 20), yc - h + 2 * h * (j + 1) / 4))
    return smooth_d(jitter(top, rng, 0.7) + tongues + list(reversed(jitter(bottom, rng, 0.7))))


def jet_piece(k):
    """Piece k of a jet spraying right: a strong stream arcing down from the nozzle, reaching further with k.
    Cut paper in layers: the shaded body, a lit core along its top, white glints, and at the far end the
    stream frays into tongues and drops."""
    rng = rng_for(f"Jet{k}")
    length = JET_LENGTHS[k - 1]
    w = round(length * 100)
    svg = Svg(w, JET_H)
    fall = NOZZLE_H * (length / JET_LENGTHS[-1]) ** 1.4  # the full jet meets the ground
    end = w - 26  # the solid stream stops about here; its drops fly on to the picture's edge
    svg.add(cutout(_jet_body(w, end, fall, rng), WATER, WATER_EDGE, 2))
    core = [(x, _arc_y(x, w, fall) - BODY_HALF * 0.35 - 1.5 * x / end) for x in (end * i / 10 for i in range(10))]
    core_half = lambda x: BODY_HALF * 0.5 * (1 - 0.4 * x / end)  # noqa: E731
    core_d = smooth_d(jitter([(x, y - core_half(x)) for x, y in core], rng, 0.5) +
                      list(reversed(jitter([(x, y + core_half(x)) for x, y in core], rng, 0.5))))
    svg.add(path(core_d, WATER_LIT))
    for a, b in ((0.04, 0.3), (0.38, 0.6), (0.68, 0.8)):  # broken glints along the lit top
        pts = [(end * t, _arc_y(end * t, w, fall) - BODY_HALF * 0.75) for t in (a + (b - a) * i / 4 for i in range(5))]
        svg.add(line(pts, WATER_HI, 2.6, opacity=0.95, smooth=True))
    for t in (0.2, 0.48, 0.74):  # streaks of the shaded underside
        x0, x1 = end * t, end * (t + 0.12)
        svg.add(line([(x, _arc_y(x, w, fall) + BODY_HALF * 0.75 + 6 * (x / end) ** 2) for x in (x0, x1)],
                     WATER_EDGE, 1.6, opacity=0.55))
    # Drops torn off the end: ahead of it, above and below, fewer and smaller further out.
    for i in range(10):
        x = end - 40 + 62 * (i + rng.uniform(0, 1)) / 10
        spread = 12 + 16 * (x - end + 40) / 62
        y = _arc_y(min(x, end), w, fall) + rng.choice((-1, 1)) * rng.uniform(BODY_HALF + 6, BODY_HALF + spread)
        r = rng.uniform(2.0, 4.4) * (1.2 - 0.5 * (x - end + 40) / 62)
        if x + r < w - 1 and 1 < y - r and y + r < JET_H - 1:
            svg.add(cutout(blob_d(x, y, r, r * 1.2, rng, 0.3, n=8), WATER_LIT, WATER_EDGE, 1.4, with_shadow=False))
    return svg


def ground_splash(name):
    """Where the full jet lands: a crown of water thrown up off the pavement, drops and a spreading pool."""
    rng = rng_for(name)
    svg = Svg(SPLASH_W, SPLASH_H)
    cx, base = SPLASH_W / 2, SPLASH_H - 6
    svg.add(cutout(blob_d(cx, base, 58, 6, rng, 0.8), WATER, WATER_EDGE, 1.6))  # the pool
    svg.add(ellipse(cx - 8, base - 1, 34, 2.2, WATER_HI, opacity=0.8))
    for lean, height, width in ((-0.9, 36, 9), (-0.45, 50, 10), (0, 58, 11), (0.45, 48, 10), (0.9, 34, 9)):
        tip = (cx + lean * 44 + rng.uniform(-2, 2), base - height)
        root = cx + lean * 18
        d = smooth_d(jitter([(root - width, base - 2), (root + lean * 20 - width * 0.4, base - height * 0.55), tip,
                             (root + lean * 20 + width * 0.4, base - height * 0.5), (root + width, base - 2)], rng, 0.8))
        svg.add(cutout(d, WATER, WATER_EDGE, 1.6))
        svg.add(line([(root + lean * 6, base - 8), (root + lean * 18, base - height * 0.55)], WATER_HI, 2, opacity=0.9))
    for _ in range(9):
        x, y, r = cx + rng.uniform(-56, 56), base - rng.uniform(30, 66), rng.uniform(2, 3.6)
        svg.add(cutout(blob_d(x, y, r, r * 1.15, rng, 0.3, n=8), WATER_LIT, WATER_EDGE, 1.2))
    return svg


def jet_mask(right):
    """What of a jet shows: everything from the nozzle out to a frayed far end (the end that moves
    in when something stands in the jet). Only its shape counts."""
    rng = rng_for("JetMask")
    w, h = 200, 100
    svg = Svg(w, h)
    # Shallow teeth: a cut through the water looks torn, while the whole jet's own tongues stay as drawn.
    edge = [(w - 4 + rng.uniform(-3, 3), h * i / 6) for i in range(7)]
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
