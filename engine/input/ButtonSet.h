#pragma once
#include <map>
#include <string>

#include "engine/input/ButtonState.h"
#include "engine/input/InputReading.h"

namespace engine {

// Named button-like controls of one device, each with an analog value (1 or 0 for keys).
class ButtonSet {
public:
    // A value at or above `pressPoint` holds the button.
    void Set(const std::string& name, float value, float pressPoint = 0.5f);
    void BeginFrame();
    // Lets go of everything (a device that went away).
    void ReleaseAll();

    bool Held(const std::string& name) const;
    bool PressedThisFrame(const std::string& name) const;
    bool ReleasedThisFrame(const std::string& name) const;
    float Value(const std::string& name) const;
    bool AnyHeld() const;
    bool AnyPressedThisFrame() const;
    const ButtonState* Find(const std::string& name) const;
    // Held, pressed this frame and value of one control, found once (no device set).
    InputReading Read(const std::string& name) const;

private:
    struct Control {
        ButtonState state;
        float value = 0;
    };
    std::map<std::string, Control> controls_;
};

}  // namespace engine
