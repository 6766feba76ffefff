/*
 * Fades a full-screen background in or out around a scene change. Start opens the curtain when
 * isFadeOut is set; FadeIn closes it, fades the music along with it and loads the chosen scene at
 * the end of its tween sequence.
 */
#include "game/ui/Panel_Loading.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/data/DatasManager.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/ui/SettingManager.h"

HOMEWARD_COMPONENT(Panel_Loading);

void Panel_Loading::Reflect(engine::FieldVisitor& v) {
    v.Field("isFadeOut", isFadeOut);
    v.Field("fadeTime", fadeTime);
    v.Field("targetValue", targetValue);
    v.Field("duration", duration);
    v.Field("inFade", inFade);
}

void Panel_Loading::Init() {
    timeScaleChange = false;
    contorlChange = true;
}

void Panel_Loading::Start() {
    if (DatasManager* data = DatasManager::Instance())
        if (engine::ui::Text* caption = GetText("Caption")) caption->text = data->textData.GetText("Loading");
    if (isFadeOut) FadeOut();
}

namespace {
// Both lambdas use the image unchecked on each step, so it must exist for as long as the tween
// runs.
engine::TweenPtr FadeImage(engine::ui::Image* image, float alpha, float time) {
    return engine::Tweens::Fade([image] { return image->color; }, [image](engine::Color c) { image->color = c; }, alpha,
                                time)
        ->SetTarget(image);
}
}  // namespace

void Panel_Loading::FadeOut() {
    engine::ui::Image* background = GetImage("Background");
    FadeImage(background, 0, fadeTime)->OnComplete([this] { gameObject()->SetActive(false); });
}

void Panel_Loading::FadeMusic() {
    engine::Tweens::Value(SettingManager::GetMusicVolume(), targetValue, duration, [](float decibels) {
        SettingManager::SetMusicVolume(decibels);
    })->SetTarget(this);
}

void Panel_Loading::FadeIn(int selectLevel, bool returnStart) {
    engine::Log::Write("FadeIn");
    // The first call wins: FadeIn(2, false) followed by FadeIn(3, false) loads Level2.
    if (inFade) return;
    inFade = true;
    FadeMusic();
    if (UmbrellaRecoveryPointManager* points = UmbrellaRecoveryPointManager::Instance()) points->OnLevelChange();
    const std::string scene = returnStart ? std::string("StartScene_Bus") : "Level" + std::to_string(selectLevel);
    // With the default values the picture fade of 0.5 and the pause of 0.5 add up to the music's
    // duration of 1, so the music is down when the scene loads. Change these times together.
    engine::Tweens::NewSequence()
        ->Append(FadeImage(GetImage("Background"), 1, fadeTime)->OnComplete([this] { SetImageActive("Text", true); }))
        ->AppendInterval(0.5f)
        ->AppendCallback([scene] { engine::World::Get().LoadScene(scene); })
        ->SetTarget(this);
}
