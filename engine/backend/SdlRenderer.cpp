#include "engine/backend/SdlRenderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/backend/QuadClipper.h"
#include "engine/backend/SdlTexture.h"

namespace engine::backend {
namespace {

Uint8 Byte(float f) { return static_cast<Uint8>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool Multiplies(BlendMode b) { return b == BlendMode::Multiply || b == BlendMode::MultiplyDouble; }

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Copy: return SDL_BLENDMODE_NONE;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::MultiplyDouble:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDOPERATION_ADD);
        default: return SDL_BLENDMODE_BLEND;
    }
}

// The part of a rectangle inside the w x h output, in pixels.
double ShownArea(float x, float y, float rw, float rh, float w, float h) {
    float x0 = std::max(0.f, x), y0 = std::max(0.f, y), x1 = std::min(w, x + rw), y1 = std::min(h, y + rh);
    return x0 < x1 && y0 < y1 ? static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0) : 0.0;
}

double TrianglesArea(const SDL_Vertex* v, const int* indices, size_t count) {
    double area = 0;
    for (size_t i = 0; i + 2 < count; i += 3) {
        SDL_FPoint a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
        area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) * 0.5;
    }
    return area;
}

const SdlTexture& Sdl(const Texture& t) { return static_cast<const SdlTexture&>(t); }

// Whether an unrotated blended draw leaves every pixel of the areaWidth x areaHeight output as it was:
// fully transparent, or showing only see-through texels there (a frame whose opaque rim lies off
// screen). A texel of margin keeps the filtered edge of the visible part.
bool ChangesNothing(const Texture& texture, const Rect& source, const Rect& dest, bool flipX, bool flipY, Color tint,
                    BlendMode blend, float areaWidth, float areaHeight) {
    if (blend != BlendMode::Alpha && blend != BlendMode::Add) return false;
    if (tint.a <= 0) return true;
    const AlphaCoverage* coverage = texture.coverage();
    if (!coverage || dest.size.x <= 0 || dest.size.y <= 0) return false;
    float x0 = std::max(0.f, dest.min.x), y0 = std::max(0.f, dest.min.y);
    float x1 = std::min(areaWidth, dest.min.x + dest.size.x), y1 = std::min(areaHeight, dest.min.y + dest.size.y);
    if (x0 >= x1 || y0 >= y1) return true;
    // Output span -> fraction of the destination -> texels, mirrored when flipped.
    float u0 = (x0 - dest.min.x) / dest.size.x, u1 = (x1 - dest.min.x) / dest.size.x;
    float v0 = (y0 - dest.min.y) / dest.size.y, v1 = (y1 - dest.min.y) / dest.size.y;
    if (flipX) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
    if (flipY) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
    int tx0 = static_cast<int>(std::floor(source.min.x + u0 * source.size.x)) - 1;
    int ty0 = static_cast<int>(std::floor(source.min.y + v0 * source.size.y)) - 1;
    int tx1 = static_cast<int>(std::ceil(source.min.x + u1 * source.size.x)) + 1;
    int ty1 = static_cast<int>(std::ceil(source.min.y + v1 * source.size.y)) + 1;
    return !coverage->AnyVisible(tx0, ty0, tx1, ty1);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, const std::filesystem::path& cacheFolder)
    : renderer_(renderer), maker_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_ = std::make_unique<TextureCache>(renderer_, cacheFolder);
    fonts_ = std::make_unique<FontLibrary>();
    text_ = std::make_unique<TextRenderer>(*fonts_);
    UpdateLetterbox();
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync,
                                                    const std::filesystem::path& cacheFolder) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, 0);
    if (!r) return nullptr;
    auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, cacheFolder));
    // A window's first frame sets the HUD's texts; a headless run may set none.
    renderer->fonts_->ReadConfigAhead();
    return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, const std::filesystem::path& cacheFolder) {
    // calloc hands a picture this large over as untouched zero pages: a headless run that never
    // draws pays nothing for its 8 MB, where SDL's own surface would clear every byte.
    const int pitch = width * 4;
    void* pixels = std::calloc(size_t(height), size_t(pitch));
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        SDL_FreeSurface(s);
        std::free(pixels);
        return nullptr;
    }
    auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s, cacheFolder));
    renderer->pixels_ = pixels;
    return renderer;
}

