#pragma once
#include <map>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelType.h"

class InteractiveIcon;

// Opens panels by kind: the first request copies the kind's template ("Prefab/UI/Panel/" + kind
// name), later requests show the same panel again. Every open runs the panel's Init and its open
// hook; there is no stack, each close undoes its own open.
class UIManager : public MonoSingleton<UIManager> {
public:
    // Template path per kind; empty where no template file exists.
    std::map<PanelType, std::string> PanelPrefabs;
    std::map<PanelType, engine::Ref<Panel>> PanelObjects;
    float widthRatio = 1;
    float heightRatio = 1;
    engine::Ref<Panel> curPanel;

    // Shows (creating if needed) the panel of that kind; null only when its template is missing.
    Panel* OpenPanel(PanelType panelType);
    // The live panel of that kind, shown or hidden; null when never created in this scene.
    Panel* GetPanel(PanelType panelType) const;
    // Level start, when the manager is created: forget earlier panels and register the scene's HUD "Panel_Main".
    void InitOnSceneLoad();
    void SetResolutionRatio();
    // x is the width ratio itself; y is the offset's y scaled by the height ratio.
    engine::Vec2 AdjustUI(engine::Vec2 offset) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFinish();
    void OnGameOver();
    // What the parts below ask of the scene's HUD and prompts, registered with them when created.
    void RegisterWithLowerParts();
    void FadeHud(bool isFade);
    void UmbrellaForwardGuide(bool isTrue);
    void ShowTouchPrompt(InteractiveIcon& icon);
    void HideTouchPrompt(InteractiveIcon& icon);
};
