/*
 * Simulates particles in steps and draws them in batches. Update only records what a frame's step
 * will read; CatchUp replays those records through Step before Draw, particleCount, Emit or
 * Simulate touches the particles. Step moves the drops, turns landed ones into rings and calls
 * Spawn for new ones. Because the random numbers come from one seeded source, the replay must keep
 * the order of steps. Draw also stores the view's centre, which later steps use when the system
 * follows the view.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldRangeError.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kRingLife = 0.35f;
// Far beyond any shower the game draws, and still a few megabytes: a typo in a level cannot fill memory.
constexpr int kMostParticles = 100000;
constexpr float kMostRate = 100000;
// Steps noted unlike the one before (a rain that moves with the camera differs every frame) are
// taken once this many wait: four and a half minutes at 60 frames a second, about a megabyte.
constexpr size_t kMostPending = 1 << 14;
}  // namespace

HOMEWARD_COMPONENT(ParticleSystem);

void ParticleSystem::Reflect(FieldVisitor& v) {
    ReflectEnum(v, "kind", kind, {{0, "Rain"}, {1, "Snow"}, {2, "Burst"}});
    v.Field("playOnAwake", playOnAwake);
    v.Field("rate", rate);
    v.Field("maxParticles", maxParticles);
    v.Field("area", area);
    v.Field("followView", followView);
    v.Field("velocity", velocity);
    v.Field("speedJitter", speedJitter);
    v.Field("lifetime", lifetime);
    v.Field("groundY", groundY);
    v.Field("splashes", splashes);
    v.Field("color", color);
    v.Field("length", length);
    v.Field("thickness", thickness);
    v.Field("splashSize", splashSize);
    int s = static_cast<int>(seed);
    v.Field("seed", s);
    seed = static_cast<unsigned>(s);
    ReflectSorting(v);
    CheckBounds();
}

void ParticleSystem::CheckBounds() const {
    if (maxParticles < 0 || maxParticles > kMostParticles)
        throw FieldRangeError("maxParticles",
                              std::to_string(maxParticles) + " is outside 0 to " + std::to_string(kMostParticles));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(rate >= 0 && rate <= kMostRate))
        throw FieldRangeError("rate", (std::ostringstream() << rate).str() + " drops a second is outside 0 to " +
                                          std::to_string(static_cast<int>(kMostRate)));
}

void ParticleSystem::Awake() {
    random_.seed(seed);
    playing_ = playOnAwake && kind != Kind::Burst;
}

// Until the first Draw no view is known, so the object's own position serves even with followView.
Vec2 ParticleSystem::Centre() const { return followView && viewKnown_ ? viewCentre_ : transform()->position(); }

void ParticleSystem::Spawn(const StepInputs& in, Vec2 at) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // A jitter of 0.2 gives a factor from 0.8 to 1.2, so a fall speed of 18 varies between 14.4
    // and 21.6. Both axes share it, which leaves a rain drop's direction unchanged.
    float jitter = 1 + (unit(random_) * 2 - 1) * in.speedJitter;
    Vec2 vel = in.velocity * jitter;
    if (in.kind == static_cast<int>(Kind::Snow)) vel.x += (unit(random_) * 2 - 1) * 0.6f;
    drops_.push_back({at, vel, 0, 0.8f + 0.4f * unit(random_)});
}

int ParticleSystem::particleCount() {
    CatchUp();
    return static_cast<int>(drops_.size() + rings_.size());
}

void ParticleSystem::Emit(int count) {
    // Pending steps run first, so they neither move the new particles nor take random numbers
    // after them. Spawn doesn't read dt, hence the 0 below.
    CatchUp();
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    Vec2 at = transform()->position();
    const StepInputs in = InputsNow(0);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        if (kind == Kind::Burst) rings_.push_back({at + Vec2{unit(random_) * area.x, 0}, 0});
        else Spawn(in, at + Vec2{unit(random_) * area.x, unit(random_) * area.y});
    }
}

void ParticleSystem::Update() {
    if (Time::deltaTime() > 0) Note(InputsNow(Time::deltaTime()));
}

void ParticleSystem::Simulate(float dt) {
    CatchUp();
    if (dt > 0) Step(InputsNow(dt));
}

ParticleSystem::StepInputs ParticleSystem::InputsNow(float dt) const {
    return {dt,       Centre(), playing_, static_cast<int>(kind), rate, maxParticles, area, velocity, speedJitter,
            lifetime, groundY,  splashes};
}

void ParticleSystem::Note(const StepInputs& in) {
    // Equal steps in a row only raise the count, so a steady shower uses one entry however long it
    // goes undrawn.
    if (!pending_.empty() && std::memcmp(&pending_.back().inputs, &in, sizeof in) == 0) {
        ++pending_.back().count;
        return;
    }
    if (pending_.size() >= kMostPending) CatchUp();
    pending_.push_back({in, 1});
}

void ParticleSystem::CatchUp() {
    // Steps are repeated singly rather than merged into a longer one, since landing, births and
    // the random draws depend on dt.
    for (const PendingSteps& p : pending_)
        for (long long i = 0; i < p.count; ++i) Step(p.inputs);
    pending_.clear();
}

void ParticleSystem::Step(const StepInputs& in) {
    const float dt = in.dt;
    // Rings age before the drops move, so a ring made below ends this step at age 0.
    for (Ring& r : rings_) r.age += dt;
    // One pass over the rain: move, splash on the ground, and keep what still falls.
    size_t kept = 0;
    for (size_t i = 0; i < drops_.size(); ++i) {
        Drop d = drops_[i];
        d.position += d.velocity * dt;
        d.age += dt;
        const bool landed = d.position.y <= in.groundY;
        // Rings from landings stop at a quarter of maxParticles, 250 for 1000; a drop landing
        // beyond that vanishes without one.
        if (in.splashes && landed && static_cast<int>(rings_.size()) < in.maxParticles / 4)
            rings_.push_back({{d.position.x, in.groundY}, 0});
        // kept never passes i, so survivors move forward in place without overwriting unread
        // drops.
        if (!(d.age >= in.lifetime) && !landed) drops_[kept++] = d;
    }
    drops_.resize(kept);
    std::erase_if(rings_, [](const Ring& r) { return r.age >= kRingLife; });
    // Stopping ends births only: drops in the air keep falling.
    if (!in.playing || in.kind == static_cast<int>(Kind::Burst)) return;
    // Fractions of a drop carry over: a rate of 100 at 60 steps a second adds 1.67, so one drop is
    // born and 0.67 waits.
    carry_ += in.rate * dt;
    std::uniform_real_distribution<float> across(-0.5f, 0.5f);
    std::uniform_real_distribution<float> down(0.f, 1.f);
    const Vec2 c = in.centre;
    // Drops start over the top edge, spread a little down the area so the first second is not empty.
    float fallOffset = -in.velocity.x * (in.area.y / std::max(1.f, std::abs(in.velocity.y))) * 0.5f;
    while (carry_ >= 1 && static_cast<int>(drops_.size()) < in.maxParticles) {
        carry_ -= 1;
        float y = c.y + in.area.y * 0.5f - down(random_) * in.area.y * 0.1f;
        // fallOffset is half the sideways drift: velocity (-2, -18) over a height of 14 starts
        // drops 0.78 to the right, and they end about as far to the left.
        Spawn(in, {c.x + fallOffset + across(random_) * in.area.x, y});
    }
    // Still 1 or more means the cap was hit; the backlog is dropped so it can't burst out once
    // there is room.
    if (carry_ >= 1) carry_ = 0;
}

void ParticleSystem::Draw(DrawContext& context) {
    CatchUp();
    viewCentre_ = context.view.position;
    viewKnown_ = true;
    RenderBackend& b = *context.backend;
    std::vector<Vertex2D> v;
    std::vector<int> idx;
    v.reserve(drops_.size() * 4);
    idx.reserve(drops_.size() * 6);
    // An upright quad showing a whole picture.
    auto quad = [&](Vec2 corner, Vec2 size, Color col) {
        int base = static_cast<int>(v.size());
        v.push_back({corner, col, {0, 0}});
        v.push_back({corner + Vec2{size.x, 0}, col, {1, 0}});
        v.push_back({corner + size, col, {1, 1}});
        v.push_back({corner + Vec2{0, size.y}, col, {0, 1}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    };
    const float ppu = context.pixelsPerUnit;
    if (kind == Kind::Snow) {
        for (const Drop& d : drops_) {
            Vec2 p = context.WorldToPixel(d.position);
            float r = std::max(1.5f, thickness * 3 * ppu);
            Color col{1, 1, 1, std::min(1.f, color.a * 1.6f * d.alpha)};
            quad(p - Vec2{r, r}, {2 * r, 2 * r}, col);
        }
        if (auto disc = b.LoadPicture("builtin:disc", 0, 0)) b.DrawTriangles(disc.get(), v, idx, BlendMode::Alpha);
    } else {
        // Every drop of a shower has the same streak, drawn from one small picture as an unrotated
        // quad around the streak's middle: CPU rasterisers fill those far faster than thin rotated
        // triangles.
        Vec2 dir = velocity.Normalized();
        Vec2 along{dir.x * length * ppu, -dir.y * length * ppu};
        const Vec2 line = along.y < 0 ? along * -1.f : along;  // a streak looks the same from either end
        // Rounding to tenths of a pixel keeps the name steady under tiny changes: the default
        // fields at 100 pixels a unit give builtin:streak:-27:239:20.
        auto tenths = [](float f) { return std::to_string(std::lround(f * 10)); };
        std::string name = "builtin:streak:" + tenths(line.x) + ":" + tenths(std::max(0.1f, line.y)) + ":" +
                           tenths(std::max(1.f, thickness * ppu));
        if (TexturePtr streak = b.LoadPicture(name, 0, 0)) {
            const Vec2 size{static_cast<float>(streak->width()), static_cast<float>(streak->height())};
            for (const Drop& d : drops_) {
                // Backs off half a streak, so the drop's position is the leading tip. It needs
                // along, because line may have been flipped.
                Vec2 corner = context.WorldToPixel(d.position) - along * 0.5f - size * 0.5f;
                Color col{color.r, color.g, color.b, std::min(1.f, color.a * d.alpha)};
                quad(corner, size, col);
            }
            b.DrawTriangles(streak.get(), v, idx, BlendMode::Alpha);
        }
    }
    if (rings_.empty()) return;
    v.clear();
    idx.clear();
    for (const Ring& r : rings_) {
        float t = r.age / kRingLife;
        Vec2 p = context.WorldToPixel(r.position);
        // The half-width grows from 40% to 100%: splashSize 0.2 at 100 pixels a unit goes from 4
        // to 10 pixels while the alpha fades towards 0.
        float w = splashSize * ppu * (0.4f + 0.6f * t) * 0.5f;
        float h = w * 0.35f;
        Color col{color.r, color.g, color.b, std::min(1.f, color.a * 1.4f) * (1 - t)};
        quad(p - Vec2{w, h}, {2 * w, 2 * h}, col);
    }
    if (auto ring = b.LoadPicture("builtin:ring", 0, 0)) b.DrawTriangles(ring.get(), v, idx, BlendMode::Alpha);
}

}  // namespace engine
