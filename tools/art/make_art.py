"""Writes every picture under assets/Resources/Images (except Demo/). Run: python3 tools/art/make_art.py

Needs Debian's python3 with these packages (building and playing the game need none of them):
  python3-fonttools  glyph outlines for the words on signs (lettering.py)
  fonts-noto-cjk     the Noto Sans CJK faces those words are set in, found with fc-match (fontconfig)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import figure  # noqa: E402
import streets  # noqa: E402
import bus  # noqa: E402
import hud  # noqa: E402
import effects  # noqa: E402
import goods  # noqa: E402
import shops  # noqa: E402
import forest  # noqa: E402
import vehicles  # noqa: E402
import hydrants  # noqa: E402
import bedtime  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Resources", "Images")

if __name__ == "__main__":
    figure.write_all(OUT)
    streets.write_all(OUT)
    bus.write_all(OUT)
    hud.write_all(OUT)
    effects.write_all(OUT)
    shops.write_all(OUT)
    goods.write_all(OUT)
    forest.write_all(OUT)
    vehicles.write_all(OUT)
    hydrants.write_all(OUT)
    bedtime.write_all(OUT)
    print("pictures written to", OUT)
