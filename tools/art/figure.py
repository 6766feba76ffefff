"""The paper figure: every picture shares one frame so the parts stack without offsets.

Frame: 320 x 240 px, feet on the walking line at (160, 236). The figure faces right.
Positions below are written as (dx, h): px right of the feet and px above them.
"""
import math

from paper import (Svg, circle, cutout, darker, drop_d, ellipse, group, jitter, line, mix, num, path,
                   poly_d, rng_for, rrect_pts, shadow, smooth_d, strip)

FRAME_W, FRAME_H = 320, 240
FEET_X, FEET_Y = 160, 236
PX = 100.0

PAPER = "#F4EFE4"
PAPER_LINE = "#8A8172"
PAPER_BACK = "#E4DCCC"
INK = "#3A342D"
BLUSH = "#E9B8A6"
WET = "#9FB3C8"
WET_HI = "#C9D6E2"
ICE = "#DDEFFA"
ICE_LINE = "#7FA7C4"
RED = "#D2403A"
RED_SHADE = "#B5342F"
RIB = "#8E2320"
HANDLE = "#3B3029"

# Paper of each wet look: 0 dry, 1 damp, 2 soaked.
LOOK_PAPER = [PAPER, "#E6E0D3", "#D9D5CB"]
LOOK_BACK = [PAPER_BACK, "#D8D1C2", "#CBC6BB"]
LOOK_LINE = [PAPER_LINE, "#7F7768", "#736C60"]

SHOULDER_FRONT = (13, 72)
SHOULDER_BACK = (-15, 72)
HAND_HANG = (16, 41)


def F(dx, h):
    return (FEET_X + dx, FEET_Y - h)


def Fs(points):
    return [F(x, h) for x, h in points]


def frame():
    return Svg(FRAME_W, FRAME_H)


# ---- body ----------------------------------------------------------------------------------------

def torso_pts(look, rng):
    x0, y0 = F(-23, 78)
    x1, y1 = F(23, 30)
    pts = rrect_pts(x0, y0, x1, y1, 9, per_side=3, taper=0.16)
    if look == 2:
        # a soaked coat sags: the hem droops in the middle and the edge crinkles
        pts = [(x, y + (3.5 * math.cos((x - FEET_X) / 23 * 1.5) if y > y1 - 10 else 0)) for x, y in pts]
        pts = [(x + (1.6 if i % 2 else -1.6), y) for i, (x, y) in enumerate(pts)]
    return jitter(pts, rng, 0.9)


def head_pts(look, rng):
    x0, y0 = F(-27, 121)
    x1, y1 = F(27, 74)
    pts = rrect_pts(x0, y0, x1, y1, 19, per_corner=3, per_side=2)
    if look == 2:
        pts = [(x, y + (3 if y > y1 - 14 else 0)) for x, y in pts]
        pts = [(x + (1.4 if i % 2 else -1.4), y + (1.2 if i % 3 == 0 else 0)) for i, (x, y) in enumerate(pts)]
    return jitter(pts, rng, 0.8)


def body_parts(look, name, with_shadow=True):
    rng = rng_for(name)
    paper, line_c = LOOK_PAPER[look], LOOK_LINE[look]
    torso = smooth_d(torso_pts(look, rng))
    head = smooth_d(head_pts(look, rng))
    parts = []
    parts += cutout(torso, paper, line_c, with_shadow=with_shadow)
    # shaded right-hand side of the coat and a paper fold down its middle
    parts.append(path(smooth_d(jitter(Fs([(12, 76), (19, 76), (23, 34), (21, 31), (14, 31)]), rng, 0.6)),
                      darker(paper, 0.06)))
    parts.append(line(Fs([(2, 70), (3, 52), (2, 36)]), darker(paper, 0.12), 1.5, smooth=True))
    parts += cutout(head, paper, line_c, with_shadow=with_shadow)
    parts.append(path(smooth_d(jitter(Fs([(16, 117), (24, 111), (26, 90), (22, 78), (14, 76), (20, 96)]), rng, 0.5)),
                      darker(paper, 0.05)))
    parts.append(ellipse(*F(-13, 88), 4.5, 2.6, BLUSH, opacity=0.55))
    parts.append(ellipse(*F(22, 88), 3.2, 2.4, BLUSH, opacity=0.55))
    if look >= 1:
        parts += wet_drops(look, rng)
    return parts


