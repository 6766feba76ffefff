/*
 * Turns a panel kind into its template name by using the enum value as an index, so the table must
 * keep the enum's order.
 */
#include "game/ui/PanelType.h"

const char* PanelTypeName(PanelType type) {
    static const char* const names[PanelTypeCount] = {
        "Panel_Main",        "Panel_Bag",           "Panel_Dialog",       "Panel_GameOver",
        "Panel_Transition",  "Panel_Finish",        "Panel_PurchaseList", "Panel_FinishMask",
        "Panel_Loading",     "Panel_Setting",       "Panel_Text",         "Panel_Credits",
        "Panel_PlayerGuide", "Panel_Ending",        "Panel_Interactive",  "Panel_InteractiveFreeze",
        "Panel_Mask",        "Panel_SettingMobile",
    };
    int index = static_cast<int>(type);
    // A value cast from outside the enum, such as -1 or 18, gives an empty name instead of reading
    // beyond the table.
    return index >= 0 && index < PanelTypeCount ? names[index] : "";
}
