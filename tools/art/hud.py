"""Interface pictures: paper-card gauges, touch controls, buttons, the game-over card and the loading curtain."""
import math

from icons import disc_d, ring_pts, snowflake_icon, umbrella_icon, water_drop_icon
from paper import (Svg, circle, cutout, darker, ellipse, group, jitter, lighter, line, num, path, poly_d, rng_for,
                   rrect_d, smooth_d)

CARD, CARD_LINE, TEXT = "#FBF8F1", "#C9BFAE", "#3A342D"
WETNESS, COLD, DURABILITY, MONEY = "#4C86C6", "#8CCBEA", "#D2403A", "#C9A13B"
GROOVE = "#E6DFD1"


def card(x0, y0, x1, y1, r, rng, fill=CARD):
    return cutout(rrect_d(x0, y0, x1, y1, r, rng, 1.0), fill, CARD_LINE, 3)


def disc_card(c, r, rng, fill=CARD):
    return cutout(disc_d(c, c, r, rng, 0.8), fill, CARD_LINE, 3)


def gauge_frame(name, icon):
    rng = rng_for(name)
    svg = Svg(560, 124)
    svg.add(card(6, 6, 550, 114, 26, rng))
    svg.add(disc_card(60, 40, rng, lighter(GROOVE, 0.3)) if False else cutout(disc_d(62, 60, 40, rng), GROOVE, CARD_LINE, 2))
    svg.add(icon(rng))
    svg.add(path(rrect_d(116, 40, 534, 80, 20, rng, 0.6), GROOVE, CARD_LINE, 2))
    return svg


def gauge_fill(colour, name, h=36):
    rng = rng_for(name)
    svg = Svg(410, h)
    svg.add(path(rrect_d(1, 1, 409, h - 1, h / 2 - 1, rng, 0.4), colour, darker(colour, 0.25), 2))
    svg.add(path(rrect_d(12, 5, 398, h * 0.42, h * 0.15, rng, 0.3), lighter(colour, 0.3), opacity=0.8))
    return svg


def arrow(direction, name):
    rng = rng_for(name)
    svg = Svg(56, 56)
    s = 1 if direction == "Right" else -1
    pts = [(28 - 12 * s, 12), (28 + 14 * s, 28), (28 - 12 * s, 44), (28 - 6 * s, 28)]
    svg.add(cutout(poly_d(jitter(pts, rng, 0.5)), CARD, CARD_LINE, 2.4))
    return svg


def add_umbrella_disc(svg, c, card_r, rng):
    """A paper disc with a grooved ring and the umbrella in the middle, centred on (c, c)."""
    svg.add(disc_card(c, card_r, rng))
    svg.add(path(disc_d(c, c, 76, rng, 0.3) + " " + disc_d(c, c, 60, rng, 0.3), GROOVE, CARD_LINE, 2,
                 extra='fill-rule="evenodd"'))
    svg.add(umbrella_icon(c, c, 40, rng))


def umbrella_gauge(name):
    rng = rng_for(name)
    svg = Svg(200, 200)
    add_umbrella_disc(svg, 100, 90, rng)
    return svg


def ring(name, colour, opacity=None, width=16, r=68, glow=False):
    rng = rng_for(name)
    svg = Svg(200, 200)
    if glow:
        for w_, op in ((34, 0.18), (24, 0.3), (14, 0.6)):
            svg.add(circle(100, 100, r, "none", stroke=colour, width=w_, opacity=op))
        return svg
    outer = poly_d(jitter(ring_pts(100, 100, r + width / 2, 48), rng, 0.3))
    inner = poly_d(jitter(ring_pts(100, 100, r - width / 2, 48), rng, 0.3))
    svg.add(path(outer + " " + inner, colour, darker(colour, 0.25), 1.5, opacity=opacity, extra='fill-rule="evenodd"'))
    return svg


