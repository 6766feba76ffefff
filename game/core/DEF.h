/*
 * Turns names that are matched as text into constants, so a mistyped one fails to compile instead
 * of quietly matching nothing. The struct holds no changing state and has no methods; code that
 * raises an event or writes a key meets the code on the other end only through equal text.
 * Changing the text of a store key leaves the value saved under the old text unread, and readers
 * fall back to their default. The constants are plain character pointers, so == between two of
 * them compares addresses; one side has to be a std::string to compare the text.
 */
#pragma once

// The names several parts of the game must spell the same way: tags, layers, object names,
// animation parameters, bus events, resource paths, store keys, guides and achievements.
// Every comparison with them is exact and case-sensitive.
struct DEF {
    static constexpr int DropsCount = 5;

    // Tags, layers and object names.
    static constexpr const char* Player = "Player";
    static constexpr const char* NPC = "NPC";
    static constexpr const char* Default = "Default";
    static constexpr const char* Car = "Car";
    static constexpr const char* Spray = "Spray";
    static constexpr const char* Water = "Water";
    static constexpr const char* Shelter = "Shelter";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* Final = "Final";
    static constexpr const char* AreaPart = "AreaPart";
    static constexpr const char* Umbrella = "Umbrella";

    // Animation-controller parameters of the figure.
    static constexpr const char* Walk = "Walk";
    static constexpr const char* UmbrellaState = "UmbrellaState";
    static constexpr const char* UmbrellaFold = "UmbrellaFold";
    static constexpr const char* Sit = "Sit";
    static constexpr const char* Skate = "Skate";

    // Controller-type child names.
    static constexpr const char* Keyboard = "Keyboard";
    // This and XBOX equal what ControllerTypeName returns for those types. Keyboard has no such
    // twin, since ControllerType::Null is spelled "Null".
    static constexpr const char* PlayStation = "PlayStation";
    static constexpr const char* XBOX = "XBOX";

    // Bus events; the comment gives the payload kind when there is one.
    static constexpr const char* Event_GameOver = "Event_GameOver";
    // The trace looks for a PlayerState held by value; a boxed pointer or int would miss that
    // describer.
    static constexpr const char* Event_PlayerState = "Event_PlayerState";  // object: boxed PlayerState
    static constexpr const char* Event_Collecting = "Event_Collecting";    // GoodData
    static constexpr const char* Event_CollectionRefresh = "Event_CollectionRefresh";
    static constexpr const char* Event_UIPanelOpen = "Event_UIPanelOpen";
    static constexpr const char* Event_UIPanelClose = "Event_UIPanelClose";
    static constexpr const char* Event_Finish = "Event_Finish";
    static constexpr const char* Event_FixUmbrella = "Event_FixUmbrella";
    static constexpr const char* Event_GameControlStart = "Event_GameControlStart";
    static constexpr const char* Event_NPCInteractiveEnd = "Event_NPCInteractiveEnd";  // int
    static constexpr const char* Event_VehicleGenerate = "Event_VehicleGenerate";
    static constexpr const char* Event_ArriveHome = "Event_ArriveHome";
    // Raisers and listeners have to use this spelling as it stands. An empty object appears in the
    // trace as empty text.
    static constexpr const char* Event_RevocerDurability = "Event_RevocerDurability";        // object: empty
    // A building carried by a door event gets its name in the trace only if it is boxed as Shop*
    // or as one of the scene-object pointer types EventCenter tries.
    static constexpr const char* Event_EnterDoorFinish = "Event_EnterDoorFinish";            // object
    static constexpr const char* Event_EnterDryingBoxFinish = "Event_EnterDryingBoxFinish";  // object
    static constexpr const char* Event_ExitDryingBoxFinish = "Event_ExitDryingBoxFinish";    // object
    static constexpr const char* Event_ExitDoorStart = "Event_ExitDoorStart";                // object
    static constexpr const char* Event_ExitDoorFinish = "Event_ExitDoorFinish";
    static constexpr const char* Event_EnterBenchFinish = "Event_EnterBenchFinish";  // object
    static constexpr const char* Event_GettingWet = "Event_GettingWet";
    static constexpr const char* Event_RecoverFromWet = "Event_RecoverFromWet";
    static constexpr const char* Event_RefreshUmbrellaDurability = "Event_RefreshUmbrellaDurability";    // float
    static constexpr const char* Event_UmbrellaDurabilityReducing = "Event_UmbrellaDurabilityReducing";  // bool
    static constexpr const char* Event_LanguageChange = "Event_LanguageChange";
    static constexpr const char* Event_DialogEnd = "Event_DialogEnd";  // int
    static constexpr const char* Event_OnControllerTypeChange = "Event_OnControllerTypeChange";
    static constexpr const char* Event_InteractivePanelClose = "Event_InteractivePanelClose";
    static constexpr const char* Event_UIClickMask = "Event_UIClickMask";
    static constexpr const char* Event_MobileUmbrellaForwardGuide = "Event_MobileUmbrellaForwardGuide";

