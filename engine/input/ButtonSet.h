#pragma once
#include <map>
#include <string>

#include "engine/input/ButtonState.h"
#include "engine/input/InputReading.h"

namespace engine {

// Named button-like controls of one device, each with an analog value (1 or 0 for keys).
class ButtonSet {
    struct Control;

public:
    // Where a reader last found one control of one set: bindings read the same key every frame.
    class Lookup {
        friend class ButtonSet;
        unsigned long long generation_ = 0;
        const Control* control_ = nullptr;
    };

    ButtonSet() : generation_(NextGeneration()) {}
    ButtonSet(const ButtonSet& other) : controls_(other.controls_), generation_(NextGeneration()) {}
    ButtonSet(ButtonSet&& other) noexcept;
    ButtonSet& operator=(const ButtonSet& other);
    ButtonSet& operator=(ButtonSet&& other) noexcept;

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
    // The same, found through `lookup` while no control was added since it was filled.
    InputReading Read(const std::string& name, Lookup& lookup) const;

private:
    struct Control {
        ButtonState state;
        float value = 0;
    };
    static unsigned long long NextGeneration();
    static InputReading ReadingOf(const Control* c);

    std::map<std::string, Control> controls_;
    // New for every set and every control added, never handed out twice: a Lookup of another set,
    // or of this one before a control came, never matches.
    unsigned long long generation_;
};

}  // namespace engine
