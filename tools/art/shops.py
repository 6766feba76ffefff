"""Shops and home: façades per level, interiors, and the spots in and beside them.

A building is 740 x 560 px (7.4 x 5.6 units) plus a 4 px margin, standing on its bottom edge; façade and interior
share the footprint, so the interior shows in place when the façade fades. Measures in units from the bottom
centre (x right, y up) are listed in Images/README.md; tools/levels/make_levels.py places the parts by them.
"""
import csv
import math
import os

import goods
import lettering
from paper import (Svg, circle, cut_rect_d, cutout, darker, ellipse, jitter, lighter, line, mix, path, poly_d,
                   rng_for, rrect_d, smooth_d, strip)
from streets import PALETTES, snow_strip, window

W, H = 740, 560
X0, X1, Y0, Y1 = 4, W + 4, 8, H + 8  # the building's edges inside its canvas


def ux(u):
    """Canvas x of a building-local unit x."""
    return X0 + W / 2 + u * 100


def uy(u):
    """Canvas y of a building-local unit height above the ground."""
    return Y1 - u * 100


TABLES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Tables"))

# Each shop kind of the shop table: its trim and wall colours. What its shelves, window and sign show comes
# from the tables (shop_goods), so the pictures stock what the shop sells.
KINDS = {
    "Bakery": dict(trim="#9A6238", wall="#E9D6B8"),
    "Grocer": dict(trim="#5F6E34", wall="#DCE0C4"),
    "AccessoryShop": dict(trim="#6E5A7E", wall="#E4DCE6"),
    "Stationer": dict(trim="#4F6D8A", wall="#D8DEE4"),
    "FlowerStall": dict(trim="#9E5265", wall="#EAD6D8"),
    "Pharmacy": dict(trim="#3E7F78", wall="#DCEAE6"),
    "TeaShop": dict(trim="#7E2F2A", wall="#E6D4C0"),
}


def shop_goods(tables=TABLES):
    """Shop name -> the names of its range, the goods the goods table gives it, in id order; a shop's windows and
    shelves show its whole range, even the goods no street of this game sells."""
    with open(os.path.join(tables, "ShopsData.csv"), encoding="utf-8") as f:
        out = {r["name"]: [] for r in csv.DictReader(f)}
        f.seek(0)
        shop_names = {int(r["id"]): r["name"] for r in csv.DictReader(f)}
    with open(os.path.join(tables, "GoodsData.csv"), encoding="utf-8") as f:
        for r in sorted(csv.DictReader(f), key=lambda r: int(r["id"])):
            out[shop_names[int(r["shopId"])]].append(r["name"])
    if set(out) != set(KINDS):
        raise ValueError(f"tools/art/shops.py: the shop table names {sorted(out)}, the pictures know {sorted(KINDS)}")
    return out


GOODS = shop_goods()

WINDOW = dict(x=-1.45, bottom=0.3, w=3.4, h=2.0)
DOOR = dict(x=2.0, w=1.2, h=2.32)
SIGN_TOP, SIGN_BOTTOM = 4.15, 3.55
COUNTER = dict(x=-1.3, w=2.6, h=1.0)


# ---- façades -------------------------------------------------------------------------------------

def cornice(svg, pal, fill, rng, top):
    svg.add(cutout(cut_rect_d(X0 - 6, top, X1 + 6, top + 26, rng, 1), darker(fill, 0.2)))
    svg.add(path(cut_rect_d(X0 - 2, top + 26, X1 + 2, top + 34, rng, 0.6), darker(fill, 0.32)))
    if pal["snow_on"]:
        svg.add(snow_strip([(X0 - 8, top + 2), (X1 + 8, top + 2)], rng, pal, 14))


def shopfront(svg, pal, trim, rng, emblem):
    """The ground floor: pilasters, the sign board with its emblem, recesses for the window and the door."""
    svg.add(cutout(cut_rect_d(X0, uy(SIGN_TOP + 0.12), X1, Y1 + 2, rng, 1), trim))
    svg.add(path(cut_rect_d(X0 + 2, uy(SIGN_TOP + 0.12), X1 - 2, uy(SIGN_TOP), rng, 0.6), darker(trim, 0.25)))
    board = (ux(-1.6), uy(SIGN_TOP - 0.05), ux(1.6), uy(SIGN_BOTTOM + 0.05))
    svg.add(cutout(rrect_d(*board, 8, rng, 1), "#F1E8D6", darker(trim, 0.2), 3))
    svg.add(path(rrect_d(board[0] + 10, board[1] + 8, board[2] - 10, board[3] - 8, 5, rng, 0.6), "none",
                 mix(trim, "#F1E8D6", 0.35), 2))
    svg.add(emblem(ux(0), uy(SIGN_BOTTOM + 0.1), 22, rng))
    for dx in (-1.25, 1.25):
        svg.add(circle(ux(dx), uy((SIGN_TOP + SIGN_BOTTOM) / 2), 5, darker(trim, 0.3)))
    # window recess and sill
    wx0, wx1 = ux(WINDOW["x"] - WINDOW["w"] / 2 - 0.08), ux(WINDOW["x"] + WINDOW["w"] / 2 + 0.08)
    svg.add(path(rrect_d(wx0, uy(WINDOW["bottom"] + WINDOW["h"] + 0.08), wx1, uy(WINDOW["bottom"] - 0.06), 4, rng, 0.6),
                 darker(trim, 0.45)))
    svg.add(cutout(rrect_d(wx0 - 8, uy(WINDOW["bottom"]), wx1 + 8, uy(WINDOW["bottom"] - 0.16), 3, rng, 0.6),
                   lighter(trim, 0.2)))
    svg.add(path(cut_rect_d(wx0, uy(WINDOW["bottom"] - 0.16), wx1, Y1, rng, 0.6), darker(trim, 0.15)))
    for k in range(3):
        px = wx0 + 20 + k * (wx1 - wx0 - 40) / 2
        svg.add(path(rrect_d(px - 30, uy(0.24), px + 30, uy(0.04), 3, rng, 0.5), "none", darker(trim, 0.35), 2))
    # door recess with a small pediment
    dx0, dx1 = ux(DOOR["x"] - DOOR["w"] / 2 - 0.06), ux(DOOR["x"] + DOOR["w"] / 2 + 0.06)
    svg.add(path(rrect_d(dx0, uy(DOOR["h"] + 0.06), dx1, Y1 + 1, 4, rng, 0.5), darker(trim, 0.5)))
    svg.add(cutout(poly_d(jitter([(dx0 - 16, uy(DOOR["h"] + 0.1)), ((dx0 + dx1) / 2, uy(DOOR["h"] + 0.42)),
                                  (dx1 + 16, uy(DOOR["h"] + 0.1))], rng, 1)), lighter(trim, 0.15)))
    if pal["snow_on"]:
        svg.add(snow_strip([(dx0 - 16, uy(DOOR["h"] + 0.12)), ((dx0 + dx1) / 2, uy(DOOR["h"] + 0.44)),
                            (dx1 + 16, uy(DOOR["h"] + 0.12))], rng, pal, 8))
        svg.add(snow_strip([(X0 - 4, uy(SIGN_TOP + 0.12)), (X1 + 4, uy(SIGN_TOP + 0.12))], rng, pal, 10))


