/*
 * Turns resource paths and files into decoded clips and ties each device handle to one AudioClip
 * object. Load asks the cache first, then finds the file and goes through LoadFile; the object's
 * destructor gives the handle back.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Clips only while someone holds them: a clip no source plays or keeps is freed at once.
std::map<std::string, std::weak_ptr<AudioClip>>& cache() {
    static std::map<std::string, std::weak_ptr<AudioClip>> clips;
    return clips;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    // An entry may outlast its clip: lock then yields null and the load below overwrites the
    // entry. A failed load stores nothing, so the next call searches again.
    auto it = cache().find(resourcePath);
    if (it != cache().end())
        if (std::shared_ptr<AudioClip> held = it->second.lock()) return held;
    std::filesystem::path file = Resources::Find(resourcePath, {".ogg", ".wav"});
    if (file.empty()) return nullptr;
    auto clip = LoadFile(file);
    if (clip) cache()[resourcePath] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    double seconds = 0;
    int handle = Platform::Current().audio().LoadClip(file.string(), seconds);
    if (handle == 0) return nullptr;
    return std::make_shared<AudioClip>(file.stem().string(), handle, seconds);
}

void AudioClip::ClearCache() { cache().clear(); }

// Expired entries stay in the map, so its size would count too many; clips made by calling
// LoadFile directly are not in it.
int AudioClip::LoadedCount() {
    int count = 0;
    for (const auto& [path, clip] : cache())
        if (!clip.expired()) ++count;
    return count;
}

AudioClip::AudioClip(std::string name, int handle, double length)
    : name_(std::move(name)), handle_(handle), length_(length), device_(&Platform::Current().audio()) {}

AudioClip::~AudioClip() { device_->FreeClip(handle_); }

}  // namespace engine
