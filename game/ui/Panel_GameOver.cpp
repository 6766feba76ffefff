/*
 * Runs a two-page game-over screen that ends in a reload of the current level. Init hooks up the
 * button and fills in the texts, then Update turns the page and, on desktop, restarts on key
 * presses. openSecond and isRestart carry the progress from frame to frame.
 */
#include "game/ui/Panel_GameOver.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/core/ArchivesManager.h"
#include "game/data/DatasManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"

HOMEWARD_COMPONENT(Panel_GameOver);

namespace {
bool IsMobile() {
    PlatformManager* platform = PlatformManager::Instance();
    return platform && platform->isMobileDevice;
}
}  // namespace

void Panel_GameOver::Reflect(engine::FieldVisitor& v) {
    v.Field("fadeTime", fadeTime);
    v.Field("openSecond", openSecond);
    v.Field("isRestart", isRestart);
}

void Panel_GameOver::Init() {
    timeScaleChange = true;
    contorlChange = true;
    if (engine::ui::Button* restart = GetButton("Restart")) restart->AddClickListener([this] { Restart(); });
    ShowGameOverText();
}

void Panel_GameOver::ShowGameOverText() {
    DatasManager* data = DatasManager::Instance();
    if (!data) return;
    if (engine::ui::Text* line = GetText("ContentPlayer")) line->text = data->gameOverTextData.GetText();
    const std::pair<const char*, const char*> captions[] = {
        {"Title", "GameOver_Title"}, {"Hint", "GameOver_Hint"}, {"RestartLabel", "GameOver_Restart"}};
    for (const auto& [key, row] : captions)
        if (engine::ui::Text* text = GetText(key)) text->text = data->textData.GetText(row);
}

void Panel_GameOver::Update() {
    InputManager* input = InputManager::Instance();
    if (!input) return;
    const bool mobile = IsMobile();
    // On desktop the first key press opens the second page and the next one restarts. On phones a
    // touch also turns the page, but further touches do nothing here, so the restart comes from
    // the button alone.
    if (!input->AnyKeyDown() && !(mobile && input->AnyPress())) return;
    if (!openSecond) {
        openSecond = true;
        SetImageActive("First", false);
        SetImageActive("Second", true);
    } else if (!mobile && !isRestart) {
        Restart();
    }
}

void Panel_GameOver::Restart() {
    engine::Log::Write("Restart");
    // Set before the load is requested, so that Update does not ask for a second one if it runs
    // again before the scene changes.
    isRestart = true;
    // The reload unloads this panel after the managers that would resume time are gone, and the time
    // scale outlives the scene: resume it here so the restarted level does not start frozen.
    engine::Time::SetTimeScale(1);
    engine::World::Get().LoadScene("Level" + std::to_string(ArchivesManager::CurrentLevel()));
}
