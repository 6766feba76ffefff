/*
 * Keeps one 32-bit row per layer, where bit n of a row says whether that layer meets layer n. Load
 * starts from a matrix with every pair on and switches off those listed in the file.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/Layers.h"

namespace engine {

LayerCollisionMatrix::LayerCollisionMatrix() { Reset(); }

void LayerCollisionMatrix::Reset() { rows_.fill(0xFFFFFFFFu); }

void LayerCollisionMatrix::Set(int layerA, int layerB, bool collides) {
    // Must precede the shifts, which are undefined for negative counts or counts of 32 and up.
    if (!InRange(layerA) || !InRange(layerB)) return;
    const uint32_t bitA = 1u << layerA;
    const uint32_t bitB = 1u << layerB;
    if (collides) {
        // Both rows change together to keep the matrix symmetric: layers 3 and 5 touch bit 5 of
        // row 3 and bit 3 of row 5.
        rows_[layerA] |= bitB;
        rows_[layerB] |= bitA;
    } else {
        rows_[layerA] &= ~bitB;
        rows_[layerB] &= ~bitA;
    }
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
    if (!InRange(layerA) || !InRange(layerB)) return true;
    return (rows_[layerA] >> layerB) & 1u;
}

LayerCollisionMatrix LayerCollisionMatrix::Load(const std::filesystem::path& file) {
    const std::string name = Resources::DisplayName(file);
    const nlohmann::json& j = Resources::ReadJson(file);
    if (!j.is_object() || !j.contains("ignore") || !j["ignore"].is_array())
        throw SceneError(name, "", "expected {\"ignore\": [[\"LayerA\", \"LayerB\"], ...]}");
    LayerCollisionMatrix matrix;
    const nlohmann::json& pairs = j["ignore"];
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string place = "ignore[" + std::to_string(i) + "]";
        const nlohmann::json& pair = pairs[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw SceneError(name, place, "expected a pair of layer names");
        int layers[2];
        for (int side = 0; side < 2; ++side) {
            const std::string layer = pair[side].get<std::string>();
            layers[side] = Layers::NameToLayer(layer);
            // The error place includes the side, so a bad second name in the third pair reads
            // ignore[2][1].
            if (layers[side] < 0)
                throw SceneError(name, place + "[" + std::to_string(side) + "]", "no layer named \"" + layer + "\"");
        }
        matrix.Set(layers[0], layers[1], false);
    }
    return matrix;
}

}  // namespace engine