def wet_drops(look, rng):
    parts = []
    spots = [(-14, 114), (4, 118), (18, 110), (-20, 100)] if look == 1 else \
            [(-16, 113), (-2, 119), (14, 116), (22, 104), (-22, 96), (-8, 64), (12, 50)]
    for dx, h in spots:
        x, y = F(dx + rng.uniform(-1, 1), h)
        parts.append(path(drop_d(x, y, 2.6), WET, darker(WET, 0.25), 1.2))
        parts.append(circle(x - 0.8, y - 0.6, 0.9, "#FFFFFF", opacity=0.8))
    if look == 2:
        # dripping from chin and hem
        for dx, h, ln in [(-6, 72, 7), (16, 28, 9), (-14, 27, 6), (4, 26, 11)]:
            x, y = F(dx, h)
            parts.append(line([(x, y), (x, y + ln - 4)], WET, 2.4))
            parts.append(path(drop_d(x, y + ln, 2.2), WET, darker(WET, 0.25), 1))
        parts.append(line(Fs([(-18, 66), (-10, 62), (-4, 66)]), darker(LOOK_PAPER[2], 0.2), 1.4, smooth=True))
        parts.append(line(Fs([(6, 44), (12, 40), (18, 44)]), darker(LOOK_PAPER[2], 0.2), 1.4, smooth=True))
    return parts


def ice_parts(look, name):
    """The icy overlay: the body's silhouette in frost blue with a white rim of rime."""
    rng = rng_for(name)
    torso = smooth_d(torso_pts(look, rng))
    head = smooth_d(head_pts(look, rng))
    parts = [path(torso, ICE, ICE_LINE, 2), path(head, ICE, ICE_LINE, 2)]
    parts += rime(rng)
    return parts


def rime(rng):
    parts = []
    # jagged white rime along the top of the head and the shoulders
    top = []
    for i in range(15):
        dx = -25 + 50 * i / 14
        h = 121 - (0 if abs(dx) < 12 else (abs(dx) - 12) * 0.55) - (3 if i % 2 else 0)
        top.append((dx, h))
    band = top + [(dx, h - 6 - rng.uniform(0, 3)) for dx, h in reversed(top)]
    parts.append(path(poly_d(Fs(band)), "#FFFFFF", ICE_LINE, 1, opacity=0.95))
    for side in (-1, 1):
        sh = [(side * 14, 79), (side * 21, 77), (side * 23, 70), (side * 19, 73), (side * 16, 70), (side * 12, 74)]
        parts.append(path(poly_d(Fs(sh)), "#FFFFFF", ICE_LINE, 1, opacity=0.95))
    for _ in range(7):
        x, y = F(rng.uniform(-20, 20), rng.uniform(36, 116))
        parts.append(sparkle(x, y, rng.uniform(2, 3.5)))
    return parts


def sparkle(x, y, r, colour="#FFFFFF", opacity=0.9):
    d = (f"M{num(x)} {num(y - r)} L{num(x + r * 0.3)} {num(y - r * 0.3)} L{num(x + r)} {num(y)} "
         f"L{num(x + r * 0.3)} {num(y + r * 0.3)} L{num(x)} {num(y + r)} L{num(x - r * 0.3)} {num(y + r * 0.3)} "
         f"L{num(x - r)} {num(y)} L{num(x - r * 0.3)} {num(y - r * 0.3)} Z")
    return path(d, colour, opacity=opacity)


# ---- face ----------------------------------------------------------------------------------------

EYE_L, EYE_R = (-3, 97), (13, 97)


def eyes_parts(anxious):
    parts = []
    for dx, h in (EYE_L, EYE_R):
        x, y = F(dx, h)
        parts.append(ellipse(x, y, 3.4, 4.1, INK))
        parts.append(circle(x - 1.1, y - 1.6, 1.1, "#FFFFFF", opacity=0.9))
    if anxious:
        parts.append(line(Fs([(-9, 104), (-4, 106), (1, 108)]), INK, 2, smooth=True))
        parts.append(line(Fs([(9, 108), (14, 106), (19, 104)]), INK, 2, smooth=True))
        parts.append(line(Fs([(1, 86), (3, 87.5), (5, 86), (7, 87.5), (9, 86)]), INK, 1.6, smooth=True))
        x, y = F(-20, 106)
        parts.append(path(drop_d(x, y, 2.4), WET_HI, darker(WET, 0.3), 1))
    else:
        parts.append(line(Fs([(1, 88), (5, 85.5), (9, 88)]), INK, 1.7, smooth=True))
    return parts


