#pragma once
#include <SDL.h>

namespace engine::backend {

// Makes the renderer's textures: 32-bit ARGB, alpha-blended and linearly filtered.
// On SDL's OpenGL renderer each texture's storage is declared as plain RGBA filled from BGRA texels,
// so the driver keeps it in BGRA order: Mesa's llvmpipe can then fill upright quads from it on its
// fast rectangle path (large quads at under half the cost a pixel), where SDL's sized RGBA8 storage
// would be kept as RGBA and miss it. On any other renderer the textures are SDL's own.
class TextureMaker {
public:
    explicit TextureMaker(SDL_Renderer* renderer);

    SDL_Texture* Create(int width, int height, SDL_TextureAccess access) const;
    // Create in two steps, to be taken in two frames: on OpenGL each gives the texture new storage,
    // which llvmpipe fills with zeros (a page of the atlas: about 2 ms a step). Pixels go only into a
    // texture Finished.
    SDL_Texture* Begin(int width, int height, SDL_TextureAccess access) const;
    void Finish(SDL_Texture* texture, int width, int height) const;
    // A static texture holding the surface's pixels (converted to ARGB when they are not): `begun`,
    // from Begin at the surface's size (and Finished already when `finished`), or else a new one.
    SDL_Texture* FromSurface(SDL_Surface* surface, SDL_Texture* begun = nullptr, bool finished = false) const;
    // Copies the surface's pixels into a texture Finished at its size; false when they could not be.
    bool Fill(SDL_Texture* texture, SDL_Surface* surface) const;
    bool opengl() const { return opengl_; }

private:
    void StoreAsBgra(SDL_Texture* texture, int width, int height) const;

    SDL_Renderer* renderer_;
    bool opengl_ = false;
};

}  // namespace engine::backend