def emblem_for(kind):
    if kind == "Pharmacy":
        def cross(cx, by, s, rng):
            c, k = by - s * 1.1, s * 0.32
            return cutout(poly_d([(cx - k, c - 3 * k), (cx + k, c - 3 * k), (cx + k, c - k), (cx + 3 * k, c - k),
                                  (cx + 3 * k, c + k), (cx + k, c + k), (cx + k, c + 3 * k), (cx - k, c + 3 * k),
                                  (cx - k, c + k), (cx - 3 * k, c + k), (cx - 3 * k, c - k), (cx - k, c - k)]),
                          "#3E8F86", width=2)
        return cross
    first, second = GOODS[kind][:2]

    def pair(cx, by, s, rng):
        return goods.draw(first, cx - s * 1.3, by, s, rng) + goods.draw(second, cx + s * 1.3, by, s, rng)
    return pair


def upper_floor(svg, pal, fill, rng, top):
    """One storey of windows above the shop."""
    for k in range(3):
        cx = ux(-2.4 + 2.4 * k)
        svg.add(window(cx - 30, top, 60, 76, pal, rng, rng.random() < pal["lit_share"]))


def shop_facade(pal, kind, idx, name):
    rng = rng_for(name)
    svg = Svg(W + 8, H + 8)
    fill = pal["houses"][idx % len(pal["houses"])]
    trim = KINDS[kind]["trim"] if pal["name"] != "night" else darker(KINDS[kind]["trim"], 0.25)
    svg.add(cutout(cut_rect_d(X0, Y0 + 30, X1, Y1 + 2, rng), fill))
    svg.add(path(cut_rect_d(X1 - 90, Y0 + 34, X1 - 1, uy(SIGN_TOP + 0.12), rng, 0.8), darker(fill, 0.1)))
    for k in range(1, 5):
        y = Y0 + 40 + k * 28
        svg.add(line([(X0 + 4, y), (X1 - 4, y + rng.uniform(-1, 1))], darker(fill, 0.08), 1.5, opacity=0.6))
    cornice(svg, pal, fill, rng, Y0 + 10)
    upper_floor(svg, pal, fill, rng, Y0 + 62)
    shopfront(svg, pal, trim, rng, emblem_for(kind))
    return svg


def shop_window(pal, kind, name):
    """The lit window, with the shop's goods set out on two steps."""
    rng = rng_for(name)
    w, h = 340, 200
    svg = Svg(w + 20, h + 20)
    lamp = pal["lamp"]
    svg.add(path(rrect_d(0, 0, w + 20, h + 20, 22, rng, 2), pal["glow"], opacity=0.3))
    svg.add(cutout(rrect_d(10, 10, w + 10, h + 10, 4, rng, 0.8), darker(KINDS[kind]["trim"], 0.1)))
    svg.add(path(rrect_d(20, 20, w, h, 3, rng, 0.6), lamp, darker(lamp, 0.3), 1.5))
    svg.add(path(rrect_d(20, 20, w, 70, 3, rng, 0.6), lighter(lamp, 0.35)))
    svg.add(path(rrect_d(28, 150, w - 8, 162, 2, rng, 0.5), darker(lamp, 0.25)))
    svg.add(path(rrect_d(60, 102, w - 40, 112, 2, rng, 0.5), darker(lamp, 0.25)))
    items = GOODS[kind]
    if kind == "AccessoryShop":
        hat_stand(svg, 90, 150, 0.62, items[0], rng)
        scarf_rail(svg, 150, w - 10, 40, 150, items[-1], 3, rng)
    else:
        for i, x in enumerate(range(80, w - 40, 62)):
            svg.add(goods.draw(items[i % len(items)], x, 102, 17, rng))
        for i, x in enumerate(range(48, w, 56)):
            svg.add(goods.draw(items[(i + 1) % len(items)], x, 150, 20, rng))
    svg.add(line([(w * 0.5 + 10, 22), (w * 0.5 + 10, h - 2)], darker(KINDS[kind]["trim"], 0.1), 6))
    svg.add(line([(60, h - 10), (110, 30)], "#FFFFFF", 5, opacity=0.25))
    svg.add(line([(230, h - 10), (262, 80)], "#FFFFFF", 3, opacity=0.2))
    if pal["name"] == "night":
        svg.add(path(rrect_d(20, 20, w, h, 3, rng, 0.6), "#F2C46D", opacity=0.12))
    return svg


def shop_door(pal, kind, name):
    """A shop door: wooden leaf with a tall pane, a brass handle and a bell above."""
    rng = rng_for(name)
    svg = Svg(120, 240)
    wood = mix(pal["wood"], KINDS[kind]["trim"], 0.45) if kind else pal["wood"]
    svg.add(cutout(rrect_d(4, 8, 116, 238, 4, rng, 0.6), darker(wood, 0.15)))
    svg.add(cutout(rrect_d(12, 14, 108, 238, 3, rng, 0.5), wood))
    svg.add(path(rrect_d(24, 28, 96, 150, 4, rng, 0.5), pal["lit"], darker(wood, 0.35), 2))
    svg.add(path(rrect_d(24, 28, 96, 60, 4, rng, 0.5), lighter(pal["lit"], 0.35)))
    svg.add(line([(40, 140), (66, 40)], "#FFFFFF", 4, opacity=0.3))
    svg.add(path(rrect_d(26, 166, 94, 226, 4, rng, 0.5), "none", darker(wood, 0.3), 2))
    svg.add(strip([(92, 150), (92, 176)], "#C9A13B", "#8E7327", 5, with_shadow=False))
    svg.add(path("M56 10 Q60 0 64 10 L66 16 L54 16 Z", "#C9A13B", "#8E7327", 1.5))
    return svg


# ---- interiors -----------------------------------------------------------------------------------

def room_shell(svg, wall, rng, floor="#8A6A4C"):
    """Back wall, wainscot, floor and the cut-away edges of the building round the room."""
    edge = "#5A524A"
    svg.add(path(cut_rect_d(X0, Y0, X1, Y1 + 2, rng, 0.8), wall))
    for k in range(1, 11):
        x = X0 + k * W / 11
        svg.add(line([(x, uy(1.1)), (x + rng.uniform(-1, 1), uy(4.9))], darker(wall, 0.06), 6, opacity=0.6))
    svg.add(path(cut_rect_d(X0, uy(1.1), X1, uy(0.3), rng, 0.6), darker(wall, 0.18)))
    svg.add(path(cut_rect_d(X0, uy(1.16), X1, uy(1.06), rng, 0.5), darker(wall, 0.32)))
    for k in range(12):
        x = X0 + 20 + k * (W - 40) / 12
        svg.add(path(rrect_d(x, uy(0.98), x + 44, uy(0.42), 3, rng, 0.4), "none", darker(wall, 0.3), 1.5))
    svg.add(path(cut_rect_d(X0, uy(0.3), X1, Y1 + 2, rng, 0.6), floor))
    for k in range(1, 4):
        y = uy(0.3) + k * 7
        svg.add(line([(X0, y), (X1, y)], darker(floor, 0.2), 1.5))
    svg.add(path(cut_rect_d(X0, Y0, X1, uy(5.0), rng, 0.8), "#6A5E52"))
    for k in range(7):
        bx = X0 + 30 + k * (W - 60) / 6
        svg.add(cutout(rrect_d(bx - 14, uy(5.0) - 4, bx + 14, uy(4.82), 2, rng, 0.4), "#7A5A40"))
    svg.add(path(cut_rect_d(X0, Y0, X0 + 14, Y1 + 2, rng, 0.5), edge))
    svg.add(path(cut_rect_d(X1 - 14, Y0, X1, Y1 + 2, rng, 0.5), edge))


