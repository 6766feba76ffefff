/*
 * Asks SDL for the folder for saves, falling back to the working folder.
 */
#include "engine/backend/PrefPath.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine::backend {

std::string PrefPath::Folder() {
    char* path = SDL_GetPrefPath("Homeward", "homeward");
    if (!path) {
        Log::Fault(std::string("No per-user folder for saves (") + SDL_GetError() +
                   "); using the working folder");
        return ".";
    }
    std::string folder(path);
    // SDL allocated the path, so SDL frees it, once copied.
    SDL_free(path);
    return folder;
}

}  // namespace engine::backend