SdlRenderer::~SdlRenderer() {
    queue_.Discard();
    prescaled_.clear();
    scratch_.reset();
    text_.reset();
    fonts_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    std::free(pixels_);
}

void SdlRenderer::UpdateLetterbox() {
    DrawQueued();
    int w = 0, h = 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int gw = w, gh = h;
    // Keep 16:9: bars left and right on wide outputs, above and below on tall ones.
    if (static_cast<long long>(w) * 9 > static_cast<long long>(h) * 16) gw = h * 16 / 9;
    else gh = w * 9 / 16;
    viewport_ = {(w - gw) / 2, (h - gh) / 2, std::max(1, gw), std::max(1, gh)};
    barless_ = viewport_.w == w && viewport_.h == h;
    SDL_RenderSetViewport(renderer_, &viewport_);
}

void SdlRenderer::BeginFrame() {
    DrawQueued();
    SDL_SetRenderTarget(renderer_, nullptr);
    target_ = nullptr;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &viewport_);
}

void SdlRenderer::Present() {
    DrawQueued();
    SDL_RenderPresent(renderer_);
    // The frame is rasterised once it is on screen: nothing waits for uploads until the next draws.
    textures_->BetweenFrames();
    lastOverdraw_ = filled_ / std::max(1.0, static_cast<double>(viewport_.w) * static_cast<double>(viewport_.h));
    filled_ = 0;
    queuedIndices_ = 0;
    ++frame_;
    if (!prescaled_.empty()) DropStalePrescaled();
}

void SdlRenderer::HandOver(size_t indices) {
    constexpr size_t kEvery = 1500;  // indices: 250 quads
    using Flush = void(APIENTRY*)();
    static const auto glFlush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
    queuedIndices_ += indices;
    if (queuedIndices_ < kEvery || !maker_.opengl() || !glFlush) return;
    SDL_RenderFlush(renderer_);
    glFlush();
    queuedIndices_ = 0;
}

TexturePtr SdlRenderer::LoadPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) {
    return textures_->Get(resourcePath, pixelWidth, pixelHeight);
}

void SdlRenderer::PrefetchPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) {
    textures_->Prefetch(resourcePath, pixelWidth, pixelHeight);
}

Vec2 SdlRenderer::PictureSize(const std::string& resourcePath) { return textures_->NativeSize(resourcePath); }