def closed_eyes(parts_at):
    parts = []
    for x, y in parts_at:
        parts.append(line([(x - 3.5, y - 1), (x, y + 1.5), (x + 3.5, y - 1)], INK, 1.8, smooth=True))
    return parts


# ---- limbs ---------------------------------------------------------------------------------------

def limb(points, look=0, back=False, width=8, with_shadow=True):
    fill = LOOK_BACK[look] if back else LOOK_PAPER[look]
    return strip(Fs(points), fill, LOOK_LINE[look], width, with_shadow)


def foot(knee, ankle, toe=6):
    return [knee, ankle, (ankle[0] + toe, ankle[1])]


LEG_POSES = {
    # name: (back leg knee, back ankle, front leg knee, front ankle)
    "Stand": ((-9, 17), (-9, 2), (9, 17), (10, 2)),
    "Walk1": ((-12, 17), (-20, 4), (15, 18), (20, 2)),
    "Walk2": ((-3, 19), (-11, 9), (8, 17), (6, 2)),
    "Walk3": ((8, 18), (14, 2), (-10, 17), (-17, 5)),
    "Walk4": ((-4, 17), (-5, 2), (5, 20), (-1, 10)),
    "Skate": ((-17, 19), (-34, 12), (11, 16), (17, 2)),
}


def legs_parts(pose, look=0):
    bk, ba, fk, fa = LEG_POSES[pose]
    parts = limb([(-6, 34)] + foot(bk, ba), look, back=True)
    parts += limb([(6, 34)] + foot(fk, fa), look)
    return parts


def back_arm(pose="Hang", look=0):
    if pose == "Skate":
        return limb([SHOULDER_BACK, (-30, 78), (-42, 90)], look, back=True, width=7)
    return limb([SHOULDER_BACK, (-20, 55), (-18, 42)], look, back=True, width=7)


def front_arm(elbow, hand, look=0):
    return limb([SHOULDER_FRONT, elbow, hand], look, width=7)


def fist(hand):
    x, y = F(*hand)
    return [circle(x, y, 5.2, PAPER, stroke=PAPER_LINE, width=2)]


# ---- umbrella ------------------------------------------------------------------------------------

UMBRELLA_POSES = {
    # pose: grip (dx, h), elbow, angle of the shaft (degrees clockwise from straight up), shaft length
    "Up": ((33, 84), (28, 62), -12, 76),
    "Forward": ((32, 68), (27, 58), 115, 56),
    "Right": ((42, 74), (28, 73), 90, 58),
    "Left": ((-30, 74), (-6, 66), -90, 58),
    "Rotate": ((30, 90), (27, 66), -3, 78),
}
CANOPY_W, CANOPY_D = 64, 30


def canopy_local(rng, w=CANOPY_W, d=CANOPY_D, ribs=(-90, -45, 0, 45, 90)):
    """Canopy with the apex at (0, 0) opening downwards; returns its parts in local px."""
    ends = [(w * math.sin(math.radians(a)), d - 3 * math.cos(math.radians(a))) for a in (-90, -45, 0, 45, 90)]
    dome = (f"M{num(-w)} {num(d)} C{num(-w * 0.96)} {num(d * 0.25)} {num(-w * 0.5)} {num(-1)} 0 0 "
            f"C{num(w * 0.5)} {num(-1)} {num(w * 0.96)} {num(d * 0.25)} {num(w)} {num(d)}")
    for i in range(len(ends) - 1, 0, -1):
        a, b = ends[i], ends[i - 1]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 7
        dome += f" Q{num(mx + rng.uniform(-1, 1))} {num(my)} {num(b[0])} {num(b[1])}"
    dome += " Z"
    parts = cutout(dome, RED, RIB)
    e3, e4 = ends[3], ends[4]
    shade = (f"M0 0 C{num(w * 0.5)} {num(-1)} {num(w * 0.96)} {num(d * 0.25)} {num(w)} {num(d)} "
             f"Q{num((e3[0] + e4[0]) / 2)} {num((e3[1] + e4[1]) / 2 - 7)} {num(e3[0])} {num(e3[1])} Z")
    parts.append(path(shade, RED_SHADE))
    for a in ribs:
        ex = w * math.sin(math.radians(a))
        ey = d - 3 * math.cos(math.radians(a))
        parts.append(path(f"M0 1 Q{num(ex * 0.62)} {num(ey * 0.18)} {num(ex)} {num(ey)}", "none", RIB, 1.6))
    parts.append(path(poly_d([(-w, d), (w, d)], closed=False), "none", "none", 0))
    parts.append(line([(0, 0), (0, -8)], HANDLE, 3.2))
    return parts


