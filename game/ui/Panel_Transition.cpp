/*
 * Start finds the loading curtain and sets the clock and dial to the level's opening hour. Update
 * then adds to totalRotate frame by frame until the level's angle in the table is reached, and
 * Finish stores the next level and fades the curtain in. The hour text and the shaded sector both
 * follow totalRotate, while alreadyTranstion makes Update return at once when the work is done.
 */
#include "game/ui/Panel_Transition.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/ui/Panel_Loading.h"

HOMEWARD_COMPONENT(Panel_Transition);

namespace {
constexpr float kDegreesPerHour = 15;  // the dial is a whole day round
}

void Panel_Transition::Reflect(engine::FieldVisitor& v) {
    v.Field("rotateSpeed", rotateSpeed);
    v.Field("totalRotate", totalRotate);
    v.Field("alreadyTranstion", alreadyTranstion);
}

void Panel_Transition::Init() {
    timeScaleChange = false;
    contorlChange = true;
}

int Panel_Transition::TableIndex() const {
    // Level 1 gives 0 and level 2 gives 1; level 3 gives 2, which is past the end and becomes -1.
    const int index = ArchivesManager::CurrentLevel() - 1;
    return index >= 0 && index < static_cast<int>(levelsRotate.size()) ? index : -1;
}

void Panel_Transition::Start() {
    engine::GameObject* loading = engine::World::Get().Find("LoadingPanel");
    engine::Transform* curtain = loading ? loading->transform()->Find("Panel_Loading") : nullptr;
    if (curtain) panelLoading = curtain->gameObject()->GetComponent<Panel_Loading>();
    else engine::Log::Write("Panel_Transition: no \"LoadingPanel\" with \"Panel_Loading\" in the scene");
    const int index = TableIndex();
    if (index < 0) return;
    ShowClock(levelsStartClock[index]);
    if (engine::ui::Image* dial = GetImage("Circle"))
        dial->transform()->SetLocalRotation(static_cast<float>(levelsStartRotate[index]));
}

// "HH:00", and the part of the day gone since midnight shaded on the dial.
void Panel_Transition::ShowClock(int hour) {
    // Hours are passed in without wrapping: level 1 ends at 18 + 405 / 15 = 45, shown as 21:00.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:00", hour % 24);
    if (engine::ui::RichText* clock = GetTMPro("Clock")) clock->text = text;
    // Both callers have ruled out -1 before they get here, so the index is used directly.
    const int index = TableIndex();
    // At the end of level 1 this is 18 * 15 + 405 = 675 degrees; less one whole day that leaves
    // 315, so the sweep fills 0.875 of the dial.
    const float angle = static_cast<float>(levelsStartClock[index]) * kDegreesPerHour + totalRotate;
    if (engine::ui::Image* sweep = GetImage("Sweep")) sweep->fillAmount = std::fmod(angle, 360.0f) / 360.0f;
}

void Panel_Transition::Update() {
    if (alreadyTranstion) return;
    const int index = TableIndex();
    const int level = ArchivesManager::CurrentLevel();
    if (index < 0) {
        // The last street has no night after it: its ending takes over.
        engine::Log::Write("Panel_Transition: level " + std::to_string(level) + " has no clock");
        // Marked done so the line above is logged once and not every frame.
        alreadyTranstion = true;
        return;
    }
    // Level 1 takes about five seconds, 405 degrees at 80 a second. The last step may carry the
    // total slightly past the angle.
    if (totalRotate < static_cast<float>(levelsRotate[index])) {
        const float step = rotateSpeed * engine::Time::deltaTime();
        totalRotate += step;
        if (engine::ui::Image* dial = GetImage("Circle"))
            dial->transform()->SetLocalRotation(dial->transform()->localRotation() + step);
        ShowClock(levelsStartClock[index] + static_cast<int>(totalRotate) / static_cast<int>(kDegreesPerHour));
        return;
    }
    Finish(level);
}

void Panel_Transition::Finish(int level) {
    alreadyTranstion = true;
    // Stored before the curtain is checked, so progress is kept even in a scene without one.
    engine::KeyValueStore::Main().SetInt(DEF::Level, level + 1);
    if (!panelLoading) return;
    panelLoading->gameObject()->SetActive(true);
    panelLoading->FadeIn(level + 1, false);
}
