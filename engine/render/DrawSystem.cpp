#include "engine/render/DrawSystem.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/FullScreenPass.h"
#include "engine/render/Light2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Targets {
    TexturePtr world;  // the world at the render scale, when below full size
    TexturePtr scene;
    TexturePtr quarter;  // the soft focus's steps
    TexturePtr eighth;
    TexturePtr soft;
    TexturePtr lights;
    OcclusionGrid occlusion;
} targets;
DrawSystem::Stats stats;
float worldScale = 1;

// The spacing of full-size frames as they are drawn, for the first-start choice of a render scale.
struct PaceProbe {
    static constexpr int kSkipped = 30;  // the first frames load pictures and are slow anyway
    static constexpr int kMeasured = 120;
    std::chrono::steady_clock::time_point last{};
    std::vector<double> gaps;
    std::vector<double> overdraw;
    int seen = 0;
} probe;

void ProbeFrame(const RenderBackend& b) {
    auto now = std::chrono::steady_clock::now();
    if (probe.seen++ > PaceProbe::kSkipped && static_cast<int>(probe.gaps.size()) < PaceProbe::kMeasured) {
        probe.gaps.push_back(std::chrono::duration<double>(now - probe.last).count());
        probe.overdraw.push_back(b.lastOverdraw());
    }
    probe.last = now;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

TexturePtr& Sized(TexturePtr& t, RenderBackend& b, int w, int h) {
    if (!t || t->width() != w || t->height() != h) t = b.CreateTarget(w, h);
    return t;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool Shown(const Component* c) { return c->isActiveAndEnabled() && !c->destroyed() && !c->gameObject()->destroyed(); }

// The switched-on components of a kind, in hierarchy order: lights add up and passes lay over each
// other in the same order whichever was switched on first.
template <class T>
std::vector<T*> LiveInOrder() {
    std::vector<T*> out;
    T::Live().ForEach([&](T* c) {
        if (Shown(c)) out.push_back(c);
    });
    World& world = World::Get();
    std::sort(out.begin(), out.end(), [&](const T* a, const T* b) { return world.HierarchyBefore(a, b); });
    return out;
}

DrawContext MakeContext(RenderBackend& b, int width, int height) {
    DrawContext c;
    c.backend = &b;
    c.width = static_cast<float>(width);
    c.height = static_cast<float>(height);
    if (Camera* cam = Camera::main()) {
        c.view.position = cam->transform()->position();
        c.view.orthographicSize = cam->orthographicSize;
        c.view.background = cam->backgroundColor;
    }
    c.pixelsPerUnit = c.height / (2 * std::max(0.01f, c.view.orthographicSize));
    return c;
}

struct WorldItem {
    Renderer2D* r;
    int layer;
    float z;
};

// The world's renderers in drawing order; where they draw in pieces, each has worked out which
// parts of it will show.
std::vector<WorldItem> PrepareWorld(DrawContext& c) {
    std::vector<WorldItem> items;
    Renderer2D::Live().ForEach([&](Renderer2D* r) {
        if (Shown(r)) items.push_back({r, SortingLayers::Index(r->sortingLayer), r->transform()->localZ()});
    });
    World& world = World::Get();
    // Equal layer, order and depth draw in hierarchy order, so a tie never depends on which was switched on last.
    std::sort(items.begin(), items.end(), [&](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return world.HierarchyBefore(a.r, b.r);
    });
    targets.occlusion.Reset(static_cast<int>(c.width), static_cast<int>(c.height));
    if (c.backend->DrawsSpritesInPieces())
        for (auto i = items.rbegin(); i != items.rend(); ++i)
            HookGuard::Run(i->r, "PrepareDraw", [&] { i->r->PrepareDraw(c, targets.occlusion); });
    return items;
}

void DrawWorld(DrawContext& c, const std::vector<WorldItem>& items) {
    for (const WorldItem& i : items) HookGuard::Run(i.r, "Draw", [&] { i.r->Draw(c); });
    stats.renderers = static_cast<int>(items.size());
}

// Whole light-map texels around each light, with a margin for filtering, clamped to the map.
std::vector<std::array<int, 4>> LitTexels(const std::vector<Rect>& lit, int w, int h) {
    std::vector<std::array<int, 4>> out;
    for (const Rect& r : lit) {
        int x0 = std::max(0, static_cast<int>(std::floor(r.min.x)) - 2),
            y0 = std::max(0, static_cast<int>(std::floor(r.min.y)) - 2);
        int x1 = std::min(w, static_cast<int>(std::ceil(r.min.x + r.size.x)) + 2);
        int y1 = std::min(h, static_cast<int>(std::ceil(r.min.y + r.size.y)) + 2);
        if (x0 < x1 && y0 < y1) out.push_back({x0, y0, x1, y1});
    }
    return out;
}

// Whether the ambient light can be folded into the colours of the world's draws: the lit parts
// then need dst x map / ambient, which a doubled multiply by map / (2 x ambient) gives while the
// ambient is at least half of white in every channel.
bool FoldsAmbient(RenderBackend& b, Color ambient) {
    return b.Supports(BlendMode::MultiplyDouble) && std::min({ambient.r, ambient.g, ambient.b}) >= 0.5f;
}

// The light map is drawn at a quarter of the output's size each way: soft light needs no more, and each
// halving quarters the fill of drawing it.
constexpr int kLightMapDivisor = 4;
constexpr float kToMap = 1.f / static_cast<float>(kLightMapDivisor);

struct LightMap {
    bool drawn = false;  // the frame is to be multiplied by the lighting
    int width = 0;       // of the map, in texels
    int height = 0;
    std::vector<Rect> lit;  // light map texels where some light falls; none: the map is not drawn
    Color ambient;
};

// A box of the light map's tiling and the output pixels it lands on: either some light falls there,
// or the map holds just the ambient colour.
struct LightBox {
    Rect texels;
    Rect pixels;
    bool lit;
};

// Boxes that tile the map, for an output of c.width x c.height.
std::vector<LightBox> LightBoxes(const DrawContext& c, const LightMap& lights) {
    const int w = lights.width, h = lights.height;
    const float sx = c.width / static_cast<float>(w), sy = c.height / static_cast<float>(h);
    std::vector<std::array<int, 4>> boxes = LitTexels(lights.lit, w, h);
    std::vector<int> ys{0, h};
    for (const auto& r : boxes) ys.insert(ys.end(), {r[1], r[3]});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<LightBox> out;
    auto put = [&](int x0, int y0, int x1, int y1, bool lit) {
        out.push_back({{{static_cast<float>(x0), static_cast<float>(y0)},
                        {static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)}},
                       {{static_cast<float>(x0) * sx, static_cast<float>(y0) * sy},
                        {static_cast<float>(x1 - x0) * sx, static_cast<float>(y1 - y0) * sy}},
                       lit});
    };
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int y0 = ys[i], y1 = ys[i + 1];
        std::vector<std::pair<int, int>> spans;
        for (const auto& r : boxes)
            if (r[1] <= y0 && y1 <= r[3]) spans.push_back({r[0], r[2]});
        std::sort(spans.begin(), spans.end());
        int x = 0;
        for (auto [from, to] : spans) {
            if (to <= x) continue;
            if (from > x) put(x, y0, from, y1, false);
            put(std::max(x, from), y0, to, y1, true);
            x = to;
        }
        if (x < w) put(x, y0, w, y1, false);
    }
    return out;
}

