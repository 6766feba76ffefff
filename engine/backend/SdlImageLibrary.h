#pragma once
#include <SDL.h>

#include <string>

namespace engine::backend {

// SDL_image, opened on the first picture read or written rather than at start: with the picture
// libraries under it (TIFF, WebP, JPEG and theirs) it is seven shared libraries a headless run never
// uses, about a millisecond and a half of loading at every start. The IMG_ functions the backend
// calls are defined here and hand over to the library; when it cannot be opened they fail the way
// SDL_image fails, with SDL_GetError saying why.
class SdlImageLibrary {
public:
    // Opened at the first call, once, from whichever thread asks first.
    static const SdlImageLibrary& Get();

    SDL_Surface* (*load)(const char* file) = nullptr;
    SDL_Surface* (*loadSizedSvg)(SDL_RWops* source, int width, int height) = nullptr;
    int (*savePng)(SDL_Surface* surface, SDL_RWops* destination, int freeDestination) = nullptr;
    std::string error;  // why a function is not there

private:
    SdlImageLibrary();
};

}  // namespace engine::backend
