/*
 * On waking, the manager notes which panel kinds have a template, registers the scene's HUD and
 * hands callbacks to the input, the figure and the world's spots, which reach the panels through
 * them. OpenPanel is the way in for showing a panel, and GetPanel only looks one up, so code that
 * hides or updates a panel does not create it by accident. PanelObjects links the two and is
 * emptied at each level start.
 */
#include "game/ui/UIManager.h"

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/Panel_Dialog.h"
#include "game/ui/Panel_Main.h"
#include "game/ui/SaveResetNotice.h"
#include "game/world/Bed.h"
#include "game/world/Bench.h"
#include "game/world/InteractiveIcon.h"
#include "game/world/Wall.h"

HOMEWARD_COMPONENT(UIManager);

void UIManager::Awake() {
    // Each level's panel manager reads the screen it opens on.
    SetResolutionRatio();
    PanelPrefabs.clear();
    for (int value = 0; value < PanelTypeCount; ++value) {
        const auto type = static_cast<PanelType>(value);
        const std::string path = std::string(DEF::Path_UIPanelPrefab) + PanelTypeName(type);
        const bool exists = !engine::Resources::Find(path, engine::Resources::ExtensionsFor("prefab")).empty();
        // A kind without a template keeps an empty path, which OpenPanel reports when that kind is
        // asked for.
        PanelPrefabs[type] = exists ? path : std::string();
    }
    InitOnSceneLoad();
    EventCenter::Instance().AddEventListener(DEF::Event_Finish, this, &UIManager::OnFinish);
    EventCenter::Instance().AddEventListener(DEF::Event_GameOver, this, &UIManager::OnGameOver);
    RegisterWithLowerParts();
}

void UIManager::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_Finish, this, &UIManager::OnFinish);
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, this, &UIManager::OnGameOver);
    // The callbacks are static and capture this manager, so they are cleared before they could be
    // called on a destroyed object.
    InputManager::hideUI = nullptr;
    PlayerController::umbrellaForwardGuide = nullptr;
    InteractiveIcon::touchPrompt = nullptr;
    Bench::standButton = nullptr;
    Bench::dialogOpen = nullptr;
    Bed::openFinishMask = nullptr;
    Wall::openDialog = nullptr;
}

// Taking control fades the HUD, a lowered pose on a touch device shows its hint, and a spot's icon
// hands its prompt to the touch interface, a seated figure's stand-up button and the bed's closing
// panel and a wall's remark too: the input, the figure and the spots sit below the panels.
void UIManager::RegisterWithLowerParts() {
    // The callback says whether to show, while FadeHud takes whether to fade away, hence the
    // negation.
    InputManager::hideUI = [this](bool isShow) { FadeHud(!isShow); };
    PlayerController::umbrellaForwardGuide = [this](bool isTrue) { UmbrellaForwardGuide(isTrue); };
    InteractiveIcon::touchPrompt = [this](InteractiveIcon& icon, bool isShow) {
        if (isShow) ShowTouchPrompt(icon);
        else HideTouchPrompt(icon);
    };
    // The bench passes its icon both times, and the HUD gets the same icon for hiding as for
    // showing.
    Bench::standButton = [this](InteractiveIcon* icon, bool isShow) {
        auto* main = dynamic_cast<Panel_Main*>(GetPanel(PanelType::Panel_Main));
        if (!main) return;
        if (isShow) main->ShowInteractiveButton(icon, InteractiveType::Stand);
        else main->HideInteractiveButton(icon);
    };
    // A dialog that was never created counts as closed, and asking does not create one.
    Bench::dialogOpen = [this] {
        Panel* dialog = GetPanel(PanelType::Panel_Dialog);
        return dialog && dialog->gameObject()->activeSelf();
    };
    Bed::openFinishMask = [this] { OpenPanel(PanelType::Panel_FinishMask); };
    // OpenPanel has already run the panel's plain Init by the time this Init hands over the lines,
    // so the wall's text is set last and is not reset by the opening.
    Wall::openDialog = [this](const std::map<int, DialogItem*>& lines, int dialogID, engine::GameObject* wall) {
        if (auto* dialog = dynamic_cast<Panel_Dialog*>(OpenPanel(PanelType::Panel_Dialog)))
            dialog->Init(lines, dialogID, wall, nullptr, true);
    };
}