def umbrella_joystick(name):
    rng = rng_for(name)
    svg = Svg(260, 260)
    add_umbrella_disc(svg, 130, 116, rng)
    for a in (90, 180, 0):
        ra = math.radians(a)
        cx, cy = 130 + 100 * math.cos(ra), 130 + 100 * math.sin(ra)
        tip = (cx + 9 * math.cos(ra), cy + 9 * math.sin(ra))
        l = (cx + 8 * math.cos(ra + 2.2), cy + 8 * math.sin(ra + 2.2))
        r = (cx + 8 * math.cos(ra - 2.2), cy + 8 * math.sin(ra - 2.2))
        svg.add(path(poly_d([tip, l, r]), CARD_LINE))
    return svg


POSE_ICON = {"Up": 0, "Forward": 100, "Left": -90, "Right": 90, "Rotate": 0}


def pose_icon(pose, name):
    rng = rng_for(name)
    svg = Svg(96, 96)
    svg.add(disc_card(48, 42, rng))
    svg.add(group(umbrella_icon(48, 50, 24, rng, with_shadow=False),
                  transform=f"rotate({POSE_ICON[pose]} 48 48)"))
    if pose == "Rotate":
        for side in (-1, 1):
            svg.add(path(f"M{48 + side * 30} 30 Q{48 + side * 38} 42 {48 + side * 32} 54", "none", TEXT, 2.4))
    return svg


def joystick_base(name):
    rng = rng_for(name)
    svg = Svg(320, 170)
    svg.add(card(8, 14, 308, 150, 66, rng))
    svg.add(path(rrect_d(50, 62, 266, 102, 20, rng, 0.5), GROOVE, CARD_LINE, 2))
    for s, x in ((-1, 34), (1, 282)):
        svg.add(path(poly_d([(x + 10 * s, 82), (x - 8 * s, 68), (x - 8 * s, 96)]), CARD_LINE))
    return svg


def joystick_knob(name):
    rng = rng_for(name)
    svg = Svg(124, 124)
    svg.add(disc_card(60, 50, rng, "#FFFFFF"))
    svg.add(path(disc_d(60, 60, 34, rng, 0.4), "none", CARD_LINE, 2))
    svg.add(ellipse(48, 44, 12, 7, "#FFFFFF", opacity=0.9))
    return svg


def round_button(name, icon):
    rng = rng_for(name)
    svg = Svg(164, 164)
    svg.add(disc_card(80, 74, rng))
    svg.add(path(disc_d(80, 80, 62, rng, 0.4), "none", GROOVE, 3))
    svg.add(icon(rng))
    return svg


def rotate_icon(rng):
    parts = umbrella_icon(80, 84, 28, rng, with_shadow=False)
    for a0 in (200, 20):
        a1 = a0 + 120
        r = 50
        x0, y0 = 80 + r * math.cos(math.radians(a0)), 80 + r * math.sin(math.radians(a0))
        x1, y1 = 80 + r * math.cos(math.radians(a1)), 80 + r * math.sin(math.radians(a1))
        parts.append(path(f"M{num(x0)} {num(y0)} A{r} {r} 0 0 1 {num(x1)} {num(y1)}", "none", TEXT, 5))
        b = math.radians(a1)
        tx, ty = x1 + 10 * math.cos(b + math.pi / 2), y1 + 10 * math.sin(b + math.pi / 2)
        parts.append(path(poly_d([(tx, ty), (x1 + 9 * math.cos(b), y1 + 9 * math.sin(b)),
                                  (x1 - 9 * math.cos(b), y1 - 9 * math.sin(b))]), TEXT))
    return parts


def tap_icon(rng):
    return [circle(80, 80, 22, "none", stroke=TEXT, width=4), circle(80, 80, 9, TEXT),
            path("M80 38 L80 48 M80 112 L80 122 M38 80 L48 80 M112 80 L122 80", "none", TEXT, 4)]


