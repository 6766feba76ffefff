#pragma once
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Renderer2D.h"

namespace engine {

// Rain, snow and splashes. Drops are born along the top of `area` (centred on the object, or on the
// camera view with `followView`), fall with `velocity`, and die at `groundY`, where they leave a small
// splash ring when `splashes` is on. A Burst system emits rings only, on Emit() (a splash of water).
// All drops are drawn with one batched call. Moves on scaled time, so a paused game stops the rain.
class ParticleSystem : public Renderer2D {
public:
    enum class Kind { Rain = 0, Snow = 1, Burst = 2 };

    Kind kind = Kind::Rain;
    bool playOnAwake = true;
    float rate = 300;  // drops per second
    int maxParticles = 1000;
    Vec2 area{24, 14};  // world units
    bool followView = true;
    Vec2 velocity{-2, -18};    // world units per second
    float speedJitter = 0.2f;  // fraction of random speed variation
    float lifetime = 2;        // seconds at most
    float groundY = 0;         // world y where drops end
    bool splashes = true;
    Color color{0.788f, 0.839f, 0.886f, 0.5f};  // #C9D6E2 at 50 %
    float length = 0.24f;                       // streak length in world units
    float thickness = 0.02f;                    // streak width in world units
    float splashSize = 0.2f;                    // ring diameter in world units
    unsigned seed = 7;

    void Reflect(FieldVisitor& v) override;
    void Draw(DrawContext& context) override;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Emits `count` at once (drops for rain and snow, rings for a burst) at the object's position.
    void Emit(int count);
    int particleCount() const { return static_cast<int>(drops_.size() + rings_.size()); }
    // Advances the simulation by `dt` seconds (Update calls it with the frame time).
    void Simulate(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Drop {
        Vec2 position;
        Vec2 velocity;
        float age;
        float alpha;
    };
    struct Ring {
        Vec2 position;
        float age;
    };
    // Throws FieldRangeError for a count or rate that would fill memory.
    void CheckBounds() const;
    Vec2 Centre() const;
    void Spawn(Vec2 at);

    std::vector<Drop> drops_;
    std::vector<Ring> rings_;
    std::minstd_rand random_;
    float carry_ = 0;
    bool playing_ = false;
    Vec2 viewCentre_;
    bool viewKnown_ = false;
};

}  // namespace engine
