/*
 * Defines three IMG_ functions that forward to the real SDL_image, opened on the first call to one
 * of them. Get holds the single instance, whose constructor fills in the function pointers. A
 * wrapper that finds its pointer null puts the stored reason into SDL's error and returns its
 * failure value.
 */
#include "engine/backend/SdlImageLibrary.h"

#include <SDL_image.h>
#include <dlfcn.h>

namespace engine::backend {
namespace {

constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

template <class F>
void Find(void* library, const char* name, F& function) {
    // A missing name gives null, which the wrappers test before calling.
    function = reinterpret_cast<F>(dlsym(library, name));
}

// SDL_image reports through SDL's error too.
void SayMissing() { SDL_SetError("%s", SdlImageLibrary::Get().error.c_str()); }

}  // namespace

SdlImageLibrary::SdlImageLibrary() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = std::string("SDL_image could not be opened: ") + dlerror();
        return;
    }
    Find(library, "IMG_Load", load);
    Find(library, "IMG_LoadSizedSVG_RW", loadSizedSvg);
    Find(library, "IMG_SavePNG_RW", savePng);
    // Set even when all three are found; it is read only after a null pointer.
    error = std::string(kLibrary) + " lacks one of IMG_Load, IMG_LoadSizedSVG_RW and IMG_SavePNG_RW";
}

const SdlImageLibrary& SdlImageLibrary::Get() {
    // Built once, so a failed opening is not tried again.
    static const SdlImageLibrary library;
    return library;
}

}  // namespace engine::backend

extern "C" {

SDL_Surface* IMG_Load(const char* file) {
    auto load = engine::backend::SdlImageLibrary::Get().load;
    if (load) return load(file);
    engine::backend::SayMissing();
    return nullptr;
}

SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* source, int width, int height) {
    auto load = engine::backend::SdlImageLibrary::Get().loadSizedSvg;
    if (load) return load(source, width, height);
    engine::backend::SayMissing();
    return nullptr;
}

int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* destination, int freeDestination) {
    auto save = engine::backend::SdlImageLibrary::Get().savePng;
    if (save) return save(surface, destination, freeDestination);
    engine::backend::SayMissing();
    // A nonzero freeDestination hands the stream over, so it is closed on failure too.
    if (freeDestination && destination) SDL_RWclose(destination);
    return -1;
}

}  // extern "C"
