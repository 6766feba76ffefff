/*
 * Makes a texture in a fixed order: Begin has SDL allocate it and sets its blend and scale modes,
 * Finish redefines its storage on OpenGL, and Fill uploads the pixels. Fill must come last,
 * because Finish specifies the image again with no data and drops what the texture held. The
 * constructor settles once whether the OpenGL step applies, and Finish does nothing on other
 * renderers.
 */
#include "engine/backend/TextureMaker.h"

#include <SDL_opengl.h>

#include <cstring>

namespace engine::backend {
namespace {

using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);

}  // namespace

TextureMaker::TextureMaker(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query leaves opengl_ false, so Finish skips the GL call.
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name)
        opengl_ = std::strcmp(info.name, "opengl") == 0;
}

SDL_Texture* TextureMaker::Create(int width, int height, SDL_TextureAccess access) const {
    SDL_Texture* t = Begin(width, height, access);
    if (t) Finish(t, width, height);
    return t;
}

SDL_Texture* TextureMaker::Begin(int width, int height, SDL_TextureAccess access) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void TextureMaker::Finish(SDL_Texture* texture, int width, int height) const {
    if (opengl_) StoreAsBgra(texture, width, height);
}

SDL_Texture* TextureMaker::FromSurface(SDL_Surface* surface, SDL_Texture* begun, bool finished) const {
    SDL_Texture* t = begun;
    // A begun texture belongs to this call from here on: it is returned filled, or destroyed when
    // the upload fails.
    if (t && !finished) Finish(t, surface->w, surface->h);
    else if (!t) t = Create(surface->w, surface->h, SDL_TEXTUREACCESS_STATIC);
    if (t && !Fill(t, surface)) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    return t;
}

bool TextureMaker::Fill(SDL_Texture* texture, SDL_Surface* surface) const {
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const bool filled = SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) == 0;
    // Only the converted copy is freed; the caller keeps its own surface.
    if (argb != surface) SDL_FreeSurface(argb);
    return filled;
}

// Redefines the bound texture's image before anything is uploaded into it; SDL keeps uploading
// BGRA texels into it as before.
void TextureMaker::StoreAsBgra(SDL_Texture* texture, int width, int height) const {
    // Looked up at the first call and kept for all makers; when null, SDL's storage stays.
    static const auto texImage2D = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
    float scaleW = 0, scaleH = 0;
    if (!texImage2D || SDL_GL_BindTexture(texture, &scaleW, &scaleH) != 0) return;
    // A rectangle texture (scaled coordinates) is left as SDL made it.
    if (scaleW == 1.f && scaleH == 1.f)
        texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace engine::backend
