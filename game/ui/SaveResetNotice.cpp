/*
 * ShowOnce compares the store's damaged file with the one last told of, and when they differ
 * builds a card with a line of text under the HUD. Start then fades both pictures and hides the
 * card with a third tween of the same total length. The remembered file name outlives the scene,
 * which is what keeps the note from returning.
 */
#include "game/ui/SaveResetNotice.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DatasManager.h"

HOMEWARD_COMPONENT(SaveResetNotice);

namespace {

// The damaged save the last note told of; a scene reload must not show it again.
std::string& ToldOf() {
    // A function static lasts as long as the program, so it survives the scene that showed the
    // note.
    static std::string file;
    return file;
}

engine::ui::RectTransform* Place(engine::GameObject* o, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = o->AddComponent<engine::ui::RectTransform>();
    // Anchor and pivot share one point, so a position is the distance between the same point of
    // parent and child: {0.5, 1} with y -170 puts the card's top edge 170 units below the
    // parent's.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

void FadeAway(engine::ui::Graphic* graphic, float delay, float time) {
    engine::Tweens::Fade([graphic] { return graphic->color; }, [graphic](engine::Color c) { graphic->color = c; }, 0,
                         time)
        ->SetDelay(delay)
        ->SetUpdate(true)
        ->SetTarget(graphic);
}

}  // namespace

void SaveResetNotice::Reflect(engine::FieldVisitor& v) {
    v.Field("showTime", showTime);
    v.Field("fadeTime", fadeTime);
}

SaveResetNotice* SaveResetNotice::ShowOnce(engine::GameObject* hud) {
    const std::string& damaged = engine::KeyValueStore::Main().damagedFile();
    DatasManager* data = DatasManager::Instance();
    if (!hud || !data || damaged.empty() || damaged == ToldOf()) return nullptr;
    // Remembered before the card is built, so a second call for the same file returns null.
    ToldOf() = damaged;
    engine::GameObject* card = engine::World::Get().CreateObject("SaveResetNotice", hud);
    // Below the wetness gauge, clear of every HUD piece.
    Place(card, {0.5f, 1}, {0, -170}, {960, 210});
    auto* paper = card->AddComponent<engine::ui::Image>();
    paper->sprite = "Images/UI/GameOverCard";
    // The card and its text take no pointer hits, so presses reach the HUD beneath them.
    paper->raycastTarget = false;
    engine::GameObject* line = engine::World::Get().CreateObject("Text_Notice", card);
    // A little above the middle: the card's bottom edge carries a small umbrella.
    Place(line, {0.5f, 0.5f}, {0, 24}, {900, 120});
    auto* text = line->AddComponent<engine::ui::Text>();
    text->text = data->textData.GetText("SaveReset");
    text->fontSize = 32;
    text->alignment = engine::ui::Text::Alignment::MiddleCenter;
    text->raycastTarget = false;
    engine::Log::Write("Told the player the save was reset: " + text->text);
    // Added last, when the picture and the text that Start looks up are already in place.
    return card->AddComponent<SaveResetNotice>();
}

void SaveResetNotice::Start() {
    auto* paper = gameObject()->GetComponent<engine::ui::Image>();
    auto* text = gameObject()->GetComponentInChildren<engine::ui::Text>();
    if (paper) FadeAway(paper, showTime, fadeTime);
    if (text) FadeAway(text, showTime, fadeTime);
    // This tween changes nothing and only measures time: with the defaults the card is switched
    // off after 6 + 1 = 7 seconds, just as both fades end.
    engine::Tweens::Value(0, 1, showTime + fadeTime, [](float) {})
        ->SetUpdate(true)
        ->SetTarget(this)
        ->OnComplete([this] { gameObject()->SetActive(false); });
}
