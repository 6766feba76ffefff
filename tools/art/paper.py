"""Shared drawing helpers for the paper-cut pictures.

Every shape is a slightly irregular cut-out with a thin darker outline and a soft drop shadow.
The jitter is seeded from the picture's name, so a re-run writes the same files.
"""
import math
import os
import random
import zlib

SHADOW_OFFSET = 4
SHADOW_OPACITY = 0.18


def rng_for(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))


def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pt(p):
    return f"{num(p[0])} {num(p[1])}"


# ---- colours -------------------------------------------------------------------------------------

def _rgb(hexcol):
    h = hexcol.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def darker(hexcol, f=0.22):
    return _hex([c * (1 - f) for c in _rgb(hexcol)])


def lighter(hexcol, f=0.2):
    return _hex([c + (255 - c) * f for c in _rgb(hexcol)])


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


# ---- outlines ------------------------------------------------------------------------------------

def jitter(points, rng, amount):
    return [(x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount)) for x, y in points]


def poly_d(points, closed=True):
    d = "M" + pt(points[0]) + "".join(" L" + pt(p) for p in points[1:])
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True):
    """Quadratic curve through the midpoints: rounded, but keeps the hand-cut wobble."""
    n = len(points)
    if not closed:
        d = "M" + pt(points[0])
        for i in range(1, n - 1):
            m = ((points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2)
            d += " Q" + pt(points[i]) + " " + pt(m)
        return d + " L" + pt(points[-1])
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    d = "M" + pt(mids[-1])
    for i in range(n):
        d += " Q" + pt(points[i]) + " " + pt(mids[i])
    return d + " Z"


def ellipse_pts(cx, cy, rx, ry, n=14, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
            for i in range(n)]


def rrect_pts(x0, y0, x1, y1, r, per_corner=3, per_side=2, taper=0.0):
    """Points round a rounded rectangle, clockwise from the top-left; taper narrows the top edge."""
    pts = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, a0 in corners:
        for k in range(per_corner + 1):
            a = math.radians(a0 + 90 * k / per_corner)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out = []
    for i, p in enumerate(pts):
        out.append(p)
        if (i + 1) % (per_corner + 1) == 0:
            q = pts[(i + 1) % len(pts)]
            for s in range(1, per_side + 1):
                t = s / (per_side + 1)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    if taper:
        h = y1 - y0
        cx = (x0 + x1) / 2
        out = [(cx + (x - cx) * (1 - taper * (y1 - y) / h), y) for x, y in out]
    return out


def blob_d(cx, cy, rx, ry, rng, amount=1.5, n=14):
    return smooth_d(jitter(ellipse_pts(cx, cy, rx, ry, n, rng.uniform(0, 1)), rng, amount))


def rrect_d(x0, y0, x1, y1, r, rng, amount=1.0, taper=0.0, per_side=2):
    return smooth_d(jitter(rrect_pts(x0, y0, x1, y1, r, taper=taper, per_side=per_side), rng, amount))


def cut_rect_d(x0, y0, x1, y1, rng, amount=1.2, per_side=3):
    """A straight-sided cut-out (a building, a kerb) with slightly uneven edges."""
    pts = []
    for (ax, ay), (bx, by) in [((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]:
        for s in range(per_side + 1):
            t = s / (per_side + 1)
            pts.append((ax + (bx - ax) * t, ay + (by - ay) * t))
    return poly_d(jitter(pts, rng, amount))


# ---- elements ------------------------------------------------------------------------------------

def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{num(v) if isinstance(v, float) else v}"')
    return " ".join(out)


def path(d, fill="none", stroke=None, width=2, opacity=None, extra=""):
    a = attrs(d=d, fill=fill, stroke=stroke, stroke_width=width if stroke else None,
              stroke_linejoin="round" if stroke else None, stroke_linecap="round" if stroke else None,
              opacity=opacity)
    return f"<path {a}{(' ' + extra) if extra else ''}/>"


def shadow(d, extra=""):
    return (f'<path d="{d}" fill="#000" opacity="{SHADOW_OPACITY}" '
            f'transform="translate({SHADOW_OFFSET},{SHADOW_OFFSET})"{(" " + extra) if extra else ""}/>')


def cutout(d, fill, outline=None, width=2, with_shadow=True, extra=""):
    """A paper piece: its shadow, then the piece with an outline a shade darker than its fill."""
    parts = [shadow(d, extra)] if with_shadow else []
    parts.append(path(d, fill, outline or darker(fill, 0.28), width, extra=extra))
    return parts


def strip(points, fill, outline, width, with_shadow=True, opacity=None):
    """A narrow paper strip (arm, leg, pole) drawn as an outlined stroke."""
    d = poly_d(points, closed=False)
    parts = []
    if with_shadow:
        parts.append(f'<path d="{d}" fill="none" stroke="#000" stroke-width="{num(width + 2)}" '
                     f'stroke-linecap="round" stroke-linejoin="round" opacity="{SHADOW_OPACITY}" '
                     f'transform="translate({SHADOW_OFFSET},{SHADOW_OFFSET})"/>')
    parts.append(path(d, "none", outline, width + 2, opacity))
    parts.append(path(d, "none", fill, width - 1, opacity))
    return parts


def line(points, stroke, width=2, opacity=None, smooth=False):
    d = smooth_d(points, closed=False) if smooth and len(points) > 2 else poly_d(points, closed=False)
    return path(d, "none", stroke, width, opacity)


def circle(cx, cy, r, fill, opacity=None, stroke=None, width=None):
    return "<circle " + attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
                              stroke_width=width, opacity=opacity) + "/>"


def ellipse(cx, cy, rx, ry, fill, opacity=None, stroke=None, width=None):
    return "<ellipse " + attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
                               stroke=stroke, stroke_width=width, opacity=opacity) + "/>"


def group(parts, transform=None, opacity=None):
    a = attrs(transform=transform, opacity=opacity)
    return [f"<g{(' ' + a) if a else ''}>"] + parts + ["</g>"]


def drop_d(x, y, r):
    """A rain drop with its point upwards, bottom centre at (x, y + r)."""
    return (f"M{num(x)} {num(y - 2.2 * r)} Q{num(x + r * 1.1)} {num(y - 0.4 * r)} {num(x + r)} {num(y + 0.2 * r)} "
            f"A{num(r)} {num(r)} 0 0 1 {num(x - r)} {num(y + 0.2 * r)} Q{num(x - r * 1.1)} {num(y - 0.4 * r)} "
            f"{num(x)} {num(y - 2.2 * r)} Z")


class Svg:
    def __init__(self, w, h, view=None):
        """A w x h px picture; view, when given, is the (width, height) of the grid it is drawn on."""
        self.w, self.h = w, h
        self.view = view or (w, h)
        self.defs = []
        self.parts = []

    def add(self, parts):
        if isinstance(parts, str):
            self.parts.append(parts)
        else:
            self.parts.extend(parts)

    def gradient(self, gid, x1, y1, x2, y2, stops):
        s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
                         f'x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.view[0]} {self.view[1]}">')
        body = []
        if self.defs:
            body.append("  <defs>" + "".join(self.defs) + "</defs>")
        body += ["  " + p for p in self.parts]
        return head + "\n" + "\n".join(body) + "\n</svg>\n"

    def save(self, path_):
        os.makedirs(os.path.dirname(path_), exist_ok=True)
        with open(path_, "w", encoding="utf-8") as f:
            f.write(self.text())
