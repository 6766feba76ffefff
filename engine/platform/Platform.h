#pragma once
#include <string>

namespace engine {

class AudioDevice;
class VideoDevice;
class VirtualPad;

// Everything the engine asks of the machine it runs on: the event pump, the per-user folder, the
// system's language, sound output, the picture and scripted pads. One platform is current at a time;
// until a program installs its own (the runner installs SDL's) it is the null platform: no window, a
// 1920x1080 screen, silence, a fixed pref folder and an English system. That is what tests run on.
// A port to another machine implements this class and nothing else of the engine.
class Platform {
public:
    struct Locale {
        std::string language;  // "en", "zh-Hans", "ja"
        std::string country;   // "US", "CN", may be empty
    };

    virtual ~Platform() = default;

    static Platform& Current();
    // Not owned; must outlive its time as the current platform. nullptr goes back to the null platform.
    static void Install(Platform* platform);

    // Polls the window system and pushes what the player did into Input.
    virtual void PumpEvents() = 0;
    // The window was closed (or Screen::Quit asked for the end).
    virtual bool QuitRequested() const = 0;
    // Where saves and the log live; created if missing.
    virtual std::string PrefFolder() = 0;
    // The first language the user prefers.
    virtual Locale PreferredLocale() = 0;

    virtual AudioDevice& audio() = 0;
    virtual VideoDevice& video() = 0;
    virtual VirtualPad& virtualPad() = 0;
};

}  // namespace engine