// How the ambient light reached the world's draws.
enum class Fold {
    None,   // not at all: the whole frame is multiplied
    All,    // everywhere: the lit parts are brightened by a doubled multiply
    Unlit,  // away from the lights: the lit parts are multiplied by the map as they were drawn
};

// The output pixels of the light map's boxes where some light falls.
std::vector<Rect> LitPixels(const DrawContext& c, const LightMap& lights) {
    std::vector<Rect> out;
    for (const LightBox& box : LightBoxes(c, lights))
        if (box.lit) out.push_back(box.pixels);
    return out;
}

// Multiplies the frame by the light map, and by `tint` as well. Away from every light the map holds
// just the ambient colour, so those parts take a flat multiply and only the lit parts read the map:
// the same pixels for a fraction of the fill. With the ambient (and tint) folded into the world's
// colours there the flat parts are already right and only the lit parts are drawn.
void ApplyLightMap(DrawContext& c, const LightMap& lights, Color tint, Fold fold) {
    RenderBackend& b = *c.backend;
    const Color ambient = lights.ambient;
    for (const LightBox& box : LightBoxes(c, lights)) {
        if (!box.lit) {
            if (fold == Fold::None) b.FillRect(box.pixels, Times(ambient, tint), BlendMode::Multiply);
            continue;
        }
        Texture& map = *targets.lights;
        if (fold == Fold::All)
            b.DrawTexture(map, box.texels, box.pixels, 0, {}, false, false,
                          {0.5f / ambient.r, 0.5f / ambient.g, 0.5f / ambient.b, 1}, BlendMode::MultiplyDouble);
        else b.DrawTexture(map, box.texels, box.pixels, 0, {}, false, false, tint, BlendMode::Multiply);
    }
}

