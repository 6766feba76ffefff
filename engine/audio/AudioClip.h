#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

// A sound decoded into memory, shared by every source that plays it.
class AudioClip {
public:
    // A resource path under assets/Resources ("Audio/Music/Music_Main"), OGG or WAV; loaded on first use
    // and shared while anyone holds it, freed when nobody does. nullptr when there is no such clip.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // Any file; the clip is named after the file without its extension.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    // Forgets the cache (clips still held elsewhere stay valid).
    static void ClearCache();
    // Clips held somewhere now.
    static int LoadedCount();

    AudioClip(std::string name, int handle, double length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // File name without extension, e.g. "Music_Main".
    const std::string& name() const { return name_; }
    double length() const { return length_; }
    int handle() const { return handle_; }

private:
    std::string name_;
    int handle_;
    double length_;
    AudioDevice* device_;  // the one that loaded it frees it, even if the platform changed since
};

}  // namespace engine