def crack_icon(rng):
    parts = cutout(rrect_d(46, 44, 114, 118, 10, rng, 1), "#DDEFFA", "#7FA7C4", 2.5)
    parts.append(line([(58, 48), (74, 70), (66, 84), (88, 98), (84, 116)], "#7FA7C4", 3.2))
    parts.append(line([(74, 70), (100, 62)], "#7FA7C4", 2.4))
    parts.append(line([(56, 60), (64, 96)], "#FFFFFF", 3, opacity=0.8))
    return parts


def pause_icon(name):
    rng = rng_for(name)
    svg = Svg(116, 116)
    svg.add(disc_card(56, 48, rng))
    svg.add(path(rrect_d(40, 34, 52, 78, 4, rng, 0.4), TEXT))
    svg.add(path(rrect_d(60, 34, 72, 78, 4, rng, 0.4), TEXT))
    return svg


def interact_icon(kind, name):
    rng = rng_for(name)
    svg = Svg(96, 96)
    svg.add(disc_card(48, 42, rng))
    svg.add(INTERACT[kind](rng))
    return svg


def _check(rng):
    return umbrella_icon(44, 50, 24, rng, with_shadow=False) + [line([(58, 62), (64, 70), (76, 54)], "#6B7A3A", 4.5)]


def _door(rng):
    return [path(rrect_d(32, 22, 64, 76, 4, rng, 0.5), "#8A5A44", "#5E3E30", 2), circle(57, 50, 3, MONEY),
            line([(24, 76), (72, 76)], TEXT, 3)]


def _sleep(rng):
    return [path(rrect_d(22, 54, 76, 68, 4, rng, 0.5), "#4F6D8A", "#2F4256", 2),
            path(rrect_d(22, 48, 36, 60, 4, rng, 0.5), CARD, CARD_LINE, 2),
            line([(22, 68), (22, 76)], TEXT, 3), line([(76, 68), (76, 76)], TEXT, 3),
            line([(50, 22), (62, 22), (50, 36), (62, 36)], TEXT, 3), line([(66, 30), (74, 30), (66, 40), (74, 40)], TEXT, 2.4)]


def _talk(rng):
    d = smooth_d(jitter([(24, 30), (48, 24), (72, 30), (74, 52), (58, 60), (44, 72), (44, 60), (26, 56)], rng, 0.6))
    return [path(d, "#F1F5F8", CARD_LINE, 2.4), circle(38, 44, 3.5, TEXT), circle(50, 44, 3.5, TEXT),
            circle(62, 44, 3.5, TEXT)]


def _sit(rng):
    return [path(rrect_d(20, 50, 76, 58, 3, rng, 0.4), "#8A5A44", "#5E3E30", 2),
            path(rrect_d(22, 32, 74, 40, 3, rng, 0.4), "#8A5A44", "#5E3E30", 2),
            line([(28, 58), (28, 74)], TEXT, 3), line([(68, 58), (68, 74)], TEXT, 3),
            line([(30, 40), (30, 50)], TEXT, 2.4), line([(66, 40), (66, 50)], TEXT, 2.4)]


def _stand(rng):
    return [circle(40, 30, 8, CARD, stroke="#8A8172", width=2),
            path(rrect_d(32, 40, 48, 64, 5, rng, 0.4), CARD, "#8A8172", 2),
            line([(36, 64), (36, 76)], "#8A8172", 4), line([(44, 64), (44, 76)], "#8A8172", 4),
            line([(64, 70), (64, 30)], TEXT, 4), path("M54 40 L64 26 L74 40", "none", TEXT, 4)]


def _break(rng):
    return [path(rrect_d(26, 24, 70, 74, 8, rng, 0.6), "#DDEFFA", "#7FA7C4", 2),
            line([(34, 28), (46, 46), (40, 56), (56, 64), (54, 72)], "#7FA7C4", 2.6), line([(46, 46), (62, 40)],
                                                                                            "#7FA7C4", 2)]


