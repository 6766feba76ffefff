#pragma once
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

// Base of every screen panel. When its object is created it maps its buttons, images, texts and
// rich texts by the key rule of UITool. Opening (OnCreate) and hiding or destroying it are coupled
// to pausing the game and taking control through the SettingManager, by the panel's two flags.
class Panel : public engine::Component {
public:
    std::map<std::string, engine::Ref<engine::ui::Button>> Buttons;
    std::map<std::string, engine::Ref<engine::ui::Image>> Images;
    std::map<std::string, engine::Ref<engine::ui::Text>> Texts;
    std::map<std::string, engine::Ref<engine::ui::RichText>> TMPros;
    bool timeScaleChange = false;
    bool contorlChange = false;

    // Sets the two flags and any per-open state; runs on every open.
    virtual void Init() = 0;
    // Hides the panel; the argument is ignored so click callbacks can bind it directly.
    void Close(engine::GameObject* go = nullptr);
    // The open hook: pause and take control as the flags say.
    void OnCreate();

    // Element lookups; null when the panel has no element under that key.
    engine::ui::Button* GetButton(const std::string& key) const;
    engine::ui::Image* GetImage(const std::string& key) const;
    engine::ui::Text* GetText(const std::string& key) const;
    engine::ui::RichText* GetTMPro(const std::string& key) const;
    // Switches the object of an element on or off (no-op for a missing key).
    void SetImageActive(const std::string& key, bool active) const;
    void SetButtonActive(const std::string& key, bool active) const;

protected:
    void Awake() override;
    // The close hook. A panel kind with its own handler replaces it (and may call it).
    void OnDisable() override;
    void BuildMaps();
};