def shelf_unit(svg, x0, x1, top, bottom, wood, items, rng, per_row=5, size=20):
    svg.add(cutout(rrect_d(x0, top, x1, bottom, 4, rng, 0.8), darker(wood, 0.25)))
    svg.add(path(rrect_d(x0 + 10, top + 10, x1 - 10, bottom - 4, 3, rng, 0.6), darker(wood, 0.45)))
    rows = 3
    for r in range(rows):
        y = top + 10 + (bottom - top - 14) * (r + 1) / rows
        step = (x1 - x0 - 24) / per_row
        for c in range(per_row):
            name = items[(r + c) % len(items)]
            svg.add(goods.draw(name, x0 + 12 + step * (c + 0.5), y - 6, size, rng))
        svg.add(cutout(rrect_d(x0 + 6, y - 6, x1 - 6, y + 4, 2, rng, 0.5), wood))


def hat_stand(svg, cx, bottom, scale, hat, rng):
    """A turned wooden hat stand: a round foot, a pole and three pegs, each with a hat on it."""
    wood, k = "#7A5A40", 100 * scale
    svg.add(cutout(smooth_d(jitter([(cx - 0.42 * k, bottom), (cx - 0.3 * k, bottom - 0.12 * k), (cx + 0.3 * k, bottom - 0.12 * k),
                                    (cx + 0.42 * k, bottom)], rng, 0.6)), wood))
    svg.add(strip([(cx, bottom - 0.1 * k), (cx, bottom - 1.9 * k)], wood, darker(wood, 0.3), max(4, 0.08 * k)))
    for side, y in ((-1, 1.55), (1, 1.25), (-1, 0.95)):
        svg.add(strip([(cx, bottom - y * k), (cx + side * 0.32 * k, bottom - (y + 0.14) * k)], wood, darker(wood, 0.3),
                      max(3, 0.05 * k)))
        svg.add(goods.draw(hat, cx + side * 0.38 * k, bottom - (y + 0.08) * k, 0.3 * k, rng))
    svg.add(circle(cx, bottom - 1.92 * k, 0.06 * k, darker(wood, 0.15)))
    svg.add(goods.draw(hat, cx, bottom - 1.9 * k, 0.34 * k, rng))


def scarf_rail(svg, x0, x1, top, bottom, scarf, count, rng):
    """A brass rail on two brackets with scarves hung over it."""
    brass = "#C9A13B"
    for x in (x0 + 10, x1 - 10):
        svg.add(strip([(x, top - 14), (x, top + 6)], darker(brass, 0.2), darker(brass, 0.45), 5))
    size = min((x1 - x0 - 20) / count * 0.8, (bottom - top) / 1.6)
    step = (x1 - x0 - 20) / count
    for i in range(count):
        cx = x0 + 10 + step * (i + 0.5)
        svg.add(goods.draw(scarf, cx + size * 0.12, top + size * 1.42, size, rng))
    svg.add(strip([(x0, top), (x1, top)], brass, darker(brass, 0.4), 6))


def pendant_lamp(svg, cx, bottom, pal_lamp, rng):
    svg.add(line([(cx, uy(5.0)), (cx, bottom - 30)], "#3B3029", 2.5))
    for r, op in ((200, 0.12), (130, 0.18), (70, 0.28)):
        svg.add(ellipse(cx, bottom, r, r * 0.8, "#FFE6A8", opacity=op))
    svg.add(cutout(poly_d(jitter([(cx - 44, bottom), (cx - 16, bottom - 32), (cx + 16, bottom - 32), (cx + 44, bottom)],
                                 rng, 0.8)), "#4F6D4A"))
    svg.add(ellipse(cx, bottom + 2, 22, 8, pal_lamp))


def counter(svg, trim, wood, rng):
    x0, x1 = ux(COUNTER["x"] - COUNTER["w"] / 2), ux(COUNTER["x"] + COUNTER["w"] / 2)
    top = uy(COUNTER["h"])
    svg.add(cutout(rrect_d(x0, top + 14, x1, uy(0.22), 4, rng, 0.8), trim))
    for k in range(4):
        px = x0 + 16 + k * (x1 - x0 - 32) / 4
        svg.add(path(rrect_d(px + 6, top + 30, px + (x1 - x0 - 32) / 4 - 6, uy(0.36), 3, rng, 0.5), "none",
                     darker(trim, 0.3), 2))
    svg.add(cutout(rrect_d(x0 - 12, top, x1 + 12, top + 16, 3, rng, 0.6), wood))