INTERACT = {"Check": _check, "Door": _door, "Sleep": _sleep, "Talk": _talk, "Sit": _sit, "Stand": _stand,
            "Break": _break}


def game_over_card(name):
    rng = rng_for(name)
    svg = Svg(1100, 640)
    svg.add(card(12, 12, 1084, 624, 40, rng))
    svg.add(path(rrect_d(40, 40, 1056, 596, 28, rng, 1), "none", GROOVE, 4))
    for _ in range(18):
        x, y = rng.uniform(70, 1030), rng.uniform(60, 140)
        svg.add(line([(x, y), (x - 4, y + 18)], "#9FB3C8", 3, opacity=0.6))
    svg.add(path("M420 560 Q550 540 680 560", "none", GROOVE, 4))
    svg.add(umbrella_icon(550, 510, 34, rng))
    return svg


def loading_curtain(name):
    rng = rng_for(name)
    svg = Svg(1920, 1080)
    base = "#2E3A48"
    fill = svg.gradient("curtain", 0, 0, 0, 1080, [(0, "#27313D"), (1, "#3A4858")])
    svg.add(path("M0 0 L1920 0 L1920 1080 L0 1080 Z", fill))
    for k in range(14):
        x = k * 140 + rng.uniform(-10, 10)
        svg.add(path(f"M{x} 0 Q{x + 30} 540 {x} 1080", "none", lighter(base, 0.08), 3, opacity=0.5))
    for _ in range(60):
        x, y = rng.uniform(0, 1920), rng.uniform(0, 1080)
        svg.add(line([(x, y), (x - 6, y + 26)], "#C9D6E2", 2, opacity=0.25))
    svg.add(cutout(disc_d(1760, 940, 70, rng), CARD, CARD_LINE, 3))
    svg.add(umbrella_icon(1760, 944, 40, rng))
    return svg


def screen_freezing(name):
    """Frost round the screen's edge; the middle stays clear so the HUD can scale it in."""
    rng = rng_for(name)
    svg = Svg(1920, 1080)
    for inset, op in ((0, 0.55), (60, 0.35), (120, 0.18)):
        pts = []
        for k in range(40):
            t = k / 40
            pts.append((1920 * t, inset + rng.uniform(0, 70)))
        for k in range(24):
            t = k / 24
            pts.append((1920 - inset - rng.uniform(0, 70), 1080 * t))
        for k in range(40):
            t = k / 40
            pts.append((1920 * (1 - t), 1080 - inset - rng.uniform(0, 70)))
        for k in range(24):
            t = k / 24
            pts.append((inset + rng.uniform(0, 70), 1080 * (1 - t)))
        inner = poly_d(pts)
        svg.add(path("M-10 -10 L1930 -10 L1930 1090 L-10 1090 Z " + inner, "#DDEFFA", opacity=op,
                      extra='fill-rule="evenodd"'))
    for _ in range(40):
        side = rng.choice("tblr")
        x = rng.uniform(0, 1920) if side in "tb" else (rng.uniform(10, 140) if side == "l" else rng.uniform(1780, 1910))
        y = rng.uniform(0, 1080) if side in "lr" else (rng.uniform(10, 130) if side == "t" else rng.uniform(950, 1070))
        svg.add(snowflake_icon(x, y, rng.uniform(10, 22), "#FFFFFF", 2.4))
    return svg


def using_icon(name):
    rng = rng_for(name)
    svg = Svg(96, 96)
    d = smooth_d(jitter([(48, 12), (76, 22), (74, 52), (48, 82), (22, 52), (20, 22)], rng, 0.6))
    svg.add(cutout(d, MONEY, darker(MONEY, 0.3), 2.5))
    svg.add(path(smooth_d([(48, 22), (66, 28), (64, 50), (48, 70), (32, 50), (30, 28)]), lighter(MONEY, 0.35)))
    return svg


