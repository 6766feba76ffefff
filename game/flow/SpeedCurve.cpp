/*
 * Finds the first segment whose end reaches the given progress and interpolates inside it; a curve
 * without keys gives 0.
 */
#include "game/flow/SpeedCurve.h"

float SpeedCurve::Evaluate(float progress) const {
    if (keys.empty()) return 0;
    if (progress <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const engine::Vec2& a = keys[i - 1];
        const engine::Vec2& b = keys[i];
        if (progress > b.x) continue;
        float span = b.x - a.x;
        // Keys (0, 2) and (1, 4) at progress 0.25 give 2 + 2 * 0.25 / 1 = 2.5.
        return span <= 0 ? b.y : a.y + (b.y - a.y) * (progress - a.x) / span;
    }
    return keys.back().y;
}
