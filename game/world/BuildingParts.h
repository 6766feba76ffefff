#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// What shops and the home do alike with their parts: gather pictures, copy what the interior shows
// to the street, and keep the figure between the inside walls.
class BuildingParts {
public:
    static std::vector<engine::Ref<engine::SpriteRenderer>> Sprites(engine::GameObject* root);
    // A copy of the interior's OutsideShowing object goes under the façade's, at its origin.
    static void CopyOutsideShowing(engine::GameObject* inside, engine::GameObject* surface);
    // The walls are drawn as boxes, but the figure's body is a trigger that passes through them, so
    // the figure is handed the room's ends as its walking limits while inside. Returns the street's.
    static std::array<float, 2> KeepFigureInside(engine::GameObject* insideCollider);
    static void LetFigureOut(const std::array<float, 2>& streetEnds);
    static void FadeTo(engine::SpriteRenderer* sprite, float alpha, float seconds);
    // Decimal text of a value as people write it ("0.3").
    static std::string Text(float value);
};
