/*
 * Fills four lookup maps from the panel's object on Awake and answers element queries from them.
 * Opening and closing report the panel's two flags to the SettingManager, if there is one.
 */
#include "game/ui/Panel.h"

#include "game/ui/SettingManager.h"
#include "game/ui/UITool.h"

// A derived panel that overrides Awake has to call this or BuildMaps itself, or its lookups find
// nothing.
void Panel::Awake() { BuildMaps(); }

void Panel::BuildMaps() {
    UITool& tool = UITool::Instance();
    Buttons = tool.GetComponent<engine::ui::Button>(gameObject());
    Images = tool.GetComponent<engine::ui::Image>(gameObject());
    Texts = tool.GetComponent<engine::ui::Text>(gameObject());
    TMPros = tool.GetComponent<engine::ui::RichText>(gameObject());
}

void Panel::Close(engine::GameObject*) { gameObject()->SetActive(false); }

void Panel::OnCreate() {
    if (SettingManager* manager = SettingManager::Instance()) manager->OnUIPanelOpen(timeScaleChange, contorlChange);
}

// The flags are read at this moment, not remembered from OnCreate: changing them while the panel
// is open makes the two calls disagree.
void Panel::OnDisable() {
    if (SettingManager* manager = SettingManager::Instance()) manager->OnUIPanelClose(timeScaleChange, contorlChange);
}

namespace {
// Searches with find because the maps are const here and operator[] would insert an empty entry. A
// null result means either an unknown key or a reference that yields no object.
template <class T>
T* Lookup(const std::map<std::string, engine::Ref<T>>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

engine::ui::Button* Panel::GetButton(const std::string& key) const { return Lookup(Buttons, key); }
engine::ui::Image* Panel::GetImage(const std::string& key) const { return Lookup(Images, key); }
engine::ui::Text* Panel::GetText(const std::string& key) const { return Lookup(Texts, key); }
engine::ui::RichText* Panel::GetTMPro(const std::string& key) const { return Lookup(TMPros, key); }

void Panel::SetImageActive(const std::string& key, bool active) const {
    if (engine::ui::Image* image = GetImage(key)) image->gameObject()->SetActive(active);
}

void Panel::SetButtonActive(const std::string& key, bool active) const {
    if (engine::ui::Button* button = GetButton(key)) button->gameObject()->SetActive(active);
}
