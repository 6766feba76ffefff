#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// What shops and the home do alike with their parts: gather pictures, copy what the interior shows
// to the street, and keep the figure between the inside walls.
class BuildingParts {
public:
    // A street renderer moved behind a room, with the sorting it had.
    struct CoveredRenderer {
        engine::Ref<engine::Renderer2D> renderer;
        std::string sortingLayer;
        int sortingOrder = 0;
    };

    static std::vector<engine::Ref<engine::SpriteRenderer>> Sprites(engine::GameObject* root);
    // A copy of the interior's OutsideShowing object goes under the façade's, at its origin.
    static void CopyOutsideShowing(engine::GameObject* inside, engine::GameObject* surface);
    // The walls are drawn as boxes, but the figure's body is a trigger that passes through them, so
    // the figure is handed the room's ends as its walking limits while inside. Returns the street's.
    static std::array<float, 2> KeepFigureInside(engine::GameObject* insideCollider);
    static void LetFigureOut(const std::array<float, 2>& streetEnds);
    // The room covers the street in front of it: whatever the street draws over the room's pictures
    // (lamp posts, snow heaps, the falling weather) goes just behind the room while the figure is
    // inside. The figure and the building's own parts stay where they are.
    static std::vector<CoveredRenderer> CoverStreet(engine::GameObject* building, engine::GameObject* inside);
    static void UncoverStreet(const std::vector<CoveredRenderer>& covered);
    static void FadeTo(engine::SpriteRenderer* sprite, float alpha, float seconds);
    // Decimal text of a value as people write it ("0.3").
    static std::string Text(float value);
};
