/*
 * Routes bus events and the game's state into the trace, applies the language and touch options,
 * and returns the scene name for a plain start.
 */
#include "game/flow/GameBoot.h"

#include "engine/runner/Trace.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/GameTraceState.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/language/LanguageType.h"

namespace {

// "--language ja" acts as if the player had picked Japanese in the settings.
void ApplyLanguageChoice(const std::string& code) {
    // Without the option the stored language stays as it was.
    if (code.empty()) return;
    // A code other than zh or ja, even a mistyped one, selects English.
    LanguageType language = code == "zh" ? LanguageType::Chinese : code == "ja" ? LanguageType::Janpaese : LanguageType::English;
    engine::KeyValueStore::Main().SetInt(DEF::Language, static_cast<int>(language));
}

}  // namespace

std::string GameBoot::Setup(const engine::RunOptions& options) {
    EventCenter::SetTriggerObserver(
        [](const std::string& name, const std::string& payload) { engine::Trace::Event(name, payload); });
    engine::Trace::SetStateProvider(GameTraceState::Collect);
    ApplyLanguageChoice(options.language);
    PlatformManager::SetTouchDevice(options.touch);
    return "Demo";
}