def umbrella_parts(pose, name, frame_no=0):
    rng = rng_for(name)
    grip, _elbow, angle, length = UMBRELLA_POSES[pose]
    gx, gy = F(*grip)
    local = []
    local.append(line([(0, 8), (0, -length)], HANDLE, 3.2))
    local.append(path("M0 6 Q0 15 -6 15 Q-11 15 -11 10", "none", HANDLE, 3.6))
    ribs = (-90, -45, 0, 45, 90) if frame_no == 0 else (-67, -22, 22, 67)
    w = CANOPY_W + (8 if pose == "Rotate" else 0)
    canopy = canopy_local(rng, w=w, ribs=ribs)
    local += group(canopy, transform=f"translate(0,{num(-length)})")
    parts = group(local, transform=f"translate({num(gx)},{num(gy)}) rotate({num(angle)})")
    if pose == "Rotate":
        parts += spin_streaks(gx, gy, length, frame_no)
    return parts


def spin_streaks(gx, gy, length, frame_no):
    ax, ay = gx + length * math.sin(math.radians(-3)), gy - length * math.cos(math.radians(-3))
    parts = []
    k = 1 if frame_no == 0 else -1
    for r, op, wd in [(84, 0.85, 3), (94, 0.6, 2.4), (104, 0.35, 2)]:
        for side in (-1, 1):
            x0 = ax + side * r * 0.82
            parts.append(path(f"M{num(x0)} {num(ay + 2 + k * side * 4)} Q{num(ax + side * r)} {num(ay + 18)} "
                              f"{num(ax + side * r * 0.84)} {num(ay + 38 - k * side * 4)}",
                              "none", "#FFFFFF", wd, opacity=op))
    parts.append(path(f"M{num(ax - 46)} {num(ay - 8)} Q{num(ax)} {num(ay - 22)} {num(ax + 46)} {num(ay - 8)}",
                      "none", "#FFFFFF", 2.4, opacity=0.6))
    for dx, dy in [(-98, 36), (104, 30), (-82, 52), (90, 54)]:
        parts.append(path(drop_d(ax + dx, ay + dy + k * 3, 2.4), WET_HI, darker(WET, 0.25), 1))
    return parts


def umbrella_tip(pose):
    """Where TopPosition goes: the ferrule at the canopy's apex, in units from the feet (y up)."""
    grip, _e, angle, length = UMBRELLA_POSES[pose]
    a = math.radians(angle)
    tip = length + 8
    return (round((grip[0] + tip * math.sin(a)) / PX, 3), round((grip[1] + tip * math.cos(a)) / PX, 3))


def folded_umbrella(name):
    gx, gy = F(*HAND_HANG)
    rng = rng_for(name)
    local = [path("M0 2 L0 -6 Q0 -14 6 -14 Q11 -14 11 -9", "none", HANDLE, 3.6)]
    cloth = smooth_d(jitter([(0, 5), (3.6, 8), (4.4, 22), (2.2, 33), (0.4, 38), (-1.4, 33), (-3.8, 22), (-3.2, 8)],
                            rng, 0.3))
    local += cutout(cloth, RED, RIB)
    local.append(path("M-1.5 10 L1.5 30", "none", RIB, 1.2))
    local.append(path("M-3.6 17 L3.6 18.5", "none", RIB, 2.2))
    local.append(line([(0, 39), (0, 46)], HANDLE, 2.6))
    return group(local, transform=f"translate({num(gx)},{num(gy)}) rotate(-10)")


# ---- whole poses ---------------------------------------------------------------------------------

def standing(look=0, legs="Stand", eyes=None, umbrella=None, folded=False):
    parts = []
    if umbrella:
        parts += umbrella_parts(umbrella, "Umbrella_" + umbrella)
    parts += back_arm()
    parts += legs_parts(legs, look)
    parts += body_parts(look, f"Body{look}")
    if eyes is not None:
        parts += eyes_parts(eyes)
    if umbrella:
        grip, elbow, _a, _l = UMBRELLA_POSES[umbrella]
        parts += front_arm(elbow, grip, look) + fist(grip)
    else:
        parts += front_arm((19, 55), HAND_HANG, look)
        if folded:
            parts += folded_umbrella("Umbrella_Folded")
    return parts


