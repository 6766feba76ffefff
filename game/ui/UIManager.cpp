#include "game/ui/UIManager.h"

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/ui/SaveResetNotice.h"

HOMEWARD_COMPONENT(UIManager);

void UIManager::Awake() {
    // Each level's panel manager reads the screen it opens on.
    SetResolutionRatio();
    PanelPrefabs.clear();
    for (int value = 0; value < PanelTypeCount; ++value) {
        const auto type = static_cast<PanelType>(value);
        const std::string path = std::string(DEF::Path_UIPanelPrefab) + PanelTypeName(type);
        const bool exists = !engine::Resources::Find(path, engine::Resources::ExtensionsFor("prefab")).empty();
        PanelPrefabs[type] = exists ? path : std::string();
    }
    InitOnSceneLoad();
    EventCenter::Instance().AddEventListener(DEF::Event_Finish, this, &UIManager::OnFinish);
    EventCenter::Instance().AddEventListener(DEF::Event_GameOver, this, &UIManager::OnGameOver);
}

void UIManager::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_Finish, this, &UIManager::OnFinish);
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, this, &UIManager::OnGameOver);
}

// A failed run shows the game-over card, which pauses the game; a line of text left open would sit on it.
void UIManager::OnGameOver() {
    if (Panel* text = GetPanel(PanelType::Panel_Text)) text->gameObject()->SetActive(false);
    OpenPanel(PanelType::Panel_GameOver);
}

void UIManager::OnFinish() { OpenPanel(PanelType::Panel_Finish); }

Panel* UIManager::OpenPanel(PanelType panelType) {
    Panel* panel = GetPanel(panelType);
    if (panel) {
        panel->gameObject()->SetActive(true);
    } else {
        const std::string& path = PanelPrefabs[panelType];
        if (path.empty()) {
            engine::Log::Write(std::string("UIManager: no template for ") + PanelTypeName(panelType));
            return nullptr;
        }
        engine::GameObject* copy = engine::World::Get().InstantiatePrefab(path);
        panel = copy->GetComponent<Panel>();
        PanelObjects[panelType] = panel;
    }
    curPanel = panel;
    panel->Init();
    panel->OnCreate();
    return panel;
}

Panel* UIManager::GetPanel(PanelType panelType) const {
    auto it = PanelObjects.find(panelType);
    return it == PanelObjects.end() ? nullptr : it->second.get();
}

void UIManager::InitOnSceneLoad() {
    PanelObjects.clear();
    engine::GameObject* hud = engine::World::Get().Find("Panel_Main");
    if (Panel* panel = hud ? hud->GetComponent<Panel>() : nullptr) PanelObjects[PanelType::Panel_Main] = panel;
    SaveResetNotice::ShowOnce(hud);
}

void UIManager::SetResolutionRatio() {
    widthRatio = static_cast<float>(engine::Screen::width()) / 1920.0f;
    heightRatio = static_cast<float>(engine::Screen::height()) / 1080.0f;
}

engine::Vec2 UIManager::AdjustUI(engine::Vec2 offset) const { return {widthRatio, offset.y * heightRatio}; }
