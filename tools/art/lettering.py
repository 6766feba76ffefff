"""Words as paths: glyph outlines of Noto Sans CJK read with fontTools, so pictures need no text element.

The font is found with fc-match (the SC face for Chinese, the JP face for Japanese, English in the same family);
the CJK faces come in one .ttc collection, opened at the face index fc-match names.
"""
import subprocess

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FAMILY = "Noto Sans CJK"
FACES = {"Chinese": "Noto Sans CJK SC:style=Bold", "English": "Noto Sans CJK SC:style=Bold",
         "Janpaese": "Noto Sans CJK JP:style=Bold"}

_faces = {}


def _face(language):
    if language not in _faces:
        pattern = FACES[language]
        found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}", pattern], capture_output=True, text=True,
                               check=True).stdout.split("\n")
        font = TTFont(found[0], fontNumber=int(found[1] or 0), lazy=True)
        family = font["name"].getDebugName(1) or ""
        # fc-match answers with any font it has; lettering in a stand-in would change every sign
        if not family.startswith(FAMILY):
            raise RuntimeError(f"fc-match gave {found[0]} ({family}) for {pattern!r}: install fonts-noto-cjk")
        _faces[language] = font
    return _faces[language]


def _coordinate(value):
    return f"{value:.1f}"


def word_d(text, language, height, cx, baseline):
    """The path of `text` set `height` px tall (em size), centred on cx with its baseline at y."""
    font = _face(language)
    scale = height / font["head"].unitsPerEm
    cmap = font.getBestCmap()
    missing = [ch for ch in text if ord(ch) not in cmap]
    if missing:
        raise RuntimeError(f"no glyph for {missing[0]!r} of {text!r} in the {language} face")
    names = [cmap[ord(ch)] for ch in text]
    metrics = font["hmtx"]
    width = sum(metrics[name][0] for name in names)
    left = cx - width * scale / 2
    glyphs = font.getGlyphSet()
    d, x = [], 0
    for name in names:
        pen = SVGPathPen(glyphs, _coordinate)
        # font units grow upwards from the pen position; the picture's y grows down from the baseline
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, left + x * scale, baseline)))
        if pen.getCommands():
            d.append(pen.getCommands())
        x += metrics[name][0]
    return " ".join(d), width * scale