def interior(kind, name):
    rng = rng_for(name)
    k = KINDS[kind]
    svg = Svg(W + 8, H + 8)
    wood = "#8A5A44"
    room_shell(svg, k["wall"], rng)
    items = GOODS[kind]
    if kind == "AccessoryShop":
        # hats on their stands by the wall, scarves on a rail behind the counter
        for x, scale in ((-3.0, 1.25), (0.2, 1.1)):
            hat_stand(svg, ux(x), uy(0.3), scale, items[0], rng)
        scarf_rail(svg, ux(-2.3), ux(-0.35), uy(3.5), uy(1.2), items[-1], 3, rng)
    else:
        # tall shelves along the back wall, a shorter run behind the counter
        shelf_unit(svg, ux(-3.45), ux(-2.35), uy(3.9), uy(0.3), wood, items, rng, per_row=2, size=18)
        shelf_unit(svg, ux(-2.2), ux(-0.4), uy(3.3), uy(1.2), wood, items[::-1], rng, per_row=4, size=17)
        shelf_unit(svg, ux(-0.25), ux(0.55), uy(3.9), uy(0.3), wood, items, rng, per_row=2, size=16)
    # a small back window with the rain outside, and a framed picture
    wx, wy = ux(1.55), uy(3.9)
    svg.add(cutout(rrect_d(wx - 50, wy, wx + 50, wy + 120, 3, rng, 0.6), "#E8E2D4"))
    svg.add(path(rrect_d(wx - 42, wy + 8, wx + 42, wy + 112, 2, rng, 0.5), "#6E8196"))
    for j in range(6):
        x = wx - 36 + j * 14
        svg.add(line([(x + 6, wy + 14 + (j % 3) * 8), (x, wy + 52 + (j % 3) * 8)], "#C9D6E2", 2, opacity=0.6))
    svg.add(line([(wx, wy + 8), (wx, wy + 112)], "#E8E2D4", 4))
    svg.add(cutout(rrect_d(ux(2.75) - 34, uy(3.6), ux(2.75) + 34, uy(3.0), 2, rng, 0.5), "#C9A13B"))
    svg.add(path(rrect_d(ux(2.75) - 26, uy(3.6) + 8, ux(2.75) + 26, uy(3.0) - 8, 2, rng, 0.4), mix(k["trim"], "#FFFFFF", 0.4)))
    svg.add(goods.draw(items[0], ux(2.75), uy(3.0) - 12, 14, rng))
    counter(svg, k["trim"], wood, rng)
    # goods waiting on the counter, a till and a paper bag
    cx = ux(COUNTER["x"])
    svg.add(cutout(rrect_d(cx - 100, uy(COUNTER["h"]) - 40, cx - 50, uy(COUNTER["h"]), 4, rng, 0.5), "#5E5E66"))
    svg.add(path(rrect_d(cx - 94, uy(COUNTER["h"]) - 34, cx - 56, uy(COUNTER["h"]) - 22, 2, rng, 0.3), "#C9D6E2"))
    svg.add(cutout(poly_d(jitter([(cx + 60, uy(COUNTER["h"])), (cx + 64, uy(COUNTER["h"]) - 46),
                                  (cx + 106, uy(COUNTER["h"]) - 46), (cx + 110, uy(COUNTER["h"]))], rng, 0.8)), "#C9AE86"))
    pendant_lamp(svg, ux(COUNTER["x"]), uy(3.85), "#F6D28B", rng)
    pendant_lamp(svg, ux(1.0), uy(4.1), "#F6D28B", rng)
    return svg


def floor_strip(name, wood="#7A5A40"):
    """Floorboards laid over the pavement in front of an interior (800 x 80 like the pavement tile)."""
    rng = rng_for(name)
    svg = Svg(W + 8, 80)
    svg.add(path(f"M0 0 L{W + 8} 0 L{W + 8} 80 L0 80 Z", wood))
    for y in (20, 40, 60):
        svg.add(line([(0, y), (W + 8, y)], darker(wood, 0.25), 2))
    for r in range(4):
        for k in range(6):
            x = (k + 0.5 * (r % 2)) * (W + 8) / 6 + rng.uniform(-8, 8)
            svg.add(line([(x, r * 20 + 1), (x, r * 20 + 19)], darker(wood, 0.3), 1.5))
    svg.add(path(f"M0 0 L{W + 8} 0 L{W + 8} 6 L0 6 Z", lighter(wood, 0.2)))
    return svg


# ---- home ----------------------------------------------------------------------------------------

def home_facade(pal, name):
    """The figure's own house: a narrow gabled front, its door, flower boxes and a round window."""
    rng = rng_for(name)
    svg = Svg(W + 8, H + 8)
    fill = "#B9A58C" if pal["name"] != "night" else darker("#B9A58C", 0.3)
    if pal["snow_on"]:
        fill = "#C4B29A"
    svg.add(cutout(cut_rect_d(X0 + 20, Y0 + 150, X1 - 20, Y1 + 2, rng), fill))
    peak = (ux(0), Y0 + 4)
    roof = poly_d(jitter([(X0 - 6, Y0 + 168), peak, (X1 + 6, Y0 + 168), (X1 - 4, Y0 + 180), (X0 + 4, Y0 + 180)],
                         rng, 1.5))
    svg.add(cutout(roof, "#7A4A3A" if pal["name"] != "night" else darker("#7A4A3A", 0.3)))
    for k in range(1, 5):
        t = k / 5
        svg.add(line([(peak[0] - (peak[0] - X0) * t, peak[1] + 168 * t), (peak[0] + (X1 - peak[0]) * t, peak[1] + 168 * t)],
                     darker("#7A4A3A", 0.3), 2))
    if pal["snow_on"]:
        svg.add(snow_strip([(X0 - 4, Y0 + 166), peak, (X1 + 4, Y0 + 166)], rng, pal, 16))
    svg.add(cutout(smooth_d(jitter([(ux(0) + 40 * c, Y0 + 110 + 40 * s) for c, s in
                                    [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                     (0.7, -0.7)]], rng, 0.8)), "#E8E2D4"))
    svg.add(circle(ux(0), Y0 + 110, 30, pal["lit"]))
    svg.add(line([(ux(0) - 30, Y0 + 110), (ux(0) + 30, Y0 + 110)], "#E8E2D4", 4))
    for cx in (-2.1, 2.1):
        svg.add(window(ux(cx) - 50, uy(4.1), 100, 110, pal, rng, True))
    svg.add(window(ux(-1.6) - 80, uy(2.3), 160, 130, pal, rng, True))
    for cx, w in ((-2.1, 120), (2.1, 120), (-1.6, 190)):
        base = uy(2.3) + 140 if cx == -1.6 else uy(4.1) + 124
        svg.add(cutout(rrect_d(ux(cx) - w / 2, base, ux(cx) + w / 2, base + 22, 3, rng, 0.6), "#8A5A44"))
        for j in range(5):
            fx = ux(cx) - w / 2 + 14 + j * (w - 28) / 4
            svg.add(circle(fx, base - 4, 8, ("#D2526A", "#E8B83A", "#F4EFE4")[j % 3]))
            svg.add(circle(fx + 6, base + 2, 5, "#6B7A3A"))
    svg.add(path(cut_rect_d(X0 + 20, uy(0.25), X1 - 20, Y1 + 2, rng, 0.6), darker(fill, 0.25)))
    dx0, dx1 = ux(DOOR["x"] - DOOR["w"] / 2 - 0.1), ux(DOOR["x"] + DOOR["w"] / 2 + 0.1)
    svg.add(path(rrect_d(dx0, uy(DOOR["h"] + 0.1), dx1, Y1 + 1, 6, rng, 0.5), darker(fill, 0.45)))
    svg.add(cutout(rrect_d(dx0 - 20, uy(DOOR["h"] + 0.3), dx1 + 20, uy(DOOR["h"] + 0.12), 3, rng, 0.6), "#7A4A3A"))
    svg.add(cutout(rrect_d(ux(DOOR["x"] + 0.9) - 14, uy(1.6), ux(DOOR["x"] + 0.9) + 14, uy(1.2), 3, rng, 0.4), "#C9A13B"))
    return svg


