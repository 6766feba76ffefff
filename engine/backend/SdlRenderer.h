#pragma once
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/backend/BlitQueue.h"
#include "engine/backend/FontLibrary.h"
#include "engine/backend/LitParts.h"
#include "engine/backend/OpaqueParts.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/TextRenderer.h"
#include "engine/backend/TextureCache.h"
#include "engine/backend/TextureMaker.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ShownCells.h"

namespace engine::backend {

// The drawing backend over an SDL renderer: the window's default renderer, or a software renderer
// on an offscreen surface for headless runs and screenshots. Drawing happens in the game area
// (a 16:9 viewport inside the output), whose size width()/height() report.
class SdlRenderer : public RenderBackend {
public:
    // `cacheFolder` holds rasterised SVGs between runs (empty: memory only).
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync,
                                                  const std::filesystem::path& cacheFolder);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, const std::filesystem::path& cacheFolder);
    ~SdlRenderer() override;

    int width() const override { return viewport_.w; }
    int height() const override { return viewport_.h; }
    // The software renderer draws triangles with its own sampling, so only the GPU path cuts pictures up.
    bool DrawsSpritesInPieces() const override { return !software_; }
    bool StretchesInPlace() const override { return !software_; }
    // SDL's software renderer knows only its fixed blend modes.
    bool Supports(BlendMode blend) const override { return blend != BlendMode::MultiplyDouble || !software_; }
    void SetAmbient(Color ambient) override;
    // Only the GPU path, whose draws can be cut anywhere: the software renderer blits whole pictures.
    bool SetLitParts(const std::vector<Rect>& lit) override;
    TexturePtr LoadPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) override;
    void PrefetchPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) override;
    Vec2 PictureSize(const std::string& resourcePath) override;
    TexturePtr RenderText(const TextStyle& style) override;
    Vec2 MeasureText(const TextStyle& style) override;
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float degrees, Vec2 centre,
                     bool flipX, bool flipY, Color tint, BlendMode blend) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices, const std::vector<int>& indices,
                       BlendMode blend) override;
    void FillRect(const Rect& rect, Color color, BlendMode blend) override;
    void DrawLine(Vec2 from, Vec2 to, Color color) override;
    void SetClip(const Rect* rect) override;
    TexturePtr CreateTarget(int width, int height) override;
    void SetTarget(Texture* target) override;
    void Clear(Color color) override;

    // Fits a 16:9 game area into the current output and centres it (black bars around).
    void UpdateLetterbox();
    // Starts a frame: clears the whole output (bars included).
    void BeginFrame() override;
    void Present();
    // The game area's pixels as a new ARGB surface (caller frees).
    SDL_Surface* ReadPixels();

    SDL_Renderer* sdl() const { return renderer_; }
    const SDL_Rect& viewport() const { return viewport_; }
    bool software() const { return software_; }
    TextureCache& textures() { return *textures_; }
    TextRenderer& text() { return *text_; }
    // Effect targets and clears count too: on a rasteriser on the CPU the fill is the frame's cost.
    double lastOverdraw() const override { return lastOverdraw_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, const std::filesystem::path& cacheFolder);
    // Two triangles over `dest`, cut to the output first (see QuadClipper), which Mesa's CPU
    // rasteriser fills as a rectangle on its fast path.
    void DrawQuad(SDL_Texture* texture, SDL_FRect uv, SDL_FRect dest, SDL_Color color, BlendMode blend);
    void UseForGeometry(SDL_Texture* texture, BlendMode blend);
    // On OpenGL, hands what is queued to the driver every few hundred quads: Mesa's llvmpipe then
    // fills those on its threads while the rest of the frame is still being set up on this one.
    void HandOver(size_t indices);
    // The size of what is drawn into: the target texture, or the game area.
    SDL_FPoint OutputSize() const;
    // A blended picture over much of the output drawn as the parts of it that show anything (the
    // frost round the screen's edge, a vignette); false where it is drawn whole instead.
    bool DrawShownParts(const SdlTexture& picture, const Rect& source, const Rect& dest, bool flipX, bool flipY,
                        SDL_Color color, BlendMode blend);
    // On the software renderer: the picture's `source` made ready at w x h (mirrored by `flip`), so it
    // is blitted as it is; SDL would scale it afresh through a scratch picture on every draw. Null
    // where it cannot be kept (a picture drawn into, or one far larger than the output).
    std::shared_ptr<SDL_Texture> Prescaled(const SdlTexture& picture, const SDL_Rect& source, int w, int h, int flip);
    // On the software renderer, `source` stretched over `dest` by a power of two each way (the light
    // map, the blur laid over the frame), through a small scratch picture a few rows at a time.
    // SDL would stretch the whole into a scratch picture of the drawn size on every draw (8 MB for
    // the screen), and a prescaled copy would keep one. Each piece is stretched with a texel of the
    // picture around it where there is one, so its pixels are those of the whole stretch. False where
    // the draw is left to the other ways (a small picture is better prescaled).
    bool DrawStretched(const SdlTexture& picture, const SDL_Rect& source, const SDL_FRect& dest, SDL_Color color,
                       BlendMode blend);
    bool StretchPiece(const SdlTexture& picture, const SDL_Rect& from, int stretchedWidth, int stretchedHeight);
    // On the software renderer, a blit to the screen at one texel a pixel (`texture` holds the picture
    // as `texels` describes it, at `src`) queued to be drawn with the next (see BlitQueue): its opaque
    // cells at full opacity copied, the rest blended, what is wholly see-through left out. False
    // where it is to be drawn at once instead.
    bool Queue(const SdlTexture& picture, std::shared_ptr<SDL_Texture> texture, const SDL_Rect& src,
               const SDL_FRect& dst, const OpaqueParts::Source& texels, SDL_Color color, BlendMode blend);
    // Draws the queued blits: before anything else is drawn, or the target, clip or frame changes.
    void DrawQueued();
    // Lets go of prescaled pictures not drawn in the last few frames.
    void DropStalePrescaled();
    // Counts a fill of `pixels` towards the frame's overdraw.
    void Filled(double pixels) { filled_ += pixels; }
    // The colour as drawn under the ambient light set.
    Color Darkened(Color c, BlendMode blend) const;
    // Whether draws in this blend are darkened outside the lit parts.
    bool DarkensParts(BlendMode blend) const;
    // A turned picture as two triangles, so that it can be cut along the lit parts' edges.
    void DrawTurned(const SdlTexture& picture, const Rect& source, const Rect& dest, float degrees, Vec2 centre,
                    bool flipX, bool flipY, SDL_Color color, BlendMode blend);
    // Triangles over the lit parts' edges cut along them and darkened outside them, handed to SDL.
    void DrawParts(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

    SDL_Renderer* renderer_;
    TextureMaker maker_;
    SDL_Surface* surface_;    // offscreen only
    void* pixels_ = nullptr;  // the offscreen surface's, ours to free
    SDL_Rect viewport_{0, 0, 0, 0};
    bool barless_ = false;  // the game area fills the whole output
    Texture* target_ = nullptr;
    Color ambient_{1, 1, 1, 1};
    LitParts litParts_;
    std::vector<SDL_Vertex> quadVertices_;  // reused from draw to draw
    std::vector<int> quadIndices_;
    bool software_ = false;
    size_t queuedIndices_ = 0;  // since the driver last had the queue
    double filled_ = 0;         // pixels filled since the last present
    double lastOverdraw_ = 0;
    std::vector<int> clippedIndices_;  // reused from draw to draw
    ShownCells parts_;                 // reused from draw to draw
    OpaqueParts opaqueParts_;          // reused from draw to draw
    BlitQueue queue_;
    std::shared_ptr<SDL_Texture> scratch_;  // DrawStretched's, grown as needed
    int scratchWidth_ = 0;
    int scratchHeight_ = 0;
    struct PrescaledPicture {
        std::weak_ptr<SDL_Texture> from;  // expired once the picture is gone, whatever takes its address
        std::shared_ptr<SDL_Texture> copy;
        unsigned long long used = 0;  // the frame it was last drawn in
    };
    // By picture texture, source x, y, w, h, size drawn and mirroring.
    using PrescaledKey = std::tuple<SDL_Texture*, int, int, int, int, int, int, int>;
    std::map<PrescaledKey, PrescaledPicture> prescaled_;
    unsigned long long frame_ = 0;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
};

}  // namespace engine::backend