def sit_legs(look=0, with_shadow=True):
    parts = limb([(-4, 32), (20, 31), (22, 3), (28, 2)], look, back=True, with_shadow=with_shadow)
    parts += limb([(4, 32), (28, 31), (30, 3), (36, 2)], look, with_shadow=with_shadow)
    return parts


def sit_body(look, name, with_shadow=True):
    return sit_legs(look, with_shadow) + body_parts(look, name, with_shadow)


def sit_ice(name):
    rng = rng_for(name)
    legs = [path(poly_d(Fs([(-4, 32), (20, 31), (22, 3), (28, 2)]), closed=False), "none", ICE_LINE, 10),
            path(poly_d(Fs([(-4, 32), (20, 31), (22, 3), (28, 2)]), closed=False), "none", ICE, 7),
            path(poly_d(Fs([(4, 32), (28, 31), (30, 3), (36, 2)]), closed=False), "none", ICE_LINE, 10),
            path(poly_d(Fs([(4, 32), (28, 31), (30, 3), (36, 2)]), closed=False), "none", ICE, 7)]
    return legs + ice_parts(0, name) + rime(rng)[:0]


# ---- ice and armour ------------------------------------------------------------------------------

ICE_BLOCK = [(-50, -2), (-8, -4), (40, -2), (56, 4), (60, 60), (58, 128), (48, 142), (0, 146), (-44, 140),
             (-56, 126), (-58, 60), (-56, 6)]


def ice_block(name):
    rng = rng_for(name)
    d = poly_d(jitter(Fs(ICE_BLOCK), rng, 1.5))
    parts = [shadow(d), path(d, ICE, ICE_LINE, 2.4, opacity=0.5)]
    facet = poly_d(Fs([(20, 140), (46, 138), (54, 124), (56, 70), (34, 96)]))
    parts.append(path(facet, "#FFFFFF", opacity=0.28))
    facet2 = poly_d(Fs([(-50, 4), (-20, 2), (-36, 30), (-54, 44)]))
    parts.append(path(facet2, ICE_LINE, opacity=0.18))
    for pts_ in ([(-44, 116), (-34, 134)], [(-46, 96), (-40, 108)], [(40, 40), (46, 64)]):
        parts.append(line(Fs(pts_), "#FFFFFF", 3.2, opacity=0.8))
    parts.append(path(poly_d(jitter(Fs(ICE_BLOCK), rng, 1.5)), "none", "#FFFFFF", 1, opacity=0.5))
    return parts


def crack(points, branches):
    parts = [line(Fs(points), "#FFFFFF", 3.4, opacity=0.9), line(Fs(points), ICE_LINE, 1.6)]
    for b in branches:
        parts.append(line(Fs(b), "#FFFFFF", 2.6, opacity=0.9))
        parts.append(line(Fs(b), ICE_LINE, 1.2))
    return parts


def ice_crack(stage):
    if stage == 1:
        return crack([(-56, 104), (-38, 96), (-30, 108), (-12, 100), (-4, 112)],
                     [[(-38, 96), (-44, 82)], [(-30, 108), (-26, 124)], [(-12, 100), (-10, 88)]])
    return crack([(58, 56), (40, 62), (34, 48), (18, 54), (8, 40), (-6, 44)],
                 [[(40, 62), (44, 76)], [(34, 48), (38, 34)], [(18, 54), (14, 70)], [(8, 40), (10, 24)]]) + \
        crack([(-4, 146), (-2, 128), (8, 122), (6, 108)], [[(-2, 128), (-12, 124)]])


def super_armour(name):
    rng = rng_for(name)
    parts = []
    for rx, ry, op in [(78, 104, 0.07), (68, 94, 0.10), (60, 86, 0.12), (54, 80, 0.10)]:
        parts.append(path(smooth_d(jitter([(x, y) for x, y in
                                           [F(rx * math.cos(a), 72 + ry * math.sin(a))
                                            for a in [2 * math.pi * i / 16 for i in range(16)]]], rng, 2)),
                          "#FFE6A8", opacity=op))
    parts.append(path(smooth_d(jitter([F(58 * math.cos(a), 72 + 84 * math.sin(a))
                                       for a in [2 * math.pi * i / 16 for i in range(16)]], rng, 2.5)),
                      "none", "#F6D28B", 3, opacity=0.7))
    for dx, h in [(-52, 130), (50, 140), (60, 40), (-62, 50), (0, 168)]:
        parts.append(sparkle(*F(dx, h), 5, "#FFF3C4", 0.95))
    return parts