def home_inside(name):
    """The home: warm wallpaper, a bed on the left, a shelf for the day's shopping, a little table and a rug."""
    rng = rng_for(name)
    svg = Svg(W + 8, H + 8)
    wall = "#E6D2B4"
    room_shell(svg, wall, rng, floor="#9A6E4C")
    for k in range(14):
        for j in range(7):
            x = X0 + 26 + k * 52 + (26 if j % 2 else 0)
            y = uy(4.6) + j * 50
            svg.add(path(f"M{x:.1f} {y - 6:.1f} L{x + 5:.1f} {y:.1f} L{x:.1f} {y + 6:.1f} L{x - 5:.1f} {y:.1f} Z",
                         darker(wall, 0.1), opacity=0.7))
    # the window over the bed, rain outside
    wx, wy = ux(-2.4), uy(3.9)
    svg.add(cutout(rrect_d(wx - 70, wy, wx + 70, wy + 130, 4, rng, 0.6), "#E8E2D4"))
    svg.add(path(rrect_d(wx - 60, wy + 10, wx + 60, wy + 120, 3, rng, 0.5), "#4E5E72"))
    for j in range(8):
        x = wx - 52 + j * 14
        svg.add(line([(x + 6, wy + 16 + (j % 3) * 10), (x, wy + 60 + (j % 3) * 10)], "#C9D6E2", 2, opacity=0.6))
    svg.add(line([(wx, wy + 10), (wx, wy + 120)], "#E8E2D4", 4))
    for side in (-1, 1):
        svg.add(cutout(poly_d(jitter([(wx + side * 60, wy - 6), (wx + side * 90, wy - 6), (wx + side * 96, wy + 150),
                                      (wx + side * 58, wy + 146)], rng, 1)), "#9E5265"))
    # a clock and a framed picture of the sea
    svg.add(cutout(smooth_d(jitter([(ux(0.3) + 26 * c, uy(3.7) + 26 * s) for c, s in
                                    [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                     (0.7, -0.7)]], rng, 0.5)), "#F4EFE4", "#8A5A44", 3))
    svg.add(line([(ux(0.3), uy(3.7)), (ux(0.3), uy(3.7) - 18)], "#3B3029", 3))
    svg.add(line([(ux(0.3), uy(3.7)), (ux(0.3) + 12, uy(3.7) + 4)], "#3B3029", 3))
    svg.add(cutout(rrect_d(ux(2.6) - 50, uy(3.9), ux(2.6) + 50, uy(3.15), 2, rng, 0.5), "#8A5A44"))
    svg.add(path(rrect_d(ux(2.6) - 42, uy(3.9) + 8, ux(2.6) + 42, uy(3.15) - 8, 2, rng, 0.4), "#9FC6D6"))
    svg.add(path(f"M{ux(2.6) - 42:.1f} {uy(3.5):.1f} Q{ux(2.6):.1f} {uy(3.6):.1f} {ux(2.6) + 42:.1f} {uy(3.5):.1f} "
                 f"L{ux(2.6) + 42:.1f} {uy(3.15) - 8:.1f} L{ux(2.6) - 42:.1f} {uy(3.15) - 8:.1f} Z", "#3E8FB0"))
    svg.add(ellipse(ux(-0.4), uy(0.2), 170, 14, "#B0566A", opacity=0.85))
    svg.add(ellipse(ux(-0.4), uy(0.2), 140, 8, "#D98A8A", opacity=0.7))
    pendant_lamp(svg, ux(-0.4), uy(4.0), "#F6D28B", rng)
    return svg


def bed(name):
    """Bed seen from the side, headboard on the left; 260 x 130 px."""
    rng = rng_for(name)
    svg = Svg(260, 130)
    wood = "#8A5A44"
    svg.add(cutout(rrect_d(6, 10, 30, 126, 5, rng, 0.6), wood))
    svg.add(cutout(rrect_d(232, 54, 252, 126, 4, rng, 0.6), wood))
    svg.add(cutout(rrect_d(14, 84, 248, 108, 4, rng, 0.6), darker(wood, 0.1)))
    svg.add(cutout(rrect_d(22, 64, 240, 90, 10, rng, 0.8), "#F4EFE4", "#C9BFAE"))
    svg.add(cutout(smooth_d(jitter([(30, 62), (52, 44), (86, 46), (90, 64)], rng, 1)), "#FBF8F1", "#C9BFAE"))
    svg.add(cutout(smooth_d(jitter([(96, 56), (170, 50), (238, 58), (242, 86), (96, 88)], rng, 1)), "#4F6D8A"))
    for x in (130, 170, 210):
        svg.add(line([(x, 54), (x + 4, 86)], darker("#4F6D8A", 0.25), 2))
    return svg


def paper_lie(name):
    """The figure under the blanket, its head on the pillow; drawn over the bed (same canvas). Its eyes are a
    picture of their own (bedtime.py), so they can close."""
    rng = rng_for(name)
    svg = Svg(260, 130)
    svg.add(cutout(smooth_d(jitter([(40, 60), (58, 38), (88, 40), (96, 62), (70, 72)], rng, 0.8)), "#F4EFE4", "#8A8172"))
    svg.add(cutout(smooth_d(jitter([(86, 56), (150, 42), (236, 56), (242, 88), (86, 90)], rng, 1)), "#4F6D8A"))
    for x in (124, 164, 204):
        svg.add(line([(x, 50), (x + 4, 86)], darker("#4F6D8A", 0.25), 2))
    return svg


def goods_shelf(name):
    """A wall shelf with three boards for the goods brought home; 200 x 220 px."""
    rng = rng_for(name)
    svg = Svg(200, 220)
    wood = "#8A5A44"
    for x in (14, 186):
        svg.add(strip([(x, 8), (x, 214)], wood, darker(wood, 0.3), 8))
    for y in (70, 140, 206):
        svg.add(cutout(rrect_d(4, y, 196, y + 12, 2, rng, 0.5), wood))
    return svg


def side_table(name):
    """A small round table that the flowers stand on; 140 x 110 px."""
    rng = rng_for(name)
    svg = Svg(140, 110)
    wood = "#8A5A44"
    svg.add(strip([(40, 30), (30, 106)], wood, darker(wood, 0.3), 6))
    svg.add(strip([(100, 30), (110, 106)], wood, darker(wood, 0.3), 6))
    svg.add(cutout(smooth_d(jitter([(8, 26), (70, 16), (132, 26), (70, 36)], rng, 0.8)), lighter(wood, 0.1)))
    svg.add(cutout(rrect_d(54, 0, 86, 24, 6, rng, 0.5), "#C9D6E2", "#7FA7C4"))
    return svg


def umbrella_stand(name):
    """A tall tin pot by the door; 70 x 100 px."""
    rng = rng_for(name)
    svg = Svg(70, 100)
    tin = "#5E6E7A"
    svg.add(cutout(poly_d(jitter([(8, 20), (62, 20), (56, 96), (14, 96)], rng, 0.8)), tin))
    for y in (34, 80):
        svg.add(line([(10, y), (60, y)], darker(tin, 0.3), 3))
    svg.add(cutout(rrect_d(4, 14, 66, 24, 3, rng, 0.4), lighter(tin, 0.15)))
    return svg


