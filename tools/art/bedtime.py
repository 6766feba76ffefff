"""Speech bubbles, the eyes of the figure asleep in bed, and the clock between two levels."""
import math

from icons import disc_d
from paper import Svg, circle, cutout, darker, line, path, poly_d, rng_for, rrect_d

PLAYER_CARD, OTHER_CARD, CARD_LINE = "#FFF8EC", "#F1F5F8", "#C9BFAE"
INK = "#3B3029"


def bubble(name, fill):
    """The card of a speech bubble, stretched over the text it holds; 400 x 200 px."""
    rng = rng_for(name)
    svg = Svg(400, 200)
    svg.add(cutout(rrect_d(6, 6, 394, 190, 34, rng, 1.2), fill, CARD_LINE, 3))
    return svg


def tail(name, fill, towards):
    """The bubble's tail, its tip down at the speaker's side ("Left": the bubble stands right of the speaker);
    60 x 60 px, drawn to overlap the card's lower edge so the seam hides under it."""
    svg = Svg(60, 60)
    pts = [(18, 0), (52, 0), (6, 56)] if towards == "Left" else [(42, 0), (8, 0), (54, 56)]
    svg.add(cutout(poly_d(pts), fill, CARD_LINE, 3))
    svg.add(path("M6 2 L54 2 L54 10 L6 10 Z", fill))
    return svg


def eyes(name, closed):
    """The lying figure's eyes over its head on the pillow, on the canvas of Images/Home/PaperLie (260 x 130):
    open, two dots; closed, two sleepy arcs and a little zzz."""
    svg = Svg(260, 130)
    if closed:
        svg.add(path("M62 54 q5 3 10 0", "none", INK, 2.5))
        svg.add(path("M78 53 q5 3 10 0", "none", INK, 2.5))
        for i, (x, y) in enumerate(((110, 26), (124, 14), (140, 4))):
            s = 5 + i * 2
            svg.add(path(f"M{x} {y} l{s} 0 l{-s} {s} l{s} 0", "none", "#8A8172", 2))
    else:
        svg.add(circle(67, 54, 2.6, INK))
        svg.add(circle(83, 53, 2.6, INK))
    return svg


def dial(name):
    """A whole day round: midnight at the top with the moon, noon at the bottom with the sun, a tick for
    every hour; 420 x 420 px."""
    rng = rng_for(name)
    svg = Svg(420, 420)
    c = 210
    svg.add(cutout(disc_d(c, c, 196, rng, 1.0), "#FBF8F1", CARD_LINE, 4))
    for h in range(24):
        a = math.radians(h * 15)
        r0 = 150 if h % 6 else 136
        p0 = (c + r0 * math.sin(a), c - r0 * math.cos(a))
        p1 = (c + 172 * math.sin(a), c - 172 * math.cos(a))
        svg.add(line([p0, p1], "#8A8172", 5 if h % 6 == 0 else 3))
    svg.add(path(f"M{c - 14} 104 a24 24 0 1 0 30 -22 a18 18 0 1 1 -30 22 Z", "#F2C46D", darker("#F2C46D", 0.3), 2))
    sun = 312
    svg.add(circle(c, sun, 20, "#F2C46D", stroke=darker("#F2C46D", 0.3), width=2))
    for k in range(8):
        a = math.radians(k * 45)
        svg.add(line([(c + 26 * math.cos(a), sun + 26 * math.sin(a)), (c + 34 * math.cos(a), sun + 34 * math.sin(a))],
                     "#E0A93B", 3))
    return svg


def sweep(name):
    """The part of the day gone, shaded over the dial by a radial fill; 420 x 420 px."""
    svg = Svg(420, 420)
    svg.add(circle(210, 210, 176, "#4F6D8A", opacity=0.35))
    return svg


def write_all(out):
    ui = f"{out}/UI"
    bubble("BubblePlayer", PLAYER_CARD).save(f"{ui}/Bubble_Player.svg")
    bubble("BubbleOther", OTHER_CARD).save(f"{ui}/Bubble_NPC.svg")
    for towards in ("Left", "Right"):
        tail("TailPlayer", PLAYER_CARD, towards).save(f"{ui}/Bubble_Player_Tail{towards}.svg")
        tail("TailOther", OTHER_CARD, towards).save(f"{ui}/Bubble_NPC_Tail{towards}.svg")
    dial("Dial").save(f"{ui}/Transition_Dial.svg")
    sweep("Sweep").save(f"{ui}/Transition_Sweep.svg")
    eyes("EyesOpen", False).save(f"{out}/Home/PaperLie_EyesOpen.svg")
    eyes("EyesClosed", True).save(f"{out}/Home/PaperLie_EyesClosed.svg")
