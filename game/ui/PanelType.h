#pragma once
#include <cstdint>

// Every panel kind the panel manager can open. The values are fixed and the names are the template
// names under "Prefab/UI/Panel/", so neither may change.
enum class PanelType : int32_t {
    Panel_Main = 0,
    Panel_Bag = 1,
    Panel_Dialog = 2,
    Panel_GameOver = 3,
    Panel_Transition = 4,
    Panel_Finish = 5,
    Panel_PurchaseList = 6,
    Panel_FinishMask = 7,
    Panel_Loading = 8,
    Panel_Setting = 9,
    Panel_Text = 10,
    Panel_Credits = 11,
    Panel_PlayerGuide = 12,
    Panel_Ending = 13,
    Panel_Interactive = 14,
    Panel_InteractiveFreeze = 15,
    Panel_Mask = 16,
    Panel_SettingMobile = 17,
};

inline constexpr int PanelTypeCount = 18;

// The kind's name, which is also its template's file name.
const char* PanelTypeName(PanelType type);