    // Events of the old movement scripts.
    static constexpr const char* InShelter = "InShelter";    // bool
    static constexpr const char* InObstacle = "InObstacle";  // bool
    static constexpr const char* PositionState = "PositionState";

    // Resource roots.
    static constexpr const char* Path_UIPanelPrefab = "Prefab/UI/Panel/";
    // Like the panel root, this ends in a slash, so a prefab name can be joined on directly.
    static constexpr const char* Path_GuidePrefab = "Prefab/Guide/";

    // Keys of the key-value store.
    static constexpr const char* Level = "Level";
    static constexpr const char* CurUmbrellaRecover = "CurUmbrellaRecover";
    // GameBoot applies a stored size only when both this key and ResolutionWidth exist, so the two
    // need to be written together.
    static constexpr const char* ResolutionHeight = "ResolutionHeight";
    static constexpr const char* ResolutionWidth = "ResolutionWidth";
    static constexpr const char* CurMusicVolumeLevel = "CurMusicVolumeLevel";
    static constexpr const char* CurAudioVolumeLevel = "CurAudioVolumeLevel";
    // The number 1 means full screen, which is also the default; GameBoot takes other numbers as
    // windowed.
    static constexpr const char* FullScreen = "FullScreen";
    // A whole percentage: GameBoot divides it by 100, so 75 becomes a scale of 0.75.
    static constexpr const char* RenderScale = "RenderScale";
    // Counts as completed only when the stored number is exactly 1.
    static constexpr const char* CompleteTwoLevels = "CompleteTwoLevels";
    // Holds the number of a LanguageType, so renumbering that enum would change what existing
    // saves mean. The "--language" option writes this key too and so replaces the stored choice.
    static constexpr const char* Language = "Language";
    // One text with the names separated by ";", so a guide name must not contain that character.
    static constexpr const char* GuideList = "GuideList";

    // Tutorial guide names.
    static constexpr const char* Guide_FirstGoal = "FirstGoal";
    // The text differs from the constant's name here. Guide names are saved as text, so a changed
    // one no longer matches entries in existing saves.
    static constexpr const char* Guide_UmbrellaProtect1 = "UsingUmbrella1";
    static constexpr const char* Guide_UmbrellaProtect2 = "UsingUmbrella2";
    static constexpr const char* Guide_UmbrellaProtect3 = "UsingUmbrella3";
    static constexpr const char* Guide_UmbrellaBroken = "UmbrellaBroken";
    static constexpr const char* Guide_WithoutRoof = "WithoutRoof";
    static constexpr const char* Guide_FirstWet = "FirstWet";
    static constexpr const char* Guide_RepairUmbrella = "RepairUmbrella";
    static constexpr const char* Guide_RoomDrying = "RoomDrying";

    // Achievements; the bench and dead counters are also store keys.
    static constexpr const char* Achievement_BenchNumber = "BENCH_NUMBER";
    static constexpr const char* Achievement_NotUseUmberlla = "NOT_USE_UMBRELLA";
    // The digit follows without a separator: level 2 gives "COMPLETE_LEVEL2".
    static constexpr const char* Achievement_CompleteLevel = "COMPLETE_LEVEL";  // + level digit
    static constexpr const char* Achievement_NotGivingUp = "NOT_GIVING_UP";
    // Unlike BENCH_NUMBER, this text repeats the constant's prefix. As a store key it has to stay
    // so for a saved count to be found.
    static constexpr const char* Achievement_DeadNumber = "Achievement_DeadNumber";
    static constexpr const char* Achievement_SafetyAwareness = "SAFETY_AWARENESS";
    static constexpr const char* Achievement_TooCold = "TOO_COLD";
    static constexpr const char* Achievement_DoNotBeAfraid = "DO_NOT_BE_AFRAID";
};