FROST_HEAD = [(-26, 112), (-20, 121), (0, 124), (20, 121), (27, 112), (24, 106), (21, 111), (17, 104), (12, 112),
              (6, 108), (0, 114), (-6, 107), (-12, 113), (-17, 105), (-22, 110)]


def frost(part, name):
    rng = rng_for(name)
    if part == "Head":
        parts = [path(poly_d(jitter(Fs(FROST_HEAD), rng, 0.8)), "#FFFFFF", ICE_LINE, 1.2)]
        for dx in (-19, -4, 16):
            parts.append(path(poly_d(Fs([(dx - 2.5, 108), (dx + 2.5, 108), (dx, 98)])), "#FFFFFF", ICE_LINE, 1))
        for _ in range(4):
            parts.append(sparkle(*F(rng.uniform(-24, 24), rng.uniform(84, 118)), 2.6, "#FFFFFF"))
        return parts
    parts = []
    for side in (-1, 1):
        sh = [(side * 10, 80), (side * 20, 79), (side * 24, 70), (side * 21, 64), (side * 18, 71), (side * 13, 68),
              (side * 9, 75)]
        parts.append(path(poly_d(jitter(Fs(sh), rng, 0.6)), "#FFFFFF", ICE_LINE, 1.2))
    for dx in (-19, -11, -3, 6, 15):
        ln = rng.uniform(6, 10)
        parts.append(path(poly_d(Fs([(dx - 3, 31), (dx + 3, 31), (dx + 0.5, 31 - ln)])), "#FFFFFF", ICE_LINE, 1))
    parts.append(path(poly_d(Fs([(-24, 34), (24, 34), (24, 29), (-24, 29)])), "#FFFFFF", ICE_LINE, 1, opacity=0.9))
    return parts


# ---- game over -----------------------------------------------------------------------------------

def puddle_under(width, name):
    rng = rng_for(name)
    d = smooth_d(jitter([F(dx, h) for dx, h in [(-width, 1), (-width * 0.5, -4), (width * 0.4, -4.5), (width, 0),
                                                (width * 0.6, 4), (-width * 0.4, 4.5)]], rng, 1))
    return [path(d, "#7E93A6", darker("#7E93A6", 0.2), 1.5),
            line([F(-width * 0.5, 1), F(-width * 0.1, 2)], "#C9D6E2", 2)]


def game_over_sitting(name):
    """Level 1: sat down on the wet pavement, hugging the knees, soaked through."""
    rng = rng_for(name)
    look = 2
    paper, line_c = LOOK_PAPER[look], LOOK_LINE[look]
    parts = puddle_under(62, name)
    parts += limb([(-6, 8), (14, 30), (24, 4), (30, 3)], look, back=True)
    torso = smooth_d(jitter([F(x, h) for x, h in
                             [(-26, 4), (10, 4), (14, 14), (10, 44), (4, 62), (-10, 66), (-22, 56), (-30, 30)]], rng, 1))
    parts += cutout(torso, paper, line_c)
    parts += limb([(-2, 10), (20, 34), (32, 5), (38, 4)], look)
    head = smooth_d(jitter([F(x, h) for x, h in
                            [(-8, 62), (16, 58), (34, 64), (40, 84), (36, 104), (14, 110), (-8, 104), (-14, 84)]], rng, 1))
    parts += cutout(head, paper, line_c)
    parts += limb([(-2, 56), (16, 40), (30, 36)], look, width=7)
    parts += closed_eyes([F(20, 80), F(33, 79)])
    parts.append(line([F(24, 70), F(28, 71), F(31, 70)], INK, 1.5, smooth=True))
    for dx, h in [(0, 108), (22, 112), (38, 96), (-20, 60)]:
        parts.append(path(drop_d(*F(dx, h), 2.6), WET, darker(WET, 0.25), 1.2))
    for dx, h, ln in [(38, 62, 10), (-24, 8, 0), (12, 56, 8)]:
        x, y = F(dx, h)
        if ln:
            parts.append(line([(x, y), (x, y + ln - 4)], WET, 2.2))
            parts.append(path(drop_d(x, y + ln, 2), WET, darker(WET, 0.25), 1))
    return parts


