#include "game/world/BuildingParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/player/PlayerController.h"
#include "game/world/OutsideShowing.h"

namespace {
// Half the figure's width: how far its centre stays from a wall.
constexpr float figureHalfWidth = 0.35f;
}  // namespace

std::vector<engine::Ref<engine::SpriteRenderer>> BuildingParts::Sprites(engine::GameObject* root) {
    std::vector<engine::Ref<engine::SpriteRenderer>> out;
    if (!root) return out;
    for (auto* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) out.emplace_back(sprite);
    return out;
}

void BuildingParts::CopyOutsideShowing(engine::GameObject* inside, engine::GameObject* surface) {
    if (!inside || !surface) return;
    auto* shown = inside->GetComponentInChildren<::OutsideShowing>(true);
    auto* place = surface->GetComponentInChildren<::OutsideShowing>(true);
    if (!shown || !place) return;
    engine::GameObject* copy = engine::World::Get().Instantiate(shown->gameObject(), place->gameObject());
    copy->transform()->SetLocalPosition({0, 0});
}

std::array<float, 2> BuildingParts::KeepFigureInside(engine::GameObject* insideCollider) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return {};
    std::array<float, 2> street = player->streetEndsX;
    if (!insideCollider) return street;
    float left = std::numeric_limits<float>::max();
    float right = -std::numeric_limits<float>::max();
    for (auto* wall : insideCollider->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
        const float x = wall->transform()->position().x;
        const float half = wall->size.x * std::abs(wall->transform()->lossyScale().x) / 2;
        left = std::min(left, x + half);
        right = std::max(right, x - half);
    }
    if (left < right) player->streetEndsX = {left + figureHalfWidth, right - figureHalfWidth};
    return street;
}

void BuildingParts::LetFigureOut(const std::array<float, 2>& streetEnds) {
    if (PlayerController* player = PlayerController::Instance()) player->streetEndsX = streetEnds;
}

void BuildingParts::FadeTo(engine::SpriteRenderer* sprite, float alpha, float seconds) {
    if (!sprite) return;
    engine::TweenManager::Kill(sprite);
    engine::Ref<engine::SpriteRenderer> ref = sprite;
    engine::Tweens::Fade([ref] { return ref ? ref->color : engine::Color{}; },
                         [ref](engine::Color c) {
                             if (ref) ref->color = c;
                         },
                         alpha, seconds)
        ->SetTarget(sprite);
}

std::string BuildingParts::Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
