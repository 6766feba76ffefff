/*
 * Checks that prompt icons undo their parent's scale, and that an interactive field notes a body's
 * presence only when it is the player and not frozen. The trigger callbacks are called by hand in
 * a chosen order, so no physics step is involved and each change of the field's flag can be tied
 * to one call.
 */
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/World.h"
#include "game/flow/CollectWaterManager.h"
#include "game/world/IconScale.h"
#include "game/world/InteractiveField.h"
#include "game/world/InteractiveIcon.h"
#include "tests/game/FlowTestScene.h"

namespace {

class FlowInteractionTest : public FlowTestScene {
protected:
    engine::GameObject* ScaledParent() {
        engine::GameObject* parent = engine::World::Get().CreateObject("Bench");
        parent->transform()->SetLocalScale({2, 2});
        return parent;
    }
};

TEST_F(FlowInteractionTest, IconsKeepTheirWorldSizeUnderAScaledParent) {
    Load("Level1");
    engine::World& w = engine::World::Get();
    engine::GameObject* parent = ScaledParent();
    auto* prompt = w.CreateObject("Icon", parent)->AddComponent<InteractiveIcon>();
    // The parent doubles everything, so a local scale of 0.2 appears as 0.4 in the world.
    EXPECT_EQ(prompt->transform()->localScale(), (engine::Vec2{0.2f, 0.2f}));

    engine::GameObject* small = w.CreateObject("Small", parent);
    // The size choice must be set before the icon is shown, so the object waits inactive. Its 0.15
    // under a scale of 2 gives 0.3 in the world.
    small->SetActive(false);
    small->AddComponent<IconScale>()->isSmall = true;
    small->SetActive(true);
    EXPECT_EQ(small->transform()->localScale(), (engine::Vec2{0.15f, 0.15f}));

    EXPECT_EQ(w.CreateObject("Loose")->AddComponent<IconScale>()->transform()->localScale(),
              (engine::Vec2{0.4f, 0.4f}));
}

TEST_F(FlowInteractionTest, FrozenFigureNeverStandsInAField) {
    Load("Level3");
    AddManagers();
    engine::GameObject* figure = AddFigure();
    auto* body = figure->AddComponent<engine::BoxCollider2D>();
    auto* water = engine::World::Get().CreateObject("Water")->AddComponent<CollectWaterManager>();
    auto* field = engine::World::Get().CreateObject("Spot")->AddComponent<InteractiveField>();

    water->freezingState = FreezingState::Freezing;
    field->OnTriggerEnter2D(body);
    EXPECT_FALSE(field->inCollider);
    water->freezingState = FreezingState::Unfreezing;
    // A body that entered while frozen sends no second enter, so the stay call has to pick it up
    // after thawing.
    field->OnTriggerStay2D(body);
    EXPECT_TRUE(field->inCollider);
    water->freezingState = FreezingState::Freezing;
    // Freezing inside the field clears the flag on the next stay, without waiting for an exit.
    field->OnTriggerStay2D(body);
    EXPECT_FALSE(field->inCollider);
    water->freezingState = FreezingState::Accumulate;
    field->OnTriggerStay2D(body);
    field->OnTriggerExit2D(body);
    EXPECT_FALSE(field->inCollider);
}

TEST_F(FlowInteractionTest, FieldsIgnoreBodiesThatAreNotThePlayer) {
    Load("Level1");
    auto* stranger = engine::World::Get().CreateObject("Car")->AddComponent<engine::BoxCollider2D>();
    auto* field = engine::World::Get().CreateObject("Spot")->AddComponent<InteractiveField>();
    field->OnTriggerEnter2D(stranger);
    EXPECT_FALSE(field->inCollider);
    // Set by hand so that a stranger's exit has something to clear if it were wrongly accepted.
    field->inCollider = true;
    field->OnTriggerExit2D(stranger);
    EXPECT_TRUE(field->inCollider);
}

}  // namespace
