"""Small flat icons shared by the street props and the interface."""
import math

from paper import circle, cutout, darker, jitter, line, num, path, poly_d, smooth_d

RED, RIB, HANDLE = "#D2403A", "#8E2320", "#3B3029"


def umbrella_icon(cx, cy, s, rng, with_shadow=True, colour=RED):
    """An open umbrella seen from the front; s is its half-width."""
    top = cy - s * 0.55
    rim = cy + s * 0.15
    d = (f"M{num(cx - s)} {num(rim)} C{num(cx - s)} {num(top - s * 0.1)} {num(cx + s)} {num(top - s * 0.1)} "
         f"{num(cx + s)} {num(rim)}")
    for i in range(4, 0, -1):
        x0 = cx - s + s * 0.5 * i
        x1 = x0 - s * 0.5
        d += f" Q{num((x0 + x1) / 2 + rng.uniform(-0.5, 0.5))} {num(rim - s * 0.16)} {num(x1)} {num(rim)}"
    d += " Z"
    parts = [line([(cx, rim - 2), (cx, cy + s * 0.72)], HANDLE, max(2, s * 0.09))]
    parts.append(path(f"M{num(cx)} {num(cy + s * 0.72)} Q{num(cx)} {num(cy + s * 0.92)} {num(cx - s * 0.16)} "
                      f"{num(cy + s * 0.92)} Q{num(cx - s * 0.3)} {num(cy + s * 0.92)} {num(cx - s * 0.3)} "
                      f"{num(cy + s * 0.8)}", "none", HANDLE, max(2, s * 0.09)))
    parts += cutout(d, colour, darker(colour, 0.32), with_shadow=with_shadow)
    for k in (-0.5, 0, 0.5):
        parts.append(path(f"M{num(cx)} {num(top + s * 0.05)} Q{num(cx + k * s * 0.7)} {num(top + s * 0.2)} "
                          f"{num(cx + k * s)} {num(rim)}", "none", darker(colour, 0.32), max(1.2, s * 0.04)))
    parts.append(line([(cx, top + s * 0.02), (cx, top - s * 0.14)], HANDLE, max(2, s * 0.08)))
    return parts


def snowflake_icon(cx, cy, r, colour, width):
    parts = []
    for k in range(3):
        a = math.radians(90 + 60 * k)
        dx, dy = r * math.cos(a), r * math.sin(a)
        parts.append(line([(cx - dx, cy - dy), (cx + dx, cy + dy)], colour, width))
        for sgn in (-1, 1):
            bx, by = cx + sgn * dx * 0.6, cy + sgn * dy * 0.6
            for t in (-1, 1):
                b = a + t * math.radians(40)
                parts.append(line([(bx, by), (bx + sgn * r * 0.32 * math.cos(b), by + sgn * r * 0.32 * math.sin(b))],
                                  colour, width * 0.8))
    return parts


def water_drop_icon(cx, cy, s, rng, fill, with_shadow=True):
    pts = [(cx, cy - s), (cx + s * 0.45, cy - s * 0.25), (cx + s * 0.62, cy + s * 0.3), (cx + s * 0.35, cy + s * 0.68),
           (cx, cy + s * 0.78), (cx - s * 0.35, cy + s * 0.68), (cx - s * 0.62, cy + s * 0.3),
           (cx - s * 0.45, cy - s * 0.25)]
    d = smooth_d(jitter(pts, rng, s * 0.02))
    d = f"M{num(cx)} {num(cy - s)} " + d[d.index("Q"):] if False else d
    parts = cutout(d, fill, darker(fill, 0.3), with_shadow=with_shadow)
    parts.append(path(f"M{num(cx - s * 0.3)} {num(cy + s * 0.2)} Q{num(cx - s * 0.3)} {num(cy + s * 0.5)} "
                      f"{num(cx)} {num(cy + s * 0.55)}", "none", "#FFFFFF", max(1.5, s * 0.1), opacity=0.7))
    return parts


def ring_pts(cx, cy, r, n=28):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def disc_d(cx, cy, r, rng, amount=0.6, n=28):
    return poly_d(jitter(ring_pts(cx, cy, r, n), rng, amount)) if n > 40 else smooth_d(
        jitter(ring_pts(cx, cy, r, n), rng, amount))


def bus_icon(cx, cy, s, fill):
    parts = [path(poly_d([(cx - s, cy - s * 0.6), (cx + s, cy - s * 0.6), (cx + s, cy + s * 0.45),
                          (cx - s, cy + s * 0.45)]), fill)]
    parts.append(path(poly_d([(cx - s * 0.8, cy - s * 0.4), (cx + s * 0.8, cy - s * 0.4), (cx + s * 0.8, cy),
                              (cx - s * 0.8, cy)]), "#FBF8F1"))
    parts.append(circle(cx - s * 0.55, cy + s * 0.5, s * 0.2, fill))
    parts.append(circle(cx + s * 0.55, cy + s * 0.5, s * 0.2, fill))
    return parts