// Copies the unlit `frame` over the output and lights it on the way, where a multiply of the whole
// frame came first: away from every light the copy itself is tinted by the ambient colour (and
// `tint`), and only the lit parts take a multiply. Every copy goes before every multiply, so each kind
// reaches the rasteriser as one draw of one picture.
void CopyLit(DrawContext& c, Texture& frame, const LightMap& lights, Color tint, Fold fold) {
    RenderBackend& b = *c.backend;
    const std::vector<LightBox> boxes = LightBoxes(c, lights);
    const Color unlit = fold == Fold::Unlit ? Color{1, 1, 1, 1} : Times(lights.ambient, tint);
    for (const LightBox& box : boxes)
        b.DrawTexture(frame, box.pixels, box.pixels, 0, {}, false, false, box.lit ? Color{1, 1, 1, 1} : unlit,
                      BlendMode::Copy);
    for (const LightBox& box : boxes)
        if (box.lit)
            b.DrawTexture(*targets.lights, box.texels, box.pixels, 0, {}, false, false, tint, BlendMode::Multiply);
}

// Drawn before anything else of the frame: switching targets after the world is drawn would make the
// rasteriser finish the world before it could take the lights, and again before the multiply.
LightMap DrawLightMap(DrawContext& c) {
    LightMap out;
    std::vector<Light2D*> lights = LiveInOrder<Light2D>();
    stats.lit = !lights.empty();
    if (lights.empty()) return out;
    RenderBackend& b = *c.backend;
    Color ambient{0, 0, 0, 1};
    for (Light2D* l : lights)
        if (l->lightType == Light2D::Type::Global)
            ambient = {ambient.r + l->color.r * l->intensity, ambient.g + l->color.g * l->intensity,
                       ambient.b + l->color.b * l->intensity, 1};
    out.ambient = {std::min(1.f, ambient.r), std::min(1.f, ambient.g), std::min(1.f, ambient.b), 1};
    // Lights only add, and the map holds no more than white: under a white ambient it is white
    // whatever the lights, and multiplying by it would change nothing.
    if (std::min({out.ambient.r, out.ambient.g, out.ambient.b}) >= 1) return out;
    out.drawn = true;
    out.width = std::max(1, static_cast<int>(c.width) / kLightMapDivisor);
    out.height = std::max(1, static_cast<int>(c.height) / kLightMapDivisor);
    struct Shape {
        TexturePtr picture;
        Rect at;  // map texels
        Color color;
    };
    std::vector<Shape> shapes;
    TexturePtr glow = b.LoadPicture("builtin:glow", 0, 0);
    for (Light2D* l : lights) {
        if (l->lightType == Light2D::Type::Global || l->intensity <= 0) continue;
        Vec2 p = c.WorldToPixel(l->transform()->position()) * kToMap;
        TexturePtr shape = glow;
        Vec2 size{l->outerRadius * 2 * c.pixelsPerUnit * kToMap, l->outerRadius * 2 * c.pixelsPerUnit * kToMap};
        if (l->lightType == Light2D::Type::Sprite && !l->sprite.empty()) {
            shape = b.LoadPicture(l->sprite, 0, 0);
            size = l->size * c.pixelsPerUnit * kToMap;
        }
        const Rect at{p - size * 0.5f, size};
        // A light wholly off the map adds nothing to it.
        const bool onMap = at.min.x < static_cast<float>(out.width) && at.min.x + at.size.x > 0 &&
                           at.min.y < static_cast<float>(out.height) && at.min.y + at.size.y > 0;
        if (shape && onMap)
            shapes.push_back({shape, at, {l->color.r, l->color.g, l->color.b, std::min(1.f, l->intensity)}});
    }
    // With no light on it the map is the ambient colour alone, which a flat multiply gives: the
    // target and its clear are left out.
    if (shapes.empty()) return out;
    TexturePtr& map = Sized(targets.lights, b, out.width, out.height);
    if (!map) return out;
    b.SetTarget(map.get());
    b.Clear(out.ambient);
    for (const Shape& s : shapes) {
        const Texture& t = *s.picture;
        b.DrawTexture(t, {{0, 0}, {static_cast<float>(t.width()), static_cast<float>(t.height())}}, s.at, 0,
                      s.at.size * 0.5f, false, false, s.color, BlendMode::Add);
        out.lit.push_back(s.at);
    }
    return out;
}

