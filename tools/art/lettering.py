"""Words as paths: glyph outlines of Noto Sans CJK read through FreeType, so pictures need no text element.

The font is found with fc-match (the SC face for Chinese, the JP face for Japanese, English in the same family).
"""
import ctypes
import subprocess

FT = ctypes.CDLL("libfreetype.so.6")
FT_LOAD_NO_SCALE = 1
FACES = {"Chinese": "Noto Sans CJK SC:style=Bold", "English": "Noto Sans CJK SC:style=Bold",
         "Janpaese": "Noto Sans CJK JP:style=Bold"}


class Vector(ctypes.Structure):
    _fields_ = [("x", ctypes.c_long), ("y", ctypes.c_long)]


class Outline(ctypes.Structure):
    _fields_ = [("n_contours", ctypes.c_short), ("n_points", ctypes.c_short), ("points", ctypes.POINTER(Vector)),
                ("tags", ctypes.POINTER(ctypes.c_ubyte)), ("contours", ctypes.POINTER(ctypes.c_short)),
                ("flags", ctypes.c_int)]


class GlyphSlot(ctypes.Structure):
    _fields_ = [("library", ctypes.c_void_p), ("face", ctypes.c_void_p), ("next", ctypes.c_void_p),
                ("glyph_index", ctypes.c_uint), ("generic", ctypes.c_void_p * 2), ("metrics", ctypes.c_long * 8),
                ("linearHoriAdvance", ctypes.c_long), ("linearVertAdvance", ctypes.c_long), ("advance", Vector),
                ("format", ctypes.c_int), ("bitmap_rows", ctypes.c_uint), ("bitmap_width", ctypes.c_uint),
                ("bitmap_pitch", ctypes.c_int), ("bitmap_buffer", ctypes.c_void_p),
                ("bitmap_grays", ctypes.c_ushort), ("bitmap_mode", ctypes.c_ubyte),
                ("bitmap_palette_mode", ctypes.c_ubyte), ("bitmap_palette", ctypes.c_void_p),
                ("reserved", ctypes.c_void_p),  # found by reading the slot of the installed FreeType
                ("bitmap_left", ctypes.c_int), ("bitmap_top", ctypes.c_int), ("outline", Outline)]


class Face(ctypes.Structure):
    _fields_ = [("num_faces", ctypes.c_long), ("face_index", ctypes.c_long), ("face_flags", ctypes.c_long),
                ("style_flags", ctypes.c_long), ("num_glyphs", ctypes.c_long), ("family_name", ctypes.c_char_p),
                ("style_name", ctypes.c_char_p), ("num_fixed_sizes", ctypes.c_int),
                ("available_sizes", ctypes.c_void_p), ("num_charmaps", ctypes.c_int), ("charmaps", ctypes.c_void_p),
                ("generic", ctypes.c_void_p * 2), ("bbox", ctypes.c_long * 4), ("units_per_EM", ctypes.c_ushort),
                ("ascender", ctypes.c_short), ("descender", ctypes.c_short), ("height", ctypes.c_short),
                ("max_advance_width", ctypes.c_short), ("max_advance_height", ctypes.c_short),
                ("underline_position", ctypes.c_short), ("underline_thickness", ctypes.c_short),
                ("glyph", ctypes.POINTER(GlyphSlot))]


_library = ctypes.c_void_p()
_faces = {}


def _face(language):
    if language not in _faces:
        if not _library.value and FT.FT_Init_FreeType(ctypes.byref(_library)):
            raise RuntimeError("FreeType would not start")
        found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}", FACES[language]], capture_output=True,
                               text=True, check=True).stdout.split("\n")
        face = ctypes.POINTER(Face)()
        if FT.FT_New_Face(_library, found[0].encode(), int(found[1] or 0), ctypes.byref(face)):
            raise RuntimeError(f"cannot open the font {found[0]} for {language}")
        _faces[language] = face
    return _faces[language]


def _contour_d(pts, tags, scale, ox, oy):
    """One closed contour; FreeType tags: bit 0 on the curve, bit 1 a cubic control point."""
    def p(i):
        return f"{ox + pts[i][0] * scale:.1f} {oy - pts[i][1] * scale:.1f}"
    n = len(pts)
    start = next(i for i in range(n) if tags[i] & 1)
    order = [(start + k) % n for k in range(n)] + [start]
    d = "M" + p(order[0])
    k = 1
    while k < len(order):
        i = order[k]
        if tags[i] & 1:
            d += " L" + p(i)
            k += 1
        elif tags[i] & 2:
            d += f" C{p(i)} {p(order[k + 1])} {p(order[k + 2])}"
            k += 3
        else:  # quadratic: implied on-curve points between two off-curve ones
            j = order[k + 1]
            if tags[j] & 1:
                d += f" Q{p(i)} {p(j)}"
                k += 2
            else:
                mx, my = (pts[i][0] + pts[j][0]) / 2, (pts[i][1] + pts[j][1]) / 2
                d += f" Q{p(i)} {ox + mx * scale:.1f} {oy - my * scale:.1f}"
                k += 1
    return d + " Z"


def word_d(text, language, height, cx, baseline):
    """The path of `text` set `height` px tall (em size), centred on cx with its baseline at y."""
    face = _face(language)
    scale = height / face.contents.units_per_EM
    glyphs, x = [], 0
    for ch in text:
        if FT.FT_Load_Char(face, ord(ch), FT_LOAD_NO_SCALE):
            raise RuntimeError(f"no glyph for {ch!r} in the {language} face")
        slot = face.contents.glyph.contents
        o = slot.outline
        pts = [(o.points[i].x, o.points[i].y) for i in range(o.n_points)]
        tags = [o.tags[i] for i in range(o.n_points)]
        ends = [o.contours[i] for i in range(o.n_contours)]
        glyphs.append((x, pts, tags, ends))
        x += slot.advance.x
    left = cx - x * scale / 2
    d = []
    for gx, pts, tags, ends in glyphs:
        first = 0
        for end in ends:
            d.append(_contour_d(pts[first:end + 1], tags[first:end + 1], scale, left + gx * scale, baseline))
            first = end + 1
    return " ".join(d), x * scale