void UIManager::FadeHud(bool isFade) {
    Panel* panel = GetPanel(PanelType::Panel_Main);
    if (!panel) return;
    if (auto* main = panel->gameObject()->GetComponent<Panel_Main>()) main->Fade(isFade);
}

void UIManager::UmbrellaForwardGuide(bool isTrue) {
    if (auto* hud = dynamic_cast<Panel_Main*>(GetPanel(PanelType::Panel_Main))) hud->UmbrellaForwardGuide(isTrue);
}

// A spot's icon opens the interaction prompt and the HUD's button; the figure's own icon, shown
// while it is frozen, opens the break-free prompt and button.
void UIManager::ShowTouchPrompt(InteractiveIcon& icon) {
    // The HUD is kept on the icon even when it is null; each use of main below is guarded, so the
    // prompt still opens in a scene without a HUD.
    icon._panelMain = GetPanel(PanelType::Panel_Main);
    auto* main = dynamic_cast<Panel_Main*>(icon._panelMain.get());
    if (icon.BelongsToPlayer()) {
        icon._panelInteractiveFreeze = OpenPanel(PanelType::Panel_InteractiveFreeze);
        if (main) main->ShowBreakFreezeButton(true);
        return;
    }
    icon._panelInteractive = OpenPanel(PanelType::Panel_Interactive);
    if (main) main->ShowInteractiveButton(&icon, icon.interactiveType);
}

void UIManager::HideTouchPrompt(InteractiveIcon& icon) {
    auto* main = dynamic_cast<Panel_Main*>(GetPanel(PanelType::Panel_Main));
    if (icon.BelongsToPlayer()) {
        if (Panel* freeze = GetPanel(PanelType::Panel_InteractiveFreeze)) freeze->Close();
        if (main) main->ShowBreakFreezeButton(false);
        return;
    }
    Panel* prompt = GetPanel(PanelType::Panel_Interactive);
    // Closed only when the panel this icon stored is the live prompt, so an icon that never opened
    // it leaves it alone. The null test comes first because two null pointers would also compare
    // equal.
    if (prompt && icon._panelInteractive.get() == prompt) prompt->Close();
    if (main) main->HideInteractiveButton(&icon);
}

// A failed run shows the game-over card, which pauses the game; a line of text left open would sit on it.
void UIManager::OnGameOver() {
    // Looked up and not opened, so a run without any text does not create the panel just to hide
    // it.
    if (Panel* text = GetPanel(PanelType::Panel_Text)) text->gameObject()->SetActive(false);
    OpenPanel(PanelType::Panel_GameOver);
}

// The settings manager listens for the same event and takes control from the player.
void UIManager::OnFinish() { OpenPanel(PanelType::Panel_Finish); }

// Reuses the live panel or copies the template, then runs Init and OnCreate in both cases, so both
// must cope with being run again on the same panel. An entry whose reference is null is treated
// like a missing one and replaced by a new copy.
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
        // The template's root object must carry a Panel component, as the calls below rely on it.
        panel = copy->GetComponent<Panel>();
        PanelObjects[panelType] = panel;
    }
    // The map and curPanel are both set before Init, so code run from Init or OnCreate already
    // finds this panel.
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
    // The scene's own HUD is entered without running Init or OnCreate; a later OpenPanel for this
    // kind shows it and does not make a copy.
    if (Panel* panel = hud ? hud->GetComponent<Panel>() : nullptr) PanelObjects[PanelType::Panel_Main] = panel;
    SaveResetNotice::ShowOnce(hud);
}

void UIManager::SetResolutionRatio() {
    // Ratios are against a 1920 by 1080 screen: 2560 by 1440 gives about 1.33 for both.
    widthRatio = static_cast<float>(engine::Screen::width()) / 1920.0f;
    heightRatio = static_cast<float>(engine::Screen::height()) / 1080.0f;
}

engine::Vec2 UIManager::AdjustUI(engine::Vec2 offset) const { return {widthRatio, offset.y * heightRatio}; }
