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
// Frames nobody draws (a headless run) are only noted, with everything their step reads, and played
// back in order before the drops are next drawn, counted or added to: no picture can tell.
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
    int particleCount();
    // Advances the simulation by `dt` seconds now (Update notes its frame time for later).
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
    // What one step reads besides the particles and the random source. Four-byte fields only, so
    // two of them compare bit for bit (a -0 centre is not taken for a 0 one).
    struct StepInputs {
        float dt;
        Vec2 centre;
        int playing;
        int kind;
        float rate;
        int maxParticles;
        Vec2 area;
        Vec2 velocity;
        float speedJitter;
        float lifetime;
        float groundY;
        int splashes;
    };
    static_assert(sizeof(StepInputs) == 15 * 4, "no padding between the fields");
    // Steps not taken yet: `count` alike in a row.
    struct PendingSteps {
        StepInputs inputs;
        long long count;
    };
    // Throws FieldRangeError for a count or rate that would fill memory.
    void CheckBounds() const;
    Vec2 Centre() const;
    StepInputs InputsNow(float dt) const;
    void Note(const StepInputs& in);
    void CatchUp();
    void Step(const StepInputs& in);
    void Spawn(const StepInputs& in, Vec2 at);

    std::vector<Drop> drops_;
    std::vector<Ring> rings_;
    std::vector<PendingSteps> pending_;
    std::minstd_rand random_;
    float carry_ = 0;
    bool playing_ = false;
    Vec2 viewCentre_;
    bool viewKnown_ = false;
};

}  // namespace engine
