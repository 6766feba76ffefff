/*
 * Fills four static hooks of the benches and drying boxes with small functions, each of which
 * builds one sequence from its arguments and starts it. The world code thus calls a hook and needs
 * no knowledge of the sequence classes. Register has to run before a hook is used, and after Clear
 * the hooks hold nothing to call.
 */
#include "game/flow/SpotSequences.h"

#include <any>
#include <utility>

#include "game/sequences/EventQuene_EnterBench.h"
#include "game/sequences/EventQuene_EnterDryingBox.h"
#include "game/sequences/EventQuene_ExitBench.h"
#include "game/sequences/EventQuene_ExitDryingBox.h"
#include "game/world/Bench.h"
#include "game/world/DryingBox.h"

void SpotSequences::Register() {
    Bench::enterBench = [](engine::GameObject* target, engine::Vec2 sitPosition, engine::Animator* animator,
                           Bench* bench) {
        // The sequence is a temporary that ends with this statement, so nothing StartQuene leaves
        // for later may point back into it. The any holds a Bench*, and a reader must cast to
        // exactly that type.
        EventQuene_EnterBench(target, sitPosition, animator, std::any(bench)).StartQuene();
    };
    Bench::exitBench = [](engine::GameObject* target, engine::Vec2 sitPosition, engine::Animator* animator) {
        EventQuene_ExitBench(target, sitPosition, animator).StartQuene();
    };
    DryingBox::enterDryingBox = [](engine::GameObject* target, engine::GameObject* umbrella,
                                   std::vector<engine::Vec2> positions, engine::Animator* furball, DryingBox* box) {
        // The list arrived by value, so it can be moved into the sequence without a second copy.
        EventQuene_EnterDryingBox(target, umbrella, std::move(positions), furball, std::any(box)).StartQuene();
    };
    DryingBox::exitDryingBox = [](engine::GameObject* target, engine::GameObject* umbrella, engine::Vec2 position,
                                  engine::Animator* furball, DryingBox* box) {
        EventQuene_ExitDryingBox(target, umbrella, position, furball, std::any(box)).StartQuene();
    };
}

void SpotSequences::Clear() {
    // The hooks are static and outlive the level's objects, so they have to be emptied explicitly.
    Bench::enterBench = nullptr;
    Bench::exitBench = nullptr;
    DryingBox::enterDryingBox = nullptr;
    DryingBox::exitDryingBox = nullptr;
}