float BlurWeight() {
    float weight = 0;
    for (PostProcessVolume* v : LiveInOrder<PostProcessVolume>())
        if (v->isGlobal) weight = std::max(weight, std::clamp(v->weight, 0.f, 1.f) * v->blurStrength);
    return std::min(weight, 1.f);
}

// Soft focus: the frame shrunk to a quarter, then to an eighth, stretched back to a quarter and laid
// over itself into `out` at the blur weight. Every step filters, so the blur is smooth: one shrink by
// eight and one stretch by eight left edges as staircases of eight-pixel steps. A frame still to be
// lit (`unlit`) is lit as it is copied, and its quarter copy is lit at its own size: one pass over the
// screen where lighting the frame first took two.
void DrawBlurOver(DrawContext& c, Texture& scene, Texture* out, float weight, const LightMap* unlit, Color tint,
                  Fold fold) {
    RenderBackend& b = *c.backend;
    const int w = std::max(1, static_cast<int>(c.width) / 4), h = std::max(1, static_cast<int>(c.height) / 4);
    const int w8 = std::max(1, w / 2), h8 = std::max(1, h / 2);
    TexturePtr& quarter = Sized(targets.quarter, b, w, h);
    TexturePtr& eighth = Sized(targets.eighth, b, w8, h8);
    TexturePtr& soft = Sized(targets.soft, b, w, h);
    if (!quarter || !eighth || !soft) return;
    const Rect all{{0, 0}, {static_cast<float>(scene.width()), static_cast<float>(scene.height())}};
    const Rect quarterRect{{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
    const Rect eighthRect{{0, 0}, {static_cast<float>(w8), static_cast<float>(h8)}};
    b.SetTarget(quarter.get());
    b.DrawTexture(scene, all, quarterRect, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
    if (unlit) {
        DrawContext quarterContext = c;
        quarterContext.width = static_cast<float>(w);
        quarterContext.height = static_cast<float>(h);
        ApplyLightMap(quarterContext, *unlit, tint, fold);
    }
    b.SetTarget(eighth.get());
    b.DrawTexture(*quarter, quarterRect, eighthRect, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
    b.SetTarget(soft.get());
    b.DrawTexture(*eighth, eighthRect, quarterRect, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
    b.SetTarget(out);
    // The frame is opaque, so it is copied: nothing of the output beneath needs reading.
    if (unlit) CopyLit(c, scene, *unlit, tint, fold);
    else b.DrawTexture(scene, all, {{0, 0}, {c.width, c.height}}, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
    b.DrawTexture(*soft, quarterRect, {{0, 0}, {c.width, c.height}}, 0, {}, false, false, {1, 1, 1, weight},
                  BlendMode::Alpha);
}

Color PassTint(const FullScreenPass& p) {
    Color tint = Color::Lerp({1, 1, 1, 1}, p.tint, std::clamp(p.intensity, 0.f, 1.f));
    tint.a = 1;
    return tint;
}

// The passes' multiplies up to the first overlay: they commute with all that comes before them (the
// world, its lighting, the blur and the stretch all scale with the colours drawn), so they can be taken
// into the world's colours or its lighting rather than fill the screen once more each.
struct PassFold {
    Color tint{1, 1, 1, 1};
    int passes = 0;  // how many active passes, in order, have their multiply taken in
};

PassFold FoldablePasses() {
    PassFold fold;
    for (FullScreenPass* p : LiveInOrder<FullScreenPass>()) {
        if (p->intensity <= 0) continue;
        fold.tint = Times(fold.tint, PassTint(*p));
        ++fold.passes;
        if (!p->overlay.empty()) break;
    }
    return fold;
}

// `folded` active passes have their multiply taken in already.
void DrawFullScreenPasses(DrawContext& c, int folded) {
    RenderBackend& b = *c.backend;
    for (FullScreenPass* p : LiveInOrder<FullScreenPass>()) {
        if (p->intensity <= 0) continue;
        float k = std::clamp(p->intensity, 0.f, 1.f);
        if (folded > 0) --folded;
        else b.FillRect({{0, 0}, {c.width, c.height}}, PassTint(*p), BlendMode::Multiply);
        if (p->overlay.empty()) continue;
        // Made at half the output's size and stretched: the frost round the screen keeps its look, its
        // crystal lines a touch softer, at a quarter of the memory (8 MB at 1080p).
        const int shrink = b.StretchesInPlace() ? 2 : 1;
        if (TexturePtr o =
                b.LoadPicture(p->overlay, static_cast<int>(c.width) / shrink, static_cast<int>(c.height) / shrink))
            b.DrawTexture(*o, {{0, 0}, {static_cast<float>(o->width()), static_cast<float>(o->height())}},
                          {{0, 0}, {c.width, c.height}}, 0, {}, false, false, {1, 1, 1, p->overlayOpacity * k},
                          BlendMode::Alpha);
    }
}

// The world's size at the render scale; the game area's own size at full scale.
std::pair<int, int> WorldSize(RenderBackend& b) {
    if (worldScale >= 1) return {b.width(), b.height()};
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(b.width()) * worldScale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(b.height()) * worldScale)))};
}

// The world drawn below full size, stretched over the game area. It is opaque, so it is copied:
// nothing of the screen beneath needs reading.
void StretchWorld(DrawContext& full, Texture& world) {
    full.backend->SetTarget(nullptr);
    full.backend->DrawTexture(world, {{0, 0}, {static_cast<float>(world.width()), static_cast<float>(world.height())}},
                              {{0, 0}, {full.width, full.height}}, 0, {}, false, false, {1, 1, 1, 1}, BlendMode::Copy);
}

}  // namespace

void DrawSystem::Draw(RenderBackend& b) {
    auto [ww, wh] = WorldSize(b);
    if (ww == b.width() && wh == b.height()) ProbeFrame(b);
    stats.worldWidth = ww;
    stats.worldHeight = wh;
    DrawContext c = MakeContext(b, ww, wh);
    LightMap lights = DrawLightMap(c);
    b.BeginFrame();
    float weight = BlurWeight();
    stats.blurred = weight > 0.01f;
    TexturePtr world;
    if (ww != b.width() || wh != b.height()) world = Sized(targets.world, b, ww, wh);
    TexturePtr scene;
    if (stats.blurred) scene = Sized(targets.scene, b, ww, wh);
    if (scene) b.SetTarget(scene.get());
    else if (world) b.SetTarget(world.get());
    // Away from the lights the ambient can go into the world's colours wherever draws can be cut at the
    // edges of the lit parts; everywhere only where the lit parts can be brightened back.
    Fold fold = Fold::None;
    if (lights.drawn && FoldsAmbient(b, lights.ambient)) fold = Fold::All;
    else if (lights.drawn && b.DrawsSpritesInPieces()) fold = Fold::Unlit;
    // The passes' multiply goes where the lighting multiplies anyway, or else into the world's colours
    // where a colour costs a draw nothing (SDL's software blitter takes a slower path for a tinted
    // picture than a multiply of the screen costs).
    PassFold passes = FoldablePasses();
    if (!lights.drawn && !b.DrawsSpritesInPieces()) passes = {};
    const Color darkened = fold != Fold::None ? Times(lights.ambient, passes.tint)
                           : lights.drawn     ? Color{1, 1, 1, 1}
                                              : passes.tint;
    b.SetAmbient(darkened);
    if (fold == Fold::Unlit && !b.SetLitParts(LitPixels(c, lights))) {
        fold = Fold::None;
        b.SetAmbient({1, 1, 1, 1});
    }
    std::vector<WorldItem> items = PrepareWorld(c);
    // Opaque pictures over the whole screen (a sky, a wall) leave the clear nothing to show.
    if (!targets.occlusion.AllCovered()) b.Clear(c.view.background);
    DrawWorld(c, items);
    b.SetAmbient({1, 1, 1, 1});
    const Color lightTint = fold == Fold::All ? Color{1, 1, 1, 1} : passes.tint;
    // A blurred frame with the lighting still to apply is lit as it is copied out.
    const bool litOnCopy = scene && lights.drawn && fold != Fold::All;
    if (lights.drawn && !litOnCopy) ApplyLightMap(c, lights, lightTint, fold);
    if (scene) DrawBlurOver(c, *scene, world.get(), weight, litOnCopy ? &lights : nullptr, lightTint, fold);
    DrawContext full = MakeContext(b, b.width(), b.height());
    if (world) StretchWorld(full, *world);
    // Over the stretched world at full size, so the overlay's pictures stay crisp.
    DrawFullScreenPasses(full, passes.passes);
}

void DrawSystem::SetRenderScale(float scale) {
    worldScale = std::clamp(scale, 0.25f, 1.f);
    if (worldScale >= 1) targets.world = nullptr;
}

float DrawSystem::renderScale() { return worldScale; }

std::optional<bool> DrawSystem::ShouldDrawSmaller() {
    if (static_cast<int>(probe.gaps.size()) < PaceProbe::kMeasured) return std::nullopt;
    // A frame a little late now and then is the display's doing; 55 a second is still holding 60.
    const bool holds = Median(probe.gaps) <= 1.0 / 55.0;
    // Drawing at two thirds fills 0.44 of the world's pixels but adds one screen for the stretch:
    // it pays only where the world fills about three screens a frame (the software renderer, which
    // cannot skip hidden parts), not where hidden parts are skipped already.
    return !holds && Median(probe.overdraw) >= 3.0;
}

void DrawSystem::ReleaseTextures() {
    targets = {};
    for (Renderer2D* r : World::Get().FindObjectsOfType<Renderer2D>(true)) r->ReleaseTextures();
}

const DrawSystem::Stats& DrawSystem::lastFrame() { return stats; }

}  // namespace engine
