/*
 * Takes the quit request from Screen and keeps preferences in a fixed temporary folder, whose path
 * is returned even if creating it fails.
 */
#include "engine/platform/NullPlatform.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Screen.h"

namespace engine {

bool NullPlatform::QuitRequested() const { return Screen::quitRequested(); }

std::string NullPlatform::PrefFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "homeward-null-platform";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}

}  // namespace engine
