"""Writes every picture under assets/Resources/Images (except Demo/). Run: python3 tools/art/make_art.py"""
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
    print("pictures written to", OUT)