def umbrella_house(name):
    """The red umbrella furled in the stand; 70 x 200 px, the stand's rim at y 150."""
    rng = rng_for(name)
    svg = Svg(70, 200)
    red = "#D2403A"
    svg.add(path("M30 40 Q30 8 46 8 Q58 8 58 22", "none", "#3B3029", 5))
    svg.add(cutout(smooth_d(jitter([(30, 36), (46, 60), (48, 150), (36, 196), (22, 150), (20, 62)], rng, 1)), red,
                   "#8E2320"))
    for y in (80, 112):
        svg.add(line([(24, y), (44, y + 4)], "#8E2320", 2))
    svg.add(cutout(rrect_d(28, 96, 40, 104, 2, rng, 0.3), "#3B3029", with_shadow=False))
    return svg


# ---- spots in the street and in the shops --------------------------------------------------------

def bench(pal, name):
    """A slatted park bench, 220 x 100 px; the seat top is 48 px above the ground."""
    rng = rng_for(name)
    svg = Svg(220, 100)
    wood = pal["wood"]
    iron = "#3B3029" if pal["name"] != "night" else "#2A231E"
    for x in (30, 190):
        svg.add(strip([(x, 96), (x - 6, 50), (x - 2, 10)], iron, darker(iron, 0.3), 6))
    for y in (14, 28):
        svg.add(cutout(rrect_d(14, y, 206, y + 10, 3, rng, 0.5), wood))
    svg.add(cutout(poly_d(jitter([(8, 52), (212, 52), (208, 62), (12, 62)], rng, 0.6)), lighter(wood, 0.1)))
    svg.add(cutout(rrect_d(10, 46, 210, 54, 3, rng, 0.4), wood))
    for x in (40, 180):
        svg.add(strip([(x, 60), (x + 4, 96)], iron, darker(iron, 0.3), 5))
    if pal["snow_on"]:
        svg.add(snow_strip([(12, 46), (208, 46)], rng, pal, 7))
        svg.add(snow_strip([(14, 13), (206, 13)], rng, pal, 6))
    return svg


def drying_box_back(pal, name):
    """The booth's body and inside: a warm fan behind a grille, a hook for the umbrella; 170 x 270 px."""
    rng = rng_for(name)
    svg = Svg(170, 270)
    shell = "#4F6D8A" if pal["name"] != "night" else darker("#4F6D8A", 0.25)
    svg.add(cutout(rrect_d(6, 14, 164, 266, 12, rng, 1), shell))
    svg.add(path(rrect_d(18, 40, 152, 258, 6, rng, 0.6), "#F2D6A2"))
    for r, op in ((54, 0.35), (36, 0.55)):
        svg.add(circle(85, 96, r, "#FFE6A8", opacity=op))
    svg.add(cutout(smooth_d(jitter([(85 + 32 * c, 96 + 32 * s) for c, s in
                                    [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                     (0.7, -0.7)]], rng, 0.5)), "#C9BFAE", "#8A8172"))
    for k in range(4):
        a = k * 90 + 20
        x, y = 85 + 24 * math.cos(math.radians(a)), 96 + 24 * math.sin(math.radians(a))
        svg.add(path(f"M85 96 Q{(85 + x) / 2 + 8:.1f} {(96 + y) / 2 - 8:.1f} {x:.1f} {y:.1f}", "none", "#D2403A", 6))
    for y in (150, 166, 182):
        svg.add(path(f"M40 {y} q12 -8 24 0 q12 8 24 0 q12 -8 24 0 q12 8 24 0", "none", "#E89A5C", 3, opacity=0.7))
    svg.add(cutout(rrect_d(20, 244, 150, 260, 3, rng, 0.5), darker(shell, 0.2)))
    svg.add(cutout(rrect_d(40, 2, 130, 26, 6, rng, 0.6), "#FBF8F1", "#C9BFAE"))
    svg.add(path("M70 8 Q76 16 70 22 Q64 16 70 8 Z", "#4C86C6"))
    for x in (84, 96, 108):
        svg.add(path(f"M{x} 22 q4 -4 0 -8 q-4 -4 0 -8", "none", "#D2403A", 2))
    if pal["snow_on"]:
        svg.add(snow_strip([(8, 16), (162, 16)], rng, pal, 10))
    return svg


def drying_box_front(pal, name):
    """The booth's glass door: a frame and pale glass, drawn in front of the figure inside."""
    rng = rng_for(name)
    svg = Svg(170, 270)
    frame_c = "#3E566E" if pal["name"] != "night" else darker("#3E566E", 0.25)
    svg.add(path(rrect_d(18, 40, 152, 258, 6, rng, 0.6), "#C9D6E2", opacity=0.22))
    svg.add(path(rrect_d(18, 40, 152, 258, 6, rng, 0.6), "none", frame_c, 8))
    svg.add(line([(40, 230), (70, 70)], "#FFFFFF", 5, opacity=0.3))
    svg.add(line([(110, 240), (130, 150)], "#FFFFFF", 3, opacity=0.25))
    svg.add(strip([(140, 130), (140, 170)], "#C9A13B", "#8E7327", 4, with_shadow=False))
    return svg


def wind_chime(pal, name):
    """A bracket from a wall with a small chime of five tubes and a paper tail; 120 x 260 px."""
    rng = rng_for(name)
    svg = Svg(120, 260)
    iron = "#3B3029"
    svg.add(cutout(rrect_d(4, 40, 18, 256, 3, rng, 0.5), pal["wood"]))
    svg.add(strip([(12, 60), (96, 60)], iron, darker(iron, 0.3), 4))
    svg.add(strip([(12, 90), (60, 60)], iron, darker(iron, 0.3), 3))
    svg.add(line([(90, 62), (90, 92)], "#8A8172", 1.5))
    svg.add(cutout(smooth_d(jitter([(68, 100), (90, 86), (112, 100), (90, 104)], rng, 0.5)), "#5E8FA8", "#3E6A80"))
    for k, (x, ln) in enumerate(((74, 44), (82, 58), (90, 66), (98, 54), (106, 40))):
        svg.add(line([(x, 100), (x, 104)], "#8A8172", 1))
        svg.add(strip([(x, 104), (x, 104 + ln)], "#C9D6E2", "#7FA7C4", 4, with_shadow=k == 2))
    svg.add(line([(90, 104), (90, 186)], "#8A8172", 1.2))
    svg.add(cutout(poly_d(jitter([(82, 186), (98, 186), (100, 236), (80, 236)], rng, 0.6)), "#F4EFE4", "#C9BFAE"))
    svg.add(path("M86 200 q4 6 8 0", "none", "#D2403A", 2))
    if pal["snow_on"]:
        svg.add(snow_strip([(10, 58), (98, 58)], rng, pal, 5))
    return svg


def garbage_can(pal, name):
    """A ribbed bin with a lid; 90 x 110 px."""
    rng = rng_for(name)
    svg = Svg(90, 110)
    can = "#6B7A3A" if pal["name"] != "night" else darker("#6B7A3A", 0.3)
    svg.add(cutout(poly_d(jitter([(12, 26), (78, 26), (72, 106), (18, 106)], rng, 0.8)), can))
    for x in (28, 45, 62):
        svg.add(line([(x, 32), (x - (x - 45) * 0.1, 100)], darker(can, 0.25), 3))
    svg.add(cutout(rrect_d(6, 14, 84, 28, 5, rng, 0.5), lighter(can, 0.1)))
    svg.add(cutout(rrect_d(36, 4, 54, 16, 4, rng, 0.4), darker(can, 0.2)))
    if pal["snow_on"]:
        svg.add(snow_strip([(6, 14), (84, 14)], rng, pal, 7))
    return svg


