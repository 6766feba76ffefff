#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

namespace engine {

// Which pairs of the 32 layers meet: a pair that is off forms no trigger pair, so a body whose
// colliders sit on several layers can keep the extra ones out of what a trigger layer reports.
// Symmetric; every pair is on until switched off.
//
// The settings file lists the pairs that are off, by layer name:
//   {"ignore": [["Umbrella", "Shelter"], ["Umbrella", "Interactive"]]}
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();

    // Layers outside 0..31 are ignored by Set and always meet in Collides.
    void Set(int layerA, int layerB, bool collides);
    bool Collides(int layerA, int layerB) const;
    // Every pair on again.
    void Reset();

    // Layer names are those of the Layers table; a malformed file throws SceneError naming the
    // file, the entry and what is wrong.
    static LayerCollisionMatrix Load(const std::filesystem::path& file);

private:
    static bool InRange(int layer) { return layer >= 0 && layer < 32; }

    std::array<uint32_t, 32> rows_;
};

}  // namespace engine
