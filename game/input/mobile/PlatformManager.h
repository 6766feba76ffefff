#pragma once
#include "game/core/MonoSingleton.h"

// Tells touch devices from desktops. A phone build is a touch device; on a desktop the runner's
// --touch flag stands for one, so the touch controls can be played (and tested) with a mouse.
class PlatformManager : public MonoSingleton<PlatformManager> {
public:
    bool isMobileDevice = false;
    bool isMobileTest = false;

    // Reads the device answer; harmless when repeated.
    void Init() override;

    // The device answer every PlatformManager takes when created: set once at start-up from --touch.
    static void SetTouchDevice(bool isTouch) { touchDevice_ = isTouch; }
    static bool TouchDevice() { return touchDevice_; }

    // Whether the scene's manager says touch device; a scene without one is a fault (logged once)
    // and plays as a desktop.
    static bool MobileDevice() {
        PlatformManager* platform = Require();
        return platform && platform->isMobileDevice;
    }

private:
    static inline bool touchDevice_ = false;
};