TexturePtr SdlRenderer::RenderText(const TextStyle& style) {
    SDL_Surface* s = text_->Render(style);
    if (!s) return nullptr;
    SDL_Texture* t = maker_.FromSurface(s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    return std::make_shared<SdlTexture>(t, w, h);
}

Vec2 SdlRenderer::MeasureText(const TextStyle& style) { return text_->Measure(style); }

SDL_FPoint SdlRenderer::OutputSize() const {
    if (target_) return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
}

Color SdlRenderer::Darkened(Color c, BlendMode blend) const {
    if (Multiplies(blend)) return c;
    return {c.r * ambient_.r, c.g * ambient_.g, c.b * ambient_.b, c.a};
}

void SdlRenderer::SetAmbient(Color ambient) {
    ambient_ = ambient;
    litParts_.Clear();
}

bool SdlRenderer::SetLitParts(const std::vector<Rect>& lit) {
    if (software_) return false;
    litParts_.Set(ambient_, lit);
    // The parts darken the colours themselves.
    if (litParts_.active()) ambient_ = {1, 1, 1, 1};
    return true;
}

bool SdlRenderer::DarkensParts(BlendMode blend) const { return litParts_.active() && !Multiplies(blend); }

void SdlRenderer::DrawParts(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    litParts_.Darken(vertices, indices);
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    HandOver(indices.size());
}

void SdlRenderer::DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float degrees, Vec2 centre,
                              bool flipX, bool flipY, Color tint, BlendMode blend) {
    // Filling pixels is the cost of a frame, so a draw that would leave them all unchanged is dropped.
    const SDL_FPoint area = OutputSize();
    if (degrees == 0 && ChangesNothing(texture, source, dest, flipX, flipY, tint, blend, area.x, area.y)) return;
    const SdlTexture& picture = Sdl(texture);
    SDL_Texture* t = picture.sdl();
    SDL_Color c = ToSdl(Darkened(tint, blend));
    // The software renderer's blits at a texel a pixel leave out what shows nothing as they are queued.
    if (degrees == 0 && !software_ && DrawShownParts(picture, source, dest, flipX, flipY, c, blend)) return;
    if (degrees == 0 && !software_) {
        const float pw = static_cast<float>(picture.pageWidth()), ph = static_cast<float>(picture.pageHeight());
        SDL_FRect uv{(static_cast<float>(picture.area().x) + source.min.x) / pw,
                     (static_cast<float>(picture.area().y) + source.min.y) / ph, source.size.x / pw,
                     source.size.y / ph};
        if (flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
        if (flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
        DrawQuad(t, uv, {dest.min.x, dest.min.y, dest.size.x, dest.size.y}, c, blend);
        return;
    }
    // Lit parts are only ever set on the GPU path.
    if (DarkensParts(blend)) {
        DrawTurned(picture, source, dest, degrees, centre, flipX, flipY, c, blend);
        return;
    }
    SDL_Rect src{picture.area().x + static_cast<int>(source.min.x), picture.area().y + static_cast<int>(source.min.y),
                 static_cast<int>(std::lround(source.size.x)), static_cast<int>(std::lround(source.size.y))};
    SDL_FRect dst{dest.min.x, dest.min.y, dest.size.x, dest.size.y};
    SDL_FPoint ctr{centre.x, centre.y};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL's software renderer places a copy at whole pixels, its size cut to whole pixels too. A turned
    // picture is scaled before it is turned, so it is made ready at its size alone and turns as before.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const int baked = degrees == 0 ? flip : 0;
    if (degrees == 0 && flip == 0 && DrawStretched(picture, src, dst, c, blend)) return;
    std::shared_ptr<SDL_Texture> drawn = picture.shared();
    if (w != src.w || h != src.h || baked != 0)
        if (std::shared_ptr<SDL_Texture> ready = Prescaled(picture, src, w, h, baked)) {
            drawn = std::move(ready);
            src = {0, 0, w, h};
            flip &= ~baked;
        }
    const OpaqueParts::Source texels{source.min.x,
                                     source.min.y,
                                     source.size.x,
                                     source.size.y,
                                     w,
                                     h,
                                     (baked & SDL_FLIP_HORIZONTAL) != 0,
                                     (baked & SDL_FLIP_VERTICAL) != 0};
    if (degrees == 0 && flip == 0 && Queue(picture, drawn, src, dst, texels, c, blend)) return;
    DrawQueued();
    Filled(degrees == 0 ? ShownArea(dst.x, dst.y, dst.w, dst.h, area.x, area.y) : static_cast<double>(dst.w * dst.h));
    t = drawn.get();
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureBlendMode(t, ToSdl(blend));
    if (degrees == 0 && flip == 0) SDL_RenderCopyF(renderer_, t, &src, &dst);
    else SDL_RenderCopyExF(renderer_, t, &src, &dst, degrees, &ctr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawTurned(const SdlTexture& picture, const Rect& source, const Rect& dest, float degrees,
                             Vec2 centre, bool flipX, bool flipY, SDL_Color color, BlendMode blend) {
    const float pw = static_cast<float>(picture.pageWidth()), ph = static_cast<float>(picture.pageHeight());
    float u0 = (static_cast<float>(picture.area().x) + source.min.x) / pw, u1 = u0 + source.size.x / pw;
    float v0 = (static_cast<float>(picture.area().y) + source.min.y) / ph, v1 = v0 + source.size.y / ph;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Clockwise on the screen about the centre, as SDL turns a copy.
    const Vec2 pivot = dest.min + centre;
    const float turn = degrees * 3.14159265f / 180.f, cs = std::cos(turn), sn = std::sin(turn);
    auto at = [&](float x, float y) {
        const float dx = x - pivot.x, dy = y - pivot.y;
        return SDL_FPoint{pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs};
    };
    const float x0 = dest.min.x, y0 = dest.min.y, x1 = x0 + dest.size.x, y1 = y0 + dest.size.y;
    quadVertices_ = {{at(x0, y0), color, {u0, v0}},
                     {at(x1, y0), color, {u1, v0}},
                     {at(x1, y1), color, {u1, v1}},
                     {at(x0, y1), color, {u0, v1}}};
    quadIndices_ = {0, 1, 2, 0, 2, 3};
    Filled(static_cast<double>(dest.size.x * dest.size.y));
    UseForGeometry(picture.sdl(), blend);
    SDL_RenderFlush(renderer_);
    DrawParts(picture.sdl(), quadVertices_, quadIndices_);
    SDL_RenderFlush(renderer_);
}

bool SdlRenderer::DrawShownParts(const SdlTexture& picture, const Rect& source, const Rect& dest, bool flipX,
                                 bool flipY, SDL_Color color, BlendMode blend) {
    const AlphaCoverage* coverage = picture.coverage();
    if ((blend != BlendMode::Alpha && blend != BlendMode::Add) || !coverage || dest.size.x <= 0 || dest.size.y <= 0)
        return false;
    const SDL_FPoint area = OutputSize();
    const float x0 = std::max(0.f, dest.min.x), y0 = std::max(0.f, dest.min.y);
    const float x1 = std::min(area.x, dest.min.x + dest.size.x), y1 = std::min(area.y, dest.min.y + dest.size.y);
    // Smaller pictures cost more in quads than they would save in pixels.
    if (x0 >= x1 || y0 >= y1 || (x1 - x0) * (y1 - y0) < area.x * area.y / 8) return false;
    constexpr float kCell = 16;
    const int c0 = static_cast<int>(std::floor(x0 / kCell)), c1 = static_cast<int>(std::ceil(x1 / kCell));
    const int r0 = static_cast<int>(std::floor(y0 / kCell)), r1 = static_cast<int>(std::ceil(y1 / kCell));
    // Output pixels [from, to) -> the texels they sample, a texel of margin for filtering.
    auto texels = [](float from, float to, float at, float size, float first, float span, bool flip, int& t0, int& t1) {
        float a = (from - at) / size, b = (to - at) / size;
        if (flip) std::tie(a, b) = std::pair(1 - b, 1 - a);
        t0 = static_cast<int>(std::floor(first + a * span)) - 1;
        t1 = static_cast<int>(std::ceil(first + b * span)) + 1;
    };
    parts_.Reset(c1 - c0, r1 - r0);
    for (int r = r0; r < r1; ++r) {
        int ty0, ty1;
        texels(std::max(y0, static_cast<float>(r) * kCell), std::min(y1, static_cast<float>(r + 1) * kCell), dest.min.y,
               dest.size.y, source.min.y, source.size.y, flipY, ty0, ty1);
        for (int col = c0; col < c1; ++col) {
            int tx0, tx1;
            texels(std::max(x0, static_cast<float>(col) * kCell), std::min(x1, static_cast<float>(col + 1) * kCell),
                   dest.min.x, dest.size.x, source.min.x, source.size.x, flipX, tx0, tx1);
            if (coverage->AnyVisible(tx0, ty0, tx1, ty1)) parts_.Show(col - c0, r - r0);
        }
    }
    const SDL_Rect& at = picture.area();
    const float pw = static_cast<float>(picture.pageWidth()), ph = static_cast<float>(picture.pageHeight());
    SDL_SetTextureColorMod(picture.sdl(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(picture.sdl(), color.a);
    SDL_SetTextureBlendMode(picture.sdl(), ToSdl(blend));
    for (const ShownCells::Piece& p : parts_.Group()) {
        const float left = std::max(x0, static_cast<float>(c0 + p.first) * kCell);
        const float right = std::min(x1, static_cast<float>(c0 + p.end) * kCell);
        const float top = std::max(y0, static_cast<float>(r0 + p.top) * kCell);
        const float bottom = std::min(y1, static_cast<float>(r0 + p.bottom) * kCell);
        // Fractions of the picture's place at the piece's edges, mirrored when flipped.
        float u0 = (left - dest.min.x) / dest.size.x, u1 = (right - dest.min.x) / dest.size.x;
        float v0 = (top - dest.min.y) / dest.size.y, v1 = (bottom - dest.min.y) / dest.size.y;
        if (flipX) u0 = 1 - u0, u1 = 1 - u1;
        if (flipY) v0 = 1 - v0, v1 = 1 - v1;
        auto u = [&](float f) { return (static_cast<float>(at.x) + source.min.x + f * source.size.x) / pw; };
        auto v = [&](float f) { return (static_cast<float>(at.y) + source.min.y + f * source.size.y) / ph; };
        DrawQuad(picture.sdl(), {u(u0), v(v0), u(u1) - u(u0), v(v1) - v(v0)}, {left, top, right - left, bottom - top},
                 color, blend);
    }
    return true;
}

bool SdlRenderer::Queue(const SdlTexture& picture, std::shared_ptr<SDL_Texture> texture, const SDL_Rect& src,
                        const SDL_FRect& dst, const OpaqueParts::Source& texels, SDL_Color color, BlendMode blend) {
    // Only on the screen: an opaque texel blended keeps a target's own alpha on some blitters, copied
    // it does not.
    if (!software_ || target_ || src.w != texels.drawnWidth || src.h != texels.drawnHeight) return false;
    // SDL places a blit at its position cut to whole pixels, and keeps to the clip.
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    const SDL_FPoint area = OutputSize();
    SDL_Rect shown{0, 0, static_cast<int>(area.x), static_cast<int>(area.y)};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_Rect both;
        if (!SDL_IntersectRect(&shown, &clip, &both)) return true;
        shown = both;
    }
    const int x0 = std::max(shown.x - x, 0), y0 = std::max(shown.y - y, 0);
    const int x1 = std::min(src.w, shown.x + shown.w - x), y1 = std::min(src.h, shown.y + shown.h - y);
    if (x0 >= x1 || y0 >= y1) return true;
    if (queue_.empty()) queue_.Begin(static_cast<int>(area.x), static_cast<int>(area.y));
    BlitQueue::Blit blit{std::move(texture), src.x, src.y, x, y, color, {}, {}, ToSdl(blend)};
    auto onOutput = [&](const OpaqueParts::Box& b) { return BlitQueue::Box{x + b.x, y + b.y, b.w, b.h}; };
    const AlphaCoverage* coverage = picture.coverage();
    // Small pictures cost more in blits than splitting them would save.
    constexpr int kFewest = 8 * BlitQueue::kCell * BlitQueue::kCell;
    const bool splits =
        coverage && (blend == BlendMode::Alpha || blend == BlendMode::Add) && (x1 - x0) * (y1 - y0) >= kFewest;
    if (splits) {
        opaqueParts_.Split(*coverage, texels, x0, y0, x1, y1, x, y);
        // An opaque texel blends to itself only at full opacity.
        const bool copies = blend == BlendMode::Alpha && color.a == 255;
        for (const OpaqueParts::Box& b : opaqueParts_.opaque())
            (copies ? blit.copied : blit.blended).push_back(onOutput(b));
        for (const OpaqueParts::Box& b : opaqueParts_.blended()) blit.blended.push_back(onOutput(b));
    } else if (blend == BlendMode::Copy) {
        blit.copied.push_back(onOutput({x0, y0, x1 - x0, y1 - y0}));
    } else {
        blit.blended.push_back(onOutput({x0, y0, x1 - x0, y1 - y0}));
    }
    queue_.Add(std::move(blit));
    return true;
}

bool SdlRenderer::DrawStretched(const SdlTexture& picture, const SDL_Rect& source, const SDL_FRect& dest,
                                SDL_Color color, BlendMode blend) {
    if (!software_ || source.w <= 0 || source.h <= 0) return false;
    // SDL's software renderer places a copy at whole pixels, its size cut to whole pixels too.
    const int w = static_cast<int>(dest.w), h = static_cast<int>(dest.h);
    // SDL steps through the source in 65536ths of a texel: by a power of two the step is exact, and a
    // piece samples what the whole would.
    auto factor = [](int drawn, int texels) {
        const int k = drawn % texels == 0 ? drawn / texels : 0;
        return k > 0 && (k & (k - 1)) == 0 ? k : 0;
    };
    const int kx = factor(w, source.w), ky = factor(h, source.h);
    if (kx == 0 || ky == 0 || kx * ky == 1) return false;
    const SDL_FPoint area = OutputSize();
    int access = 0;
    if (SDL_QueryTexture(picture.sdl(), nullptr, &access, nullptr, nullptr) != 0) return false;
    if (access == SDL_TEXTUREACCESS_STATIC && static_cast<double>(w) * h < 0.25 * area.x * area.y) return false;
    const int x = static_cast<int>(dest.x), y = static_cast<int>(dest.y);
    // SDL stretches only the part inside a clip, and to a scale a shade off the whole's.
    if (SDL_RenderIsClipEnabled(renderer_)) return false;
    const SDL_Rect shown{0, 0, static_cast<int>(area.x), static_cast<int>(area.y)};
    DrawQueued();
    // Pieces of about 128 x 64 pixels; a see-through picture leaves out those showing nothing.
    const int cellW = std::max(1, 128 / kx), cellH = std::max(1, 64 / ky);
    const AlphaCoverage* coverage = blend == BlendMode::Alpha || blend == BlendMode::Add ? picture.coverage() : nullptr;
    const int atX = source.x - picture.area().x, atY = source.y - picture.area().y;
    auto shows = [&](int tx0, int ty0, int tx1, int ty1) {
        const int px0 = x + tx0 * kx, py0 = y + ty0 * ky, px1 = x + tx1 * kx, py1 = y + ty1 * ky;
        if (px1 <= shown.x || px0 >= shown.x + shown.w || py1 <= shown.y || py0 >= shown.y + shown.h) return false;
        return !coverage || coverage->AnyVisible(atX + tx0 - 1, atY + ty0 - 1, atX + tx1 + 1, atY + ty1 + 1);
    };
    for (int ty0 = 0; ty0 < source.h; ty0 += cellH) {
        const int ty1 = std::min(source.h, ty0 + cellH);
        for (int tx0 = 0; tx0 < source.w;) {
            int tx1 = std::min(source.w, tx0 + cellW);
            if (!shows(tx0, ty0, tx1, ty1)) {
                tx0 = tx1;
                continue;
            }
            while (tx1 < source.w && shows(tx1, ty0, std::min(source.w, tx1 + cellW), ty1))
                tx1 = std::min(source.w, tx1 + cellW);
            // A texel of margin each way inside the picture: the filter reads the neighbours there.
            const int mx0 = tx0 > 0, my0 = ty0 > 0, mx1 = tx1 < source.w, my1 = ty1 < source.h;
            const SDL_Rect from{source.x + tx0 - mx0, source.y + ty0 - my0, tx1 - tx0 + mx0 + mx1,
                                ty1 - ty0 + my0 + my1};
            const SDL_Rect piece{mx0 * kx, my0 * ky, (tx1 - tx0) * kx, (ty1 - ty0) * ky};
            const SDL_Rect to{x + tx0 * kx, y + ty0 * ky, piece.w, piece.h};
            if (!StretchPiece(picture, from, from.w * kx, from.h * ky)) return true;
            SDL_SetTextureColorMod(scratch_.get(), color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(scratch_.get(), color.a);
            SDL_SetTextureBlendMode(scratch_.get(), ToSdl(blend));
            SDL_RenderCopy(renderer_, scratch_.get(), &piece, &to);
            Filled(ShownArea(static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
                             static_cast<float>(to.h), area.x, area.y));
            tx0 = tx1;
        }
    }
    return true;
}

// Stretches `from` of the picture to sw x sh at the scratch picture's corner, as SDL stretches for
// a blended draw but without blending or tint (those come as the scratch is blitted); false when the
// scratch picture could not be grown.
bool SdlRenderer::StretchPiece(const SdlTexture& picture, const SDL_Rect& from, int sw, int sh) {
    if (sw > scratchWidth_ || sh > scratchHeight_) {
        scratchWidth_ = std::max(scratchWidth_, sw);
        scratchHeight_ = std::max(scratchHeight_, sh);
        scratch_.reset(maker_.Create(scratchWidth_, scratchHeight_, SDL_TEXTUREACCESS_TARGET), SDL_DestroyTexture);
        if (!scratch_) {
            scratchWidth_ = scratchHeight_ = 0;
            return false;
        }
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_SetRenderTarget(renderer_, scratch_.get());
    SDL_SetTextureColorMod(picture.sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.sdl(), 255);
    SDL_SetTextureBlendMode(picture.sdl(), SDL_BLENDMODE_NONE);
    const SDL_Rect stretched{0, 0, sw, sh};
    SDL_RenderCopy(renderer_, picture.sdl(), &from, &stretched);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    return true;
}

void SdlRenderer::DrawQueued() {
    if (!queue_.empty()) Filled(queue_.Draw(renderer_));
}

std::shared_ptr<SDL_Texture> SdlRenderer::Prescaled(const SdlTexture& picture, const SDL_Rect& source, int w, int h,
                                                    int flip) {
    const SDL_FPoint area = OutputSize();
    // A picture blown up far past the output would hold more than it ever shows.
    if (w <= 0 || h <= 0 || static_cast<double>(w) * h > 4.0 * static_cast<double>(area.x) * area.y) return nullptr;
    SDL_Texture* from = picture.sdl();
    int access = 0;
    // A target is drawn into from frame to frame, so a copy of it would not last.
    if (SDL_QueryTexture(from, nullptr, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STATIC)
        return nullptr;
    const PrescaledKey key{from, source.x, source.y, source.w, source.h, w, h, flip};
    auto found = prescaled_.find(key);
    if (found != prescaled_.end() && found->second.from.lock() == picture.shared()) {
        found->second.used = frame_;
        return found->second.copy;
    }
    std::shared_ptr<SDL_Texture> copy(maker_.Create(w, h, SDL_TEXTUREACCESS_TARGET), SDL_DestroyTexture);
    if (!copy) return nullptr;
    // Scaled as SDL scales it for a blended draw: into a scratch picture without blending or tint,
    // which the draw then blits with them.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, copy.get());
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    const int made =
        SDL_RenderCopyEx(renderer_, from, &source, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (made != 0) return nullptr;
    prescaled_[key] = {picture.shared(), copy, frame_};
    return copy;
}

void SdlRenderer::DropStalePrescaled() {
    constexpr unsigned long long kKeptFrames = 2;
    std::erase_if(prescaled_, [&](const auto& entry) {
        return entry.second.used + kKeptFrames < frame_ || entry.second.from.expired();
    });
}

void SdlRenderer::DrawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices,
                                const std::vector<int>& indices, BlendMode blend) {
    if (vertices.empty()) return;
    DrawQueued();
    // The picture's place on its page: uv 0..1 of the picture -> uv of the page.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    if (texture) {
        const SdlTexture& picture = Sdl(*texture);
        const float pw = static_cast<float>(picture.pageWidth()), ph = static_cast<float>(picture.pageHeight());
        u0 = static_cast<float>(picture.area().x) / pw;
        v0 = static_cast<float>(picture.area().y) / ph;
        du = static_cast<float>(picture.area().w) / pw;
        dv = static_cast<float>(picture.area().h) / ph;
    }
    std::vector<SDL_Vertex> v(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        // SDL refuses the whole call for a coordinate a rounding error outside 0..1.
        v[i] = {{vertices[i].position.x, vertices[i].position.y},
                ToSdl(Darkened(vertices[i].color, blend)),
                {u0 + std::clamp(vertices[i].uv.x, 0.f, 1.f) * du, v0 + std::clamp(vertices[i].uv.y, 0.f, 1.f) * dv}};
    SDL_Texture* t = texture ? Sdl(*texture).sdl() : nullptr;
    UseForGeometry(t, blend);
    if (software_ || indices.empty()) {
        if (!indices.empty()) Filled(TrianglesArea(v.data(), indices.data(), indices.size()));
        SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
        return;
    }
    clippedIndices_.assign(indices.begin(), indices.end());
    const SDL_FPoint area = OutputSize();
    const bool upright = QuadClipper::Clip(v, clippedIndices_, area.x, area.y);
    Filled(TrianglesArea(v.data(), clippedIndices_.data(), clippedIndices_.size()));
    if (clippedIndices_.empty()) return;
    // SDL joins geometry of one picture and blend into one draw, and the rasteriser fills a draw as
    // rectangles only when all of it is: turned quads go in a draw of their own.
    if (!upright) SDL_RenderFlush(renderer_);
    if (DarkensParts(blend)) {
        DrawParts(t, v, clippedIndices_);
    } else {
        SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), clippedIndices_.data(),
                           static_cast<int>(clippedIndices_.size()));
        HandOver(clippedIndices_.size());
    }
    if (!upright) SDL_RenderFlush(renderer_);
}

// Geometry carries its colour in its vertices, so the texture's own modulation is reset.
void SdlRenderer::UseForGeometry(SDL_Texture* texture, BlendMode blend) {
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    }
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
}

void SdlRenderer::DrawQuad(SDL_Texture* texture, SDL_FRect uv, SDL_FRect dest, SDL_Color color, BlendMode blend) {
    const SDL_FPoint area = OutputSize();
    if (!QuadClipper::Clip(dest, uv, area.x, area.y)) return;
    const float x1 = dest.x + dest.w, y1 = dest.y + dest.h, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const SDL_Vertex v[4] = {{{dest.x, dest.y}, color, {uv.x, uv.y}},
                             {{x1, dest.y}, color, {u1, uv.y}},
                             {{x1, y1}, color, {u1, v1}},
                             {{dest.x, y1}, color, {uv.x, v1}}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Filled(static_cast<double>(dest.w * dest.h));
    UseForGeometry(texture, blend);
    if (DarkensParts(blend)) {
        quadVertices_.assign(v, v + 4);
        quadIndices_.assign(kIndices, kIndices + 6);
        DrawParts(texture, quadVertices_, quadIndices_);
        return;
    }
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
    HandOver(6);
}

void SdlRenderer::FillRect(const Rect& rect, Color color, BlendMode blend) {
    DrawQueued();
    SDL_Color c = ToSdl(Darkened(color, blend));
    if (!software_) {
        DrawQuad(nullptr, {0, 0, 0, 0}, {rect.min.x, rect.min.y, rect.size.x, rect.size.y}, c, blend);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.min.x, rect.min.y, rect.size.x, rect.size.y};
    const SDL_FPoint area = OutputSize();
    Filled(ShownArea(r.x, r.y, r.w, r.h, area.x, area.y));
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, Color color) {
    DrawQueued();
    SDL_Color c = ToSdl(Darkened(color, BlendMode::Alpha));
    // A line is a few pixels wide at most: it takes the light where its middle is.
    if (DarkensParts(BlendMode::Alpha)) c = litParts_.At(c, (from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

void SdlRenderer::SetClip(const Rect* rect) {
    DrawQueued();
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(rect->min.x)), static_cast<int>(std::floor(rect->min.y)),
               static_cast<int>(std::ceil(rect->size.x)), static_cast<int>(std::ceil(rect->size.y))};
    SDL_RenderSetClipRect(renderer_, &r);
}

TexturePtr SdlRenderer::CreateTarget(int width, int height) {
    SDL_Texture* t = maker_.Create(width, height, SDL_TEXTUREACCESS_TARGET);
    if (!t) return nullptr;
    return std::make_shared<SdlTexture>(t, width, height);
}

void SdlRenderer::SetTarget(Texture* target) {
    DrawQueued();
    target_ = target;
    SDL_SetRenderTarget(renderer_, target ? Sdl(*target).sdl() : nullptr);
    if (!target) SDL_RenderSetViewport(renderer_, &viewport_);
}

void SdlRenderer::Clear(Color color) {
    DrawQueued();
    const SDL_Color full = ToSdl(Darkened(color, BlendMode::Alpha));
    // Cleared darkened; the lit parts take the colour again as it is.
    const SDL_Color c = DarkensParts(BlendMode::Copy) ? litParts_.At(full, -1, -1) : full;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FPoint area = OutputSize();
    Filled(static_cast<double>(area.x * area.y));
    // A clear is nearly free where a filled rectangle costs a pass over every pixel; it ignores the
    // viewport, so the screen gets one only when no bars are around the game area.
    if (target_ || barless_) {
        SDL_RenderClear(renderer_);
    } else {
        SDL_Rect all{0, 0, viewport_.w, viewport_.h};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &all);
    }
    if (DarkensParts(BlendMode::Copy))
        for (const Rect& r : litParts_.lit())
            DrawQuad(nullptr, {0, 0, 0, 0}, {r.min.x, r.min.y, r.size.x, r.size.y}, full, BlendMode::Copy);
}

SDL_Surface* SdlRenderer::ReadPixels() {
    DrawQueued();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_Rect area{0, 0, viewport_.w, viewport_.h};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace engine::backend
