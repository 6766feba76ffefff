"""Rain, splashes and snow: tiny particle pictures. Give them their 40–60 % opacity in the particle colour."""
from paper import Svg, ellipse, jitter, path, rng_for, smooth_d

RAIN = "#C9D6E2"


def rain_streak():
    svg = Svg(6, 28)
    svg.add(path("M3 1 L4 2 L4.2 26 Q3 27.6 1.8 26 L2 2 Z", RAIN))
    return svg


def splash_ring(name):
    rng = rng_for(name)
    svg = Svg(56, 24)
    svg.add(ellipse(28, 16, 22, 5.5, "none", stroke=RAIN, width=2))
    for x, y, r in ((14, 7, 2), (40, 5, 1.8), (28, 3, 1.5)):
        svg.add(ellipse(x + rng.uniform(-1, 1), y, r, r * 1.2, RAIN))
    return svg


def splash_small():
    svg = Svg(24, 14)
    svg.add(path("M4 12 Q6 5 9 4 M12 11 L12 2 M20 12 Q18 5 15 4", "none", RAIN, 1.8))
    return svg


def snowflake(name):
    rng = rng_for(name)
    svg = Svg(20, 20)
    pts = [(10 + 7 * c, 10 + 7 * s) for c, s in
           [(1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87)]]
    svg.add(path(smooth_d(jitter(pts, rng, 1.2)), "#FFFFFF", "#DDEFFA", 1))
    return svg


def write_all(out):
    d = f"{out}/Effects"
    rain_streak().save(f"{d}/RainStreak.svg")
    splash_ring("Splash").save(f"{d}/SplashRing.svg")
    splash_small().save(f"{d}/SplashUmbrella.svg")
    snowflake("Snow").save(f"{d}/Snowflake.svg")