def crumpled_paper(name):
    """A crumpled paper ball sticking out of the bin (the bin's item); 40 x 34 px."""
    rng = rng_for(name)
    svg = Svg(40, 34)
    svg.add(cutout(smooth_d(jitter([(6, 26), (8, 10), (20, 4), (34, 10), (34, 26), (20, 30)], rng, 2)), "#F4EFE4",
                   "#8A8172"))
    svg.add(line([(12, 14), (20, 20), (28, 12)], "#C9BFAE", 1.5))
    return svg


def poster_wall(pal, name):
    """A low brick wall with a rain-spotted poster of a sunny beach; 320 x 190 px."""
    rng = rng_for(name)
    svg = Svg(320, 190)
    brick = "#9A6B58" if pal["name"] != "night" else darker("#9A6B58", 0.3)
    svg.add(cutout(cut_rect_d(4, 20, 316, 186, rng, 1), brick))
    for r in range(8):
        y = 20 + r * 21
        svg.add(line([(6, y), (314, y)], darker(brick, 0.22), 2))
        for k in range(9):
            x = 6 + k * 38 + (19 if r % 2 else 0)
            svg.add(line([(x, y), (x, y + 21)], darker(brick, 0.22), 2))
    svg.add(cutout(cut_rect_d(0, 10, 320, 26, rng, 0.8), darker(brick, 0.15)))
    px0, py0, px1, py1 = 90, 36, 230, 168
    svg.add(cutout(poly_d(jitter([(px0, py0), (px1, py0 + 3), (px1 - 2, py1), (px0 + 3, py1 - 2)], rng, 1)), "#FBF8F1",
                   "#C9BFAE"))
    svg.add(path(poly_d([(px0 + 10, py0 + 10), (px1 - 10, py0 + 12), (px1 - 11, py0 + 80), (px0 + 11, py0 + 80)]),
                 "#8CCBEA"))
    svg.add(circle(px1 - 40, py0 + 34, 14, "#F2C46D"))
    svg.add(path(f"M{px0 + 11} {py0 + 70} Q{px0 + 70} {py0 + 56} {px1 - 11} {py0 + 66} L{px1 - 11} {py0 + 80} "
                 f"L{px0 + 11} {py0 + 80} Z", "#3E8FB0"))
    svg.add(path(poly_d([(px0 + 10, py0 + 80), (px1 - 11, py0 + 80), (px1 - 12, py1 - 40), (px0 + 12, py1 - 40)]),
                 "#D9B36C"))
    svg.add(umbrella_small(px0 + 50, py0 + 84))
    for k in range(3):
        y = py1 - 30 + k * 9
        svg.add(line([(px0 + 20, y), (px1 - 20 - k * 18, y)], "#8A8172", 3))
    for x in (px0 + 4, px1 - 4):
        svg.add(circle(x, py0 + 6, 4, "#D2403A"))
    svg.add(path(f"M{px1 - 30} {py1 - 2} L{px1 - 2} {py1 - 28} L{px1 - 2} {py1} Z", "#E8E2D4", "#C9BFAE", 1))
    if pal["snow_on"]:
        svg.add(snow_strip([(0, 12), (320, 12)], rng, pal, 10))
    return svg


def umbrella_small(cx, by):
    parts = [line([(cx, by - 40), (cx + 4, by)], "#3B3029", 2)]
    parts.append(path(f"M{cx - 26} {by - 34} Q{cx} {by - 64} {cx + 26} {by - 34} Z", "#D2403A", "#8E2320", 1.5))
    return parts


def service_bell(name):
    """A brass counter bell; 70 x 50 px, standing on its base."""
    rng = rng_for(name)
    svg = Svg(70, 50)
    svg.add(cutout(rrect_d(6, 38, 64, 48, 3, rng, 0.4), "#5E5E66"))
    svg.add(cutout(smooth_d(jitter([(10, 40), (14, 22), (35, 12), (56, 22), (60, 40)], rng, 0.4)), "#D6AE4A",
                   "#8E7327"))
    svg.add(path("M20 30 Q26 20 36 18", "none", "#F6E2A2", 3))
    svg.add(cutout(rrect_d(31, 2, 39, 14, 3, rng, 0.3), "#8E7327", with_shadow=False))
    return svg


def hearth(name):
    """A tiled stove set into the wall: the body, without its fire; 160 x 190 px."""
    rng = rng_for(name)
    svg = Svg(160, 190)
    tile = "#B86A4A"
    svg.add(cutout(rrect_d(10, 40, 150, 186, 6, rng, 0.8), tile))
    for y in range(56, 180, 26):
        svg.add(line([(12, y), (148, y)], darker(tile, 0.22), 2))
    svg.add(cutout(rrect_d(0, 26, 160, 46, 4, rng, 0.6), "#8A5A44"))
    svg.add(cutout(rrect_d(54, 0, 106, 28, 3, rng, 0.5), darker(tile, 0.2)))
    svg.add(path(rrect_d(36, 88, 124, 178, 26, rng, 0.6), "#2E2620"))
    svg.add(cutout(rrect_d(30, 172, 130, 184, 3, rng, 0.4), "#5E5E66"))
    return svg


def flame(name):
    """The fire in the stove's mouth with its warm glow; 160 x 190 px, over the stove."""
    rng = rng_for(name)
    svg = Svg(160, 190)
    for r, op in ((80, 0.18), (54, 0.3)):
        svg.add(ellipse(80, 140, r, r * 0.8, "#FFE6A8", opacity=op))
    svg.add(path(smooth_d(jitter([(46, 172), (50, 140), (64, 120), (70, 134), (80, 100), (92, 130), (100, 118),
                                  (112, 146), (114, 172)], rng, 1.5)), "#E8793A"))
    svg.add(path(smooth_d(jitter([(60, 172), (66, 148), (80, 126), (94, 150), (100, 172)], rng, 1)), "#F2C46D"))
    svg.add(path(smooth_d(jitter([(72, 172), (80, 152), (88, 172)], rng, 0.5)), "#FFF3C4"))
    for x in (58, 100):
        svg.add(cutout(rrect_d(x - 18, 168, x + 18, 178, 4, rng, 0.4), "#6A4A2E", with_shadow=False))
    return svg


def ash(name):
    """The stove gone out: cold logs and a wisp of smoke; 160 x 190 px, over the stove."""
    rng = rng_for(name)
    svg = Svg(160, 190)
    for x in (62, 96):
        svg.add(cutout(rrect_d(x - 20, 166, x + 20, 178, 4, rng, 0.4), "#4A3A2E", with_shadow=False))
    svg.add(ellipse(80, 176, 40, 5, "#8A8172", opacity=0.7))
    svg.add(path("M80 160 q-10 -14 0 -26 q10 -12 0 -26", "none", "#C9BFAE", 3, opacity=0.6))
    return svg