def game_over_collapsed(name):
    """Level 2: flat out on the pavement, the paper gone limp."""
    rng = rng_for(name)
    look = 2
    paper, line_c = LOOK_PAPER[look], LOOK_LINE[look]
    parts = puddle_under(96, name)
    parts += limb([(-34, 8), (-56, 5), (-74, 3), (-78, 9)], look, back=True)
    parts += limb([(-34, 12), (-58, 12), (-76, 9), (-80, 15)], look)
    torso = smooth_d(jitter([F(x, h) for x, h in
                             [(-40, 3), (-10, 2), (12, 4), (14, 22), (-8, 26), (-38, 24), (-44, 14)]], rng, 1.2))
    parts += cutout(torso, paper, line_c)
    parts += limb([(-6, 20), (-20, 28), (-36, 26)], look, back=True, width=7)
    head = smooth_d(jitter([F(x, h) for x, h in
                            [(10, 2), (40, 1), (62, 6), (66, 22), (58, 42), (34, 46), (14, 40), (8, 20)]], rng, 1.2))
    parts += cutout(head, paper, line_c)
    parts += limb([(-4, 8), (14, 3), (28, 2)], look, width=7)
    parts += closed_eyes([F(44, 28), F(56, 26)])
    parts.append(line([F(48, 16), F(52, 14), F(56, 16)], INK, 1.5, smooth=True))
    parts.append(ellipse(*F(34, 20), 4, 2.4, BLUSH, opacity=0.4))
    for dx, h in [(30, 50), (52, 50), (-20, 32), (70, 30)]:
        parts.append(path(drop_d(*F(dx, h), 2.6), WET, darker(WET, 0.25), 1.2))
    return parts


# ---- break-free hints ----------------------------------------------------------------------------

def press_marks(cx, cy, r):
    parts = []
    for a in (-40, -10, 20):
        ra = math.radians(a)
        x0, y0 = cx + (r + 6) * math.cos(ra), cy + (r + 6) * math.sin(ra)
        x1, y1 = cx + (r + 14) * math.cos(ra), cy + (r + 14) * math.sin(ra)
        parts.append(line([(x0, y0), (x1, y1)], "#FBF8F1", 3.4))
        parts.append(line([(x0, y0), (x1, y1)], "#8A8172", 1.4))
    return parts


def hint_keycap(name):
    rng = rng_for(name)
    svg = Svg(112, 112)
    base = smooth_d(jitter(rrect_pts(16, 22, 88, 94, 12, per_side=2), rng, 0.8))
    svg.add(cutout(base, "#D9D1C2", "#8A8172"))
    top = smooth_d(jitter(rrect_pts(20, 18, 84, 82, 10, per_side=2), rng, 0.6))
    svg.add(path(top, "#FBF8F1", "#C9BFAE", 2))
    svg.add(path("M44 34 L44 68 M44 35 L63 35 M44 51 L59 51", "none", "#3A342D", 6))
    svg.add(press_marks(52, 50, 38))
    return svg


def pad_button(name, fill, outline, glyph, glyph_colour, gloss):
    """A round face button of a gamepad with its glyph and a soft gloss."""
    rng = rng_for(name)
    svg = Svg(112, 112)
    svg.add(cutout(smooth_d(jitter([(52 + 36 * math.cos(a), 56 + 36 * math.sin(a))
                                    for a in [2 * math.pi * i / 18 for i in range(18)]], rng, 0.5)),
                   fill, outline))
    svg.add(path(glyph, "none", glyph_colour, 6))
    svg.add(path("M30 40 Q38 28 52 26", "none", "#FFFFFF", 2.4, opacity=gloss))
    svg.add(press_marks(52, 56, 36))
    return svg


def hint_playstation(name):
    return pad_button(name, "#2B2D36", "#15161B", "M39 43 L65 69 M65 43 L39 69", "#7CB2E8", 0.35)


def hint_xbox(name):
    return pad_button(name, "#5DB83E", "#357A22", "M39 72 L52 38 L65 72 M44 60 L60 60", "#FFFFFF", 0.45)


