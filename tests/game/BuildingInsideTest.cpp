// How a building looks while the figure is inside it, and how a closed shop looks from the street.
#include <string>
#include <vector>

#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DEF.h"
#include "game/data/DatasManager.h"
#include "game/world/BuildingParts.h"
#include "game/world/Shop.h"
#include "tests/game/PlayerTestScene.h"

namespace {

// Fixture for both halves: the covering test builds its street from plain sprites around the base
// scene's figure, while the closed-shop test creates real shop prefabs. The DatasManager added
// through the base class's hook serves both.
class BuildingInsideTest : public PlayerTestScene {
protected:
    void AddManagers(engine::GameObject* managers) override { managers->AddComponent<DatasManager>(); }

    // The pivot is the middle of the bottom edge, so `at` is where the picture stands, not its
    // centre. A width of 1.2 at x 3.5 covers x 2.9 to 4.1. A null parent puts the picture in the
    // street instead of the building.
    engine::SpriteRenderer* Picture(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                    engine::Vec2 size, const std::string& layer, int order) {
        engine::GameObject* o = engine::World::Get().CreateObject(name, parent);
        o->transform()->SetPosition(at);
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->size = size;
        sprite->pivot = {0.5f, 0};
        sprite->sortingLayer = layer;
        sprite->sortingOrder = order;
        return sprite;
    }

