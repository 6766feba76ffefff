#include "game/boot/GameBoot.h"

#include "engine/runner/Trace.h"
#include "engine/store/KeyValueStore.h"
#include "game/boot/BuildingHandOvers.h"
#include "game/boot/DressingHandOvers.h"
#include "game/boot/GameTraceState.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/core/LanguageType.h"
#include "game/core/PlayerState.h"
#include "game/input/mobile/PlatformManager.h"

namespace {

// "--language ja" acts as if the player had picked Japanese in the settings.
void ApplyLanguageChoice(const std::string& code) {
    if (code.empty()) return;
    LanguageType language = code == "zh"   ? LanguageType::Chinese
                            : code == "ja" ? LanguageType::Janpaese
                                           : LanguageType::English;
    engine::KeyValueStore::Main().SetInt(DEF::Language, static_cast<int>(language));
}

// The stored display settings, unless the command line chose for this run. A resolution counts
// only once the player picked one; until then the window takes its own default size.
void ApplyDisplaySettings(engine::RunOptions& options) {
    auto& store = engine::KeyValueStore::Main();
    if (!options.fullscreen) options.fullscreen = store.GetInt(DEF::FullScreen, 1) == 1;
    if (!options.renderScale && store.HasKey(DEF::RenderScale))
        options.renderScale = static_cast<float>(store.GetInt(DEF::RenderScale, 100)) / 100.f;
    if (options.windowWidth == 0 && store.HasKey(DEF::ResolutionWidth) && store.HasKey(DEF::ResolutionHeight)) {
        options.windowWidth = store.GetInt(DEF::ResolutionWidth, 1920);
        options.windowHeight = store.GetInt(DEF::ResolutionHeight, 1080);
    }
}

}  // namespace

std::string GameBoot::Setup(engine::RunOptions& options) {
    EventCenter::SetTriggerObserver(
        [](const std::string& name, const std::string& payload) { engine::Trace::Event(name, payload); });
    // "Event_PlayerState" carries a boxed state; the trace shows its name.
    EventCenter::AddObjectDescriber([](const std::any& value) -> std::string {
        if (auto* state = std::any_cast<PlayerState>(&value)) return PlayerStateName(*state);
        return "";
    });
    engine::Trace::SetStateProvider(GameTraceState::Collect);
    BuildingHandOvers::Install();
    DressingHandOvers::Install();
    ApplyLanguageChoice(options.language);
    PlatformManager::SetTouchDevice(options.touch);
    if (!options.headless) ApplyDisplaySettings(options);
    // Until the title screen exists, a plain start plays the stored level.
    int level = engine::KeyValueStore::Main().GetInt(DEF::Level, 1);
    return "Level" + std::to_string(level >= 1 && level <= 3 ? level : 1);
}
