/*
 * Helps a building switch between street and interior. On the way in, KeepFigureInside narrows the
 * player's walking limits and CoverStreet drops street renderers behind the room; both return what
 * they replaced, and the caller must hold it and hand it to LetFigureOut and UncoverStreet on the
 * way out, since no state is kept here. The remaining helpers gather sprites, copy the outside
 * showing, fade a sprite and format a number.
 */
#include "game/world/BuildingParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/player/PlayerController.h"
#include "game/world/OutsideShowing.h"

namespace {
// Half the figure's width: how far its centre stays from a wall.
constexpr float figureHalfWidth = 0.35f;

struct SortKey {
    int layer;
    int order;
    // Layer decides first, order only within a layer: layer 2 order 0 lies above layer 1 order 50.
    bool operator<(const SortKey& o) const { return layer != o.layer ? layer < o.layer : order < o.order; }
};

SortKey KeyOf(const engine::Renderer2D& r) { return {engine::SortingLayers::Index(r.sortingLayer), r.sortingOrder}; }

// The room's pictures as they show: the lowest sorting among them and the rectangle they fill.
struct Room {
    const engine::SpriteRenderer* lowest = nullptr;
    // Starts inverted, so the first sprite's bounds replace both corners. The other corner uses
    // -max() because min() of a float is the smallest positive value.
    engine::Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
};

Room RoomOf(engine::GameObject* inside) {
    Room room;
    for (auto* sprite : inside->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Hidden pictures must not stretch the rectangle or set the lowest sorting.
        if (!sprite->isActiveAndEnabled()) continue;
        if (!room.lowest || KeyOf(*sprite) < KeyOf(*room.lowest)) room.lowest = sprite;
        engine::Vec2 lo, hi;
        sprite->Bounds(lo, hi);
        room.min = {std::min(room.min.x, lo.x), std::min(room.min.y, lo.y)};
        room.max = {std::max(room.max.x, hi.x), std::max(room.max.y, hi.y)};
    }
    return room;
}

// Falling weather has no edges, so it always crosses the room; a picture does where its bounds meet it.
bool Crosses(engine::Renderer2D* r, const Room& room) {
    if (dynamic_cast<engine::ParticleSystem*>(r)) return true;
    auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r);
    if (!sprite) return false;
    engine::Vec2 lo, hi;
    sprite->Bounds(lo, hi);
    return lo.x < room.max.x && hi.x > room.min.x && lo.y < room.max.y && hi.y > room.min.y;
}

bool Under(const engine::Renderer2D* r, const engine::GameObject* root) {
    return root && r->transform()->IsChildOf(root->transform());
}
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
    // Saved before the change; calling again while inside would return the room's ends instead.
    std::array<float, 2> street = player->streetEndsX;
    if (!insideCollider) return street;
    float left = std::numeric_limits<float>::max();
    float right = -std::numeric_limits<float>::max();
    for (auto* wall : insideCollider->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
        const float x = wall->transform()->position().x;
        // Walls at x -5 and 5, each 1 wide, have inner faces at -4.5 and 4.5; with the figure's
        // half width the limits become -4.15 and 4.15.
        const float half = wall->size.x * std::abs(wall->transform()->lossyScale().x) / 2;
        left = std::min(left, x + half);
        right = std::max(right, x - half);
    }
    // One wall or none leaves left at or beyond right, and the street's ends then stay.
    if (left < right) player->streetEndsX = {left + figureHalfWidth, right - figureHalfWidth};
    return street;
}

void BuildingParts::LetFigureOut(const std::array<float, 2>& streetEnds) {
    if (PlayerController* player = PlayerController::Instance()) player->streetEndsX = streetEnds;
}

std::vector<BuildingParts::CoveredRenderer> BuildingParts::CoverStreet(engine::GameObject* building,
                                                                       engine::GameObject* inside) {
    std::vector<CoveredRenderer> covered;
    if (!building || !inside) return covered;
    const Room room = RoomOf(inside);
    if (!room.lowest) return covered;
    const PlayerController* player = PlayerController::Instance();
    const engine::GameObject* figure = player ? player->gameObject() : nullptr;
    engine::Renderer2D::Live().ForEach([&](engine::Renderer2D* r) {
        if (!r->isActiveAndEnabled() || Under(r, building) || Under(r, figure)) return;
        // Equal sorting counts as in front. With the lowest picture at order 10, crossing
        // renderers at 10 and 40 on its layer move to 9, while one at 9 stays.
        if (KeyOf(*r) < KeyOf(*room.lowest) || !Crosses(r, room)) return;
        // Renderers already moved behind the room fail the test above, so a second call would not
        // list them: keep the first list.
        covered.push_back({r, r->sortingLayer, r->sortingOrder});
    });
    for (auto& c : covered) {
        c.renderer->sortingLayer = room.lowest->sortingLayer;
        c.renderer->sortingOrder = room.lowest->sortingOrder - 1;
    }
    return covered;
}

void BuildingParts::UncoverStreet(const std::vector<CoveredRenderer>& covered) {
    for (const auto& c : covered) {
        if (!c.renderer) continue;
        c.renderer->sortingLayer = c.sortingLayer;
        c.renderer->sortingOrder = c.sortingOrder;
    }
}

void BuildingParts::FadeTo(engine::SpriteRenderer* sprite, float alpha, float seconds) {
    if (!sprite) return;
    // Ends an earlier fade of this sprite, which would otherwise go on writing the same colour;
    // SetTarget below is what lets Kill find it.
    engine::TweenManager::Kill(sprite);
    // The tween may outlive the sprite, so both lambdas test this Ref instead of using the raw
    // pointer.
    engine::Ref<engine::SpriteRenderer> ref = sprite;
    engine::Tweens::Fade([ref] { return ref ? ref->color : engine::Color{}; },
                         [ref](engine::Color c) {
                             if (ref) ref->color = c;
                         },
                         alpha, seconds)
        ->SetTarget(sprite);
}

// Stream formatting drops trailing zeros, so 0.3 gives "0.3" where std::to_string gives
// "0.300000"; it keeps six significant digits.
std::string BuildingParts::Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
