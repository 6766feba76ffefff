/*
 * Sizes the grid by rounding up, so 100 by 40 pixels give 7 by 3 uncovered cells.
 */
#include "engine/render/OcclusionGrid.h"

#include <algorithm>

namespace engine {

void OcclusionGrid::Reset(int width, int height) {
    columns_ = std::max(0, (width + kCell - 1) / kCell);
    rows_ = std::max(0, (height + kCell - 1) / kCell);
    cells_.assign(static_cast<size_t>(columns_ * rows_), 0);
    covered_ = 0;
}

}  // namespace engine