    // Layer and order go into one text such as "Middle 19", so a single comparison checks both and
    // a failure shows both.
    static std::string Sorting(const engine::Renderer2D* r) {
        return r->sortingLayer + " " + std::to_string(r->sortingOrder);
    }
};

TEST_F(BuildingInsideTest, TheRoomCoversTheStreetInFrontOfItUntilTheFigureLeaves) {
    engine::World& world = engine::World::Get();
    engine::GameObject* building = world.CreateObject("Shop");
    engine::GameObject* inside = world.CreateObject("Inside", building);
    // The room covers x from -3.75 to 3.75, and its place at Middle 20 is what the expected Middle
    // 19 below is worked out from.
    Picture("Room", inside, {0, 0}, {7.5f, 5.7f}, "Middle", 20);
    Picture("Prompt", inside, {0, 2}, {1, 1}, "Front", 40);
    // Switched off, a picture of the room sets nothing: the room's band is what shows.
    Picture("Mask", inside, {0, 0}, {1, 1}, "Back", 3)->gameObject()->SetActive(false);
    // Covers x 2.9 to 4.1, so it laps over the room's right edge at 3.75 and, being in Front,
    // would be drawn across the room.
    engine::SpriteRenderer* lamp = Picture("StreetLamp", nullptr, {3.5f, -0.4f}, {1.2f, 4.6f}, "Front", 10);
    // Covers x 11.4 to 12.6, well clear of the room, so its sorting must not be touched.
    engine::SpriteRenderer* farLamp = Picture("FarLamp", nullptr, {12, -0.4f}, {1.2f, 4.6f}, "Front", 10);
    // Overlaps the room from x -3.1 to 0.3 but sits in Back, so moving it to Middle 19 would bring
    // it forward instead of hiding it.
    engine::SpriteRenderer* awning = Picture("Awning", nullptr, {-1.4f, 2}, {3.4f, 1.2f}, "Back", 20);
    auto* rain = world.CreateObject("Rain")->AddComponent<engine::ParticleSystem>();
    rain->sortingLayer = "Effect";
    figure->transform()->SetPosition({0, 0});
    // Taken before covering, because the figure stands at the room's own position and would be
    // pushed back too if it were handled like a piece of the street.
    std::vector<std::string> figureBefore;
    for (auto* s : figure->GetComponentsInChildren<engine::SpriteRenderer>()) figureBefore.push_back(Sorting(s));

    // The result must be kept for as long as the building is covered: UncoverStreet needs it to
    // give each moved renderer its old layer and order.
    const auto covered = BuildingParts::CoverStreet(building, inside);
    // One below the room's order: 20 - 1 = 19, in the room's own layer. Counting the switched-off
    // Mask at Back 3 as part of the room would spoil this result.
    EXPECT_EQ(Sorting(lamp), "Middle 19") << "a lamp post reaching over the room goes just behind it";
    EXPECT_EQ(Sorting(rain), "Middle 19") << "it does not rain indoors";
    EXPECT_EQ(Sorting(farLamp), "Front 10") << "the street beside the view keeps its place";
    EXPECT_EQ(Sorting(awning), "Back 20") << "already behind the room";
    EXPECT_EQ(Sorting(inside->transform()->Find("Prompt")->gameObject()->GetComponent<engine::SpriteRenderer>()),
              "Front 40");
    std::vector<std::string> figureInside;
    for (auto* s : figure->GetComponentsInChildren<engine::SpriteRenderer>()) figureInside.push_back(Sorting(s));
    EXPECT_EQ(figureInside, figureBefore) << "the figure stays in front of the room";

    BuildingParts::UncoverStreet(covered);
    EXPECT_EQ(Sorting(lamp), "Front 10");
    EXPECT_EQ(Sorting(rain), "Effect 0");
}

struct ClosedCase {
    const char* prefab;
    bool closed;
};

// The second street is at night: the stationer opens only on the first and the third, the bakery every day.
TEST_F(BuildingInsideTest, AClosedShopHasDarkWindowsNoGlowAndAClearSign) {
    for (ClosedCase c : std::vector<ClosedCase>{{"Prefab/Level/Level2/Shop_Stationer", true},
                                                {"Prefab/Level/Level2/Shop_Bakery", false}}) {
        // Stored before the prefab is created, so the shop finds level 2 however early it looks;
        // the step after creation then lets it settle its look.
        engine::KeyValueStore::Main().SetInt(DEF::Level, 2);
        engine::GameObject* shopObject = engine::World::Get().InstantiatePrefab(c.prefab);
        Step();
        // Reads the colour afresh at each call, from a path relative to the shop's root. The path
        // must lead to a child that has a SpriteRenderer.
        auto sprite = [&](const char* path) {
            return shopObject->transform()->Find(path)->gameObject()->GetComponent<engine::SpriteRenderer>()->color;
        };
        const engine::Color wall = sprite("Surface/Facade");
        const engine::Color window = sprite("Surface/Window");
        engine::GameObject* glow = shopObject->transform()->Find("WindowLight")->gameObject();
        if (c.closed) {
            EXPECT_FLOAT_EQ(wall.r, 0.65f) << c.prefab;
            EXPECT_LT(window.r, wall.r) << c.prefab << ": the window is darker than the greyed wall";
            EXPECT_GT(window.b, window.r) << c.prefab << ": and cool, not warm";
            for (const char* text : {"Surface/Door/OpenTime/TextTomorrow", "Surface/Door/OpenTime/TextClose"}) {
                const engine::Color sign = sprite(text);
                // With no channel above 1, a sum of 3 is reached only when all three are 1, so one
                // check proves the sign is left white.
                EXPECT_FLOAT_EQ(sign.r + sign.g + sign.b, 3) << text << ": the sign is not greyed";
            }
            EXPECT_FALSE(glow->activeSelf()) << c.prefab;
        } else {
            EXPECT_FLOAT_EQ(wall.r, 1) << c.prefab;
            EXPECT_FLOAT_EQ(window.r, 1) << c.prefab;
            EXPECT_TRUE(glow->activeSelf()) << c.prefab;
        }
        // The window's glow is the street's; the shop's own light is the one inside.
        EXPECT_EQ(shopObject->GetComponent<Shop>()->light->gameObject()->name, "Light") << c.prefab;
        // Destroying takes effect when the frame ends, so the step clears this shop away before
        // the next row creates its own.
        engine::World::Get().Destroy(shopObject);
        Step();
    }
}

}  // namespace