def speed_icon(name):
    rng = rng_for(name)
    svg = Svg(120, 120)
    svg.add(disc_card(58, 50, rng))
    svg.add(path(smooth_d(jitter([(34, 34), (54, 34), (56, 70), (82, 74), (84, 86), (32, 86)], rng, 0.6)), "#8A5A44",
                 "#5E3E30", 2.4))
    return svg


def speed_down(name):
    svg = Svg(80, 80)
    svg.add(snowflake_icon(40, 40, 30, COLD, 5))
    svg.add(snowflake_icon(40, 40, 30, "#FFFFFF", 2))
    return svg


def money_card(name):
    """The money read-out: a small paper card with a paper coin on its left; the amount is text beside it."""
    rng = rng_for(name)
    svg = Svg(240, 84)
    svg.add(card(6, 6, 234, 78, 22, rng))
    svg.add(cutout(disc_d(44, 42, 25, rng, 0.5), MONEY, darker(MONEY, 0.3), 2.5))
    svg.add(path(disc_d(44, 42, 16, rng, 0.3), "none", darker(MONEY, 0.2), 2))
    svg.add(path(smooth_d([(30, 34), (38, 24), (50, 22), (42, 30), (34, 40)]), lighter(MONEY, 0.4), opacity=0.9))
    return svg


def write_all(out):
    d = f"{out}/UI"
    gauge_frame("TotalWater", lambda rng: water_drop_icon(62, 62, 24, rng, WETNESS, False)).save(f"{d}/TotalWater.svg")
    gauge_fill(WETNESS, "Ponding").save(f"{d}/Ponding.svg")
    gauge_fill(lighter(WETNESS, 0.4), "TotalWaterLevel", 14).save(f"{d}/TotalWaterLevel.svg")
    gauge_frame("FreezingFrame", lambda rng: snowflake_icon(62, 60, 24, COLD, 4.5)).save(f"{d}/FreezingFrame.svg")
    gauge_fill(COLD, "Freezing").save(f"{d}/Freezing.svg")
    for side in ("Left", "Right"):
        arrow(side, "Arrow" + side).save(f"{d}/TotalWaterJoystickArrow{side}.svg")
    umbrella_gauge("Umbrella").save(f"{d}/Umbrella.svg")
    ring("UmbrellaDurability", DURABILITY).save(f"{d}/UmbrellaDurability.svg")
    ring("UmbrellaDurabilityLight", "#FFB3A8", glow=True).save(f"{d}/UmbrellaDurabilityLight.svg")
    umbrella_joystick("UmbrellaJoystick").save(f"{d}/UmbrellaJoystick.svg")
    for pose in POSE_ICON:
        pose_icon(pose, "Pose" + pose).save(f"{d}/Umbrella{pose}.svg")
    joystick_base("JoystickBase").save(f"{d}/JoystickBase.svg")
    joystick_knob("JoystickKnob").save(f"{d}/JoystickKnob.svg")
    round_button("Rotate", rotate_icon).save(f"{d}/Rotate.svg")
    round_button("Interactive", tap_icon).save(f"{d}/Interactive.svg")
    round_button("BreakFreeze", crack_icon).save(f"{d}/BreakFreeze.svg")
    pause_icon("Setting").save(f"{d}/Setting.svg")
    for kind in INTERACT:
        interact_icon(kind, "Icon" + kind).save(f"{d}/{kind}.svg")
    game_over_card("GameOver").save(f"{d}/GameOverCard.svg")
    loading_curtain("Loading").save(f"{d}/LoadingCurtain.svg")
    screen_freezing("ScreenFreezing").save(f"{d}/ScreenFreezing.svg")
    using_icon("UsingIcon").save(f"{d}/UsingIcon.svg")
    ring("SuperArmor", MONEY).save(f"{d}/SuperArmor.svg")
    speed_icon("Speed").save(f"{d}/Speed.svg")
    speed_down("SpeedDown").save(f"{d}/SpeedDown.svg")
    money_card("Money").save(f"{d}/Money.svg")