def prompt_bubble(name):
    """The paper bubble over a spot while the figure stands in it; an icon goes in its middle; 120 x 130 px."""
    rng = rng_for(name)
    svg = Svg(120, 130)
    d = smooth_d(jitter([(12, 18), (60, 8), (108, 18), (112, 60), (106, 96), (72, 100), (60, 124), (48, 100),
                         (14, 96), (8, 56)], rng, 1))
    svg.add(cutout(d, "#FBF8F1", "#C9BFAE", 3))
    return svg


def buying_icon(name, can_buy):
    """The buying spot's bubble: a coin over a basket, or the same greyed and crossed out; 130 x 140 px."""
    rng = rng_for(name)
    svg = Svg(130, 140)
    d = smooth_d(jitter([(12, 18), (65, 8), (118, 18), (122, 64), (116, 100), (78, 104), (65, 132), (52, 104),
                         (14, 100), (8, 60)], rng, 1))
    svg.add(cutout(d, "#FBF8F1" if can_buy else "#E4DFD6", "#C9BFAE", 3))
    coin = "#C9A13B" if can_buy else "#A9A394"
    svg.add(path("M34 66 L96 66 L88 94 L42 94 Z", "#8A5A44" if can_buy else "#8A8172", darker("#8A5A44", 0.3), 2))
    svg.add(path("M44 66 Q65 30 86 66", "none", "#8A5A44" if can_buy else "#8A8172", 4))
    svg.add(circle(65, 44, 17, coin, stroke=darker(coin, 0.3), width=2))
    svg.add(path("M58 38 L65 46 L72 38 M65 46 L65 54 M59 48 L71 48", "none", darker(coin, 0.45), 2.5))
    if not can_buy:
        svg.add(line([(30, 24), (100, 96)], "#D2403A", 6))
    return svg


def price_tag(name):
    """The price card under the buying bubble (the price is written over it); 120 x 44 px."""
    rng = rng_for(name)
    svg = Svg(120, 44)
    svg.add(cutout(rrect_d(6, 4, 114, 38, 8, rng, 0.6), "#FBF8F1", "#C9A13B", 2))
    svg.add(circle(18, 21, 4, "#C9A13B"))
    return svg


def write_all(out):
    for level, pal in PALETTES.items():
        d = f"{out}/Level{level}"
        for i, kind in enumerate(KINDS):
            shop_facade(pal, kind, i, f"Shop{kind}{level}").save(f"{d}/Shop_{kind}.svg")
            shop_window(pal, kind, f"ShopWindow{kind}{level}").save(f"{d}/ShopWindow_{kind}.svg")
            shop_door(pal, kind, f"ShopDoor{kind}{level}").save(f"{d}/ShopDoor_{kind}.svg")
        home_facade(pal, f"Home{level}").save(f"{d}/Home.svg")
        shop_door(pal, None, f"HomeDoor{level}").save(f"{d}/Home_Door.svg")
        bench(pal, f"Bench{level}").save(f"{d}/Bench.svg")
        drying_box_back(pal, f"DryBack{level}").save(f"{d}/DryingBox.svg")
        drying_box_front(pal, f"DryFront{level}").save(f"{d}/DryingBox_Glass.svg")
        wind_chime(pal, f"Chime{level}").save(f"{d}/WindChime.svg")
        garbage_can(pal, f"Bin{level}").save(f"{d}/GarbageCan.svg")
        poster_wall(pal, f"Wall{level}").save(f"{d}/PosterWall.svg")
    s = f"{out}/Shops"
    for kind in KINDS:
        interior(kind, f"Inside{kind}").save(f"{s}/Inside_{kind}.svg")
    floor_strip("ShopFloor").save(f"{s}/Floor.svg")
    service_bell("Bell").save(f"{s}/ServiceBell.svg")
    hearth("Hearth").save(f"{s}/Hearth.svg")
    flame("Flame").save(f"{s}/Hearth_Fire.svg")
    ash("Ash").save(f"{s}/Hearth_Out.svg")
    buying_icon("Buy", True).save(f"{s}/Buying.svg")
    buying_icon("NoBuy", False).save(f"{s}/NoBuying.svg")
    price_tag("Price").save(f"{s}/PriceTag.svg")
    h = f"{out}/Home"
    home_inside("HomeInside").save(f"{h}/Inside.svg")
    floor_strip("HomeFloor", "#8A5E40").save(f"{h}/Floor.svg")
    bed("Bed").save(f"{h}/Bed.svg")
    paper_lie("PaperLie").save(f"{h}/PaperLie.svg")
    goods_shelf("GoodsShelf").save(f"{h}/GoodsShelf.svg")
    side_table("SideTable").save(f"{h}/SideTable.svg")
    umbrella_stand("UmbrellaStand").save(f"{h}/UmbrellaStand.svg")
    umbrella_house("UmbrellaHouse").save(f"{h}/Umbrella_House.svg")
    prompt_bubble("Prompt").save(f"{out}/Props/Prompt_Bubble.svg")
    crumpled_paper("Paper").save(f"{out}/Props/GarbageCan_Paper.svg")
    write_signs(out)


SIGN_WORDS = {
    "Sign_Closed": {"Chinese": ["休息中"], "English": ["CLOSED"], "Janpaese": ["準備中"]},
    "Sign_Tomorrow": {"Chinese": ["明日", "营业"], "English": ["OPEN", "TOMORROW"], "Janpaese": ["明日", "営業"]},
}


def hanging_sign(words, language, name, closed):
    """A card hung on the door by a string, its words cut out of darker paper; 180 x 120 px."""
    rng = rng_for(name)
    svg = Svg(180, 120)
    card = "#FBF8F1" if closed else "#F6E7C4"
    ink = "#8E2320" if closed else "#3A342D"
    svg.add(path("M60 30 L90 4 L120 30", "none", "#8A8172", 2))
    svg.add(circle(90, 4, 3, "#C9A13B"))
    svg.add(cutout(rrect_d(12, 28, 168, 114, 8, rng, 0.8), card, "#C9BFAE", 2))
    svg.add(path(rrect_d(20, 36, 160, 106, 5, rng, 0.5), "none", ink, 1.5, opacity=0.5))
    size = 34 if len(words) == 1 else 28
    for i, word in enumerate(words):
        baseline = (84 if len(words) == 1 else 66 + i * 30)
        d, width = lettering.word_d(word, language, size, 90, baseline)
        if width > 132:
            d, width = lettering.word_d(word, language, size * 132 / width, 90, baseline)
        svg.add(path(d, ink))
    return svg


def write_signs(out):
    for base, by_language in SIGN_WORDS.items():
        for language, words in by_language.items():
            hanging_sign(words, language, f"{base}{language}", base == "Sign_Closed").save(
                f"{out}/Props/{base}_{language}.svg")