def hint_tap(name):
    """A fingertip pressing a paper disc: the touch screen's "tap here"."""
    rng = rng_for(name)
    svg = Svg(112, 112)
    svg.add(cutout(smooth_d(jitter([(52 + 34 * math.cos(a), 60 + 34 * math.sin(a))
                                    for a in [2 * math.pi * i / 18 for i in range(18)]], rng, 0.5)),
                   "#FBF8F1", "#8A8172"))
    svg.add(circle(52, 60, 14, "none", stroke="#C9BFAE", width=3))
    finger = smooth_d(jitter([(44, 58), (44, 34), (48, 26), (56, 26), (60, 34), (60, 58), (66, 64), (66, 96),
                              (38, 96), (38, 64)], rng, 0.5))
    svg.add(path(finger, "#E9C9A8", "#3A342D", 3.4))
    svg.add(path("M46 34 Q52 30 58 34", "none", "#3A342D", 2))
    svg.add(press_marks(52, 40, 26))
    return svg


# ---- strips with the joint at the centre ---------------------------------------------------------

def joint_strip(name, length, width, bend):
    svg = Svg(2 * length + 16, 2 * length + 16)
    c = length + 8
    svg.add(strip([(c, c), (c + bend, c + length * 0.5), (c + bend * 0.4, c + length)], PAPER, PAPER_LINE, width))
    return svg


# ---- writing -------------------------------------------------------------------------------------

def write_all(out):
    def save(name, parts):
        svg = frame()
        svg.add(parts)
        svg.save(f"{out}/Player/{name}.svg")

    for look in range(3):
        save(f"Player_Body_Wet{look}", body_parts(look, f"Body{look}"))
        save(f"Player_Body_Ice{look}", ice_parts(look, f"Body{look}"))
    save("Player_SitBody", sit_body(0, "Body0"))
    save("Player_SitBody_Wet", sit_body(1, "Body0"))
    save("Player_SitBody_Ice", sit_ice("Body0"))
    save("Player_Eyes_Normal", eyes_parts(False))
    save("Player_Eyes_Anxious", eyes_parts(True))
    for face, anxious in (("Normal", False), ("Nervous", True)):
        svg = frame()
        svg.add(eyes_parts(anxious))
        svg.save(f"{out}/Face/{face}.svg")
    for pose in LEG_POSES:
        save(f"Player_Legs_{pose}", legs_parts(pose))
    save("Player_ArmBack", back_arm())
    save("Player_ArmBack_Skate", back_arm("Skate"))
    save("Player_RightHand_Normal", front_arm((19, 55), HAND_HANG))
    for pose, (grip, elbow, _a, _l) in UMBRELLA_POSES.items():
        save(f"Player_RightHand_Umbrella{pose}", front_arm(elbow, grip) + fist(grip))
        save(f"Umbrella_{pose}", umbrella_parts(pose, "Umbrella_" + pose))
    save("Umbrella_Rotate2", umbrella_parts("Rotate", "Umbrella_Rotate", 1))
    save("Umbrella_Folded", folded_umbrella("Umbrella_Folded"))
    save("Player_IceBlock", ice_block("IceBlock"))
    save("Player_IceCrack1", ice_crack(1))
    save("Player_IceCrack2", ice_crack(2))
    save("Player_Frost_Head", frost("Head", "FrostHead"))
    save("Player_Frost_Body", frost("Body", "FrostBody"))
    save("Player_SuperArmor", super_armour("Armour"))
    save("Player_GameOver_Level1", game_over_sitting("GameOver1"))
    save("Player_GameOver_Level2", game_over_collapsed("GameOver2"))
    save("Player_InBus", standing(0, eyes=False, folded=True))
    save("Player_Preview", standing(0, eyes=False, umbrella="Up"))
    hint_keycap("HintKey").save(f"{out}/Player/Player_BreakHint_Keyboard.svg")
    hint_playstation("HintPs").save(f"{out}/Player/Player_BreakHint_PlayStation.svg")
    hint_xbox("HintXbox").save(f"{out}/Player/Player_BreakHint_Xbox.svg")
    hint_tap("HintTap").save(f"{out}/Player/Player_BreakHint_Touch.svg")
    joint_strip("Arm", 28, 7, 4).save(f"{out}/Player/Player_ArmStrip.svg")
    joint_strip("Leg", 32, 8, 3).save(f"{out}/Player/Player_LegStrip.svg")
