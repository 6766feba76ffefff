#pragma once
#include <vector>

#include "engine/render/AlphaCoverage.h"

namespace engine::backend {

// A picture blitted pixel for pixel, split into cells: those fully opaque are copied without blending
// (a copy costs the software blitter a fraction of a blend, and an opaque texel blends to itself),
// those partly see-through are blended, and those wholly see-through are left out.
class OpaqueParts {
public:
    static constexpr int kCell = 32;  // drawn pixels

    // How drawn pixels land on the texels the coverage describes: the picture is `drawnWidth` x
    // `drawnHeight` pixels, from the source [x, x + width) x [y, y + height), mirrored when flipped.
    struct Source {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        int drawnWidth = 0;
        int drawnHeight = 0;
        bool flipX = false;
        bool flipY = false;
    };
    // Drawn pixels [x, x + w) x [y, y + h) of the picture.
    struct Box {
        int x;
        int y;
        int w;
        int h;
    };

    // Splits the drawn pixels [x0, x1) x [y0, y1) (the part of the picture on the output) of the
    // picture blitted at (atX, atY) on the output, in cells on the output's grid (atX + x0 >= 0).
    void Split(const AlphaCoverage& coverage, const Source& source, int x0, int y0, int x1, int y1, int atX, int atY);
    // Never overlapping one another.
    const std::vector<Box>& opaque() const { return opaque_; }
    const std::vector<Box>& blended() const { return blended_; }

private:
    // Texels [t0, t1) that drawn pixels [from, to) sample, a texel of margin for filtering.
    static void Texels(int from, int to, int drawn, float first, float span, bool flip, int& t0, int& t1);

    // The cells of `kind` as boxes.
    void Group(char kind, std::vector<Box>& out) const;
    // Cells [first, end) of a row, cut to the part split.
    Box CellBox(int first, int end, int row) const;

    std::vector<Box> opaque_;
    std::vector<Box> blended_;
    std::vector<char> kind_;                 // per cell: 0 see-through, 1 partly, 2 opaque
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // the part split, in drawn pixels
    int atX_ = 0, atY_ = 0;                  // where the picture lands on the output
    int c0_ = 0, r0_ = 0;                    // its first cell
    int columns_ = 0, rows_ = 0;
};

}  // namespace engine::backend
