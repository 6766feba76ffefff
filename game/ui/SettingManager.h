#pragma once
#include <array>
#include <vector>

#include "game/core/MonoSingleton.h"

// Applies the stored volumes, holds the volume and resolution tables, opens the settings panel on
// Escape, and couples panels to pausing and to taking control from the player.
class SettingManager : public MonoSingleton<SettingManager> {
public:
    // Decibels per volume level 0..3.
    std::vector<int> volumeList{-80, -25, -10, 0};
    std::vector<std::array<int, 2>> resolutionList{{1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

    // Percent of the screen's size the world is drawn at; the first start picks the lower one when
    // the machine cannot hold 60 frames a second at full size and a smaller world fills fewer pixels.
    static constexpr int kFullRenderScale = 100;
    static constexpr int kReducedRenderScale = 67;  // 720p on a 1080p screen

    void SetVolumeState();
    // Stores the render scale (percent, clamped to 25..100) and draws at it from the next frame.
    static void SetRenderScale(int percent);
    void SetState() { SetVolumeState(); }
    // The stored level's decibels; a stored level outside 0..3 reads as the nearest end.
    int VolumeFor(int level) const;
    // Mixer writes, as the audio mixer manager makes them.
    static void SetMusicVolume(float decibels);
    static void SetAudioVolume(float decibels);
    static float GetMusicVolume();

    void OnUIPanelOpen(bool timeScale, bool control);
    void OnUIPanelClose(bool timeScale, bool control);
    void StopControl(bool isInteractive);
    void RecoverControl();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnFinish() { StopControl(false); }
    // Until a render scale is stored: once the first full-size frames are measured, stores the one
    // that suits this machine.
    static void ChooseRenderScale();
};
