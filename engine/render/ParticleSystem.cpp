#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kRingLife = 0.35f;
}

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
}

void ParticleSystem::Awake() {
    random_.seed(seed);
    playing_ = playOnAwake && kind != Kind::Burst;
}

Vec2 ParticleSystem::Centre() const { return followView && viewKnown_ ? viewCentre_ : transform()->position(); }

void ParticleSystem::Spawn(Vec2 at) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    float jitter = 1 + (unit(random_) * 2 - 1) * speedJitter;
    Vec2 vel = velocity * jitter;
    if (kind == Kind::Snow) vel.x += (unit(random_) * 2 - 1) * 0.6f;
    drops_.push_back({at, vel, 0, 0.8f + 0.4f * unit(random_)});
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    Vec2 at = transform()->position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        if (kind == Kind::Burst) rings_.push_back({at + Vec2{unit(random_) * area.x, 0}, 0});
        else Spawn(at + Vec2{unit(random_) * area.x, unit(random_) * area.y});
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Drop& d : drops_) {
        d.position += d.velocity * dt;
        d.age += dt;
    }
    for (Ring& r : rings_) r.age += dt;
    for (const Drop& d : drops_)
        if (splashes && d.position.y <= groundY && static_cast<int>(rings_.size()) < maxParticles / 4)
            rings_.push_back({{d.position.x, groundY}, 0});
    std::erase_if(drops_, [&](const Drop& d) { return d.age >= lifetime || d.position.y <= groundY; });
    std::erase_if(rings_, [](const Ring& r) { return r.age >= kRingLife; });
    if (!playing_ || kind == Kind::Burst) return;
    carry_ += rate * dt;
    std::uniform_real_distribution<float> across(-0.5f, 0.5f);
    std::uniform_real_distribution<float> down(0.f, 1.f);
    Vec2 c = Centre();
    // Drops start over the top edge, spread a little down the area so the first second is not empty.
    float fallOffset = -velocity.x * (area.y / std::max(1.f, std::abs(velocity.y))) * 0.5f;
    while (carry_ >= 1 && static_cast<int>(drops_.size()) < maxParticles) {
        carry_ -= 1;
        float y = c.y + area.y * 0.5f - down(random_) * area.y * 0.1f;
        Spawn({c.x + fallOffset + across(random_) * area.x, y});
    }
    if (carry_ >= 1) carry_ = 0;
}

void ParticleSystem::Draw(DrawContext& context) {
    viewCentre_ = context.view.position;
    viewKnown_ = true;
    RenderBackend& b = *context.backend;
    std::vector<Vertex2D> v;
    std::vector<int> idx;
    v.reserve(drops_.size() * 4);
    idx.reserve(drops_.size() * 6);
    auto quad = [&](Vec2 a, Vec2 bb, Vec2 c, Vec2 d, Color col, bool textured) {
        int base = static_cast<int>(v.size());
        v.push_back({a, col, textured ? Vec2{0, 0} : Vec2{}});
        v.push_back({bb, col, textured ? Vec2{1, 0} : Vec2{}});
        v.push_back({c, col, textured ? Vec2{1, 1} : Vec2{}});
        v.push_back({d, col, textured ? Vec2{0, 1} : Vec2{}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    };
    const float ppu = context.pixelsPerUnit;
    if (kind == Kind::Snow) {
        for (const Drop& d : drops_) {
            Vec2 p = context.WorldToPixel(d.position);
            float r = std::max(1.5f, thickness * 3 * ppu);
            Color col{1, 1, 1, std::min(1.f, color.a * 1.6f * d.alpha)};
            quad(p + Vec2{-r, -r}, p + Vec2{r, -r}, p + Vec2{r, r}, p + Vec2{-r, r}, col, true);
        }
        if (auto disc = b.LoadPicture("builtin:disc", 0, 0)) b.DrawTriangles(disc.get(), v, idx, BlendMode::Alpha);
    } else {
        Vec2 dir = velocity.Normalized();
        Vec2 along{dir.x * length * ppu, -dir.y * length * ppu};
        Vec2 side{-along.y, along.x};
        side = side.Normalized() * std::max(1.f, thickness * ppu) * 0.5f;
        for (const Drop& d : drops_) {
            Vec2 head = context.WorldToPixel(d.position);
            Vec2 tail = head - along;
            Color col{color.r, color.g, color.b, std::min(1.f, color.a * d.alpha)};
            quad(tail - side, tail + side, head + side, head - side, col, false);
        }
        b.DrawTriangles(nullptr, v, idx, BlendMode::Alpha);
    }
    if (rings_.empty()) return;
    v.clear();
    idx.clear();
    for (const Ring& r : rings_) {
        float t = r.age / kRingLife;
        Vec2 p = context.WorldToPixel(r.position);
        float w = splashSize * ppu * (0.4f + 0.6f * t) * 0.5f;
        float h = w * 0.35f;
        Color col{color.r, color.g, color.b, std::min(1.f, color.a * 1.4f) * (1 - t)};
        quad(p + Vec2{-w, -h}, p + Vec2{w, -h}, p + Vec2{w, h}, p + Vec2{-w, h}, col, true);
    }
    if (auto ring = b.LoadPicture("builtin:ring", 0, 0)) b.DrawTriangles(ring.get(), v, idx, BlendMode::Alpha);
}

}  // namespace engine
