/*
 * Tests which layer pairs may touch, how a blocked pair changes the trigger calls, and how the
 * table is read from a settings file. The first fixture builds a body with a collider on a child
 * beside a trigger box, and its probes write each enter and exit to one list, so both the calls
 * and their order are compared. The table is part of the shared PhysicsWorld, so tests that change
 * it put back the old one. The file tests point the asset root at a folder of their own, which
 * makes the next layerCollisions call read the table again.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Shared by all probes, so that calls to different objects are kept in one order.
std::vector<std::string> heard;

// Stay calls are not recorded, so a contact that merely lasts adds nothing to the list.
class EnterProbe : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override {
        heard.push_back(gameObject()->name + " enter " + other->gameObject()->name);
    }
    void OnTriggerExit2D(Collider2D* other) override {
        heard.push_back(gameObject()->name + " exit " + other->gameObject()->name);
    }
};

// The file tests compare these numbers with layers given by name, so they must agree with the
// project's layer names.
constexpr int kPlayer = 8;
constexpr int kWater = 4;
constexpr int kShelter = 10;
constexpr int kUmbrella = 15;

// A figure whose body carries a second collider on a child, as the umbrella does, inside a shelter.
class PhysicsLayerMatrix : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        // Cleared after the world is reset, so that calls made while old objects go away are not
        // counted.
        heard.clear();
        // A copy, not a reference: the next line switches every pair of the shared table back on.
        saved_ = PhysicsWorld::Get().layerCollisions();
        PhysicsWorld::Get().layerCollisions().Reset();
        figure = Box("Figure", kPlayer, false, nullptr);
        figure->AddComponent<Rigidbody2D>();
        umbrella = Box("Umbrella", kUmbrella, false, figure);
        shelter = Box("Shelter", kShelter, true, nullptr);
    }
    // The table goes back to its saved state because the shipped-settings test reads the same one.
    void TearDown() override {
        World::Reset();
        PhysicsWorld::Get().layerCollisions() = saved_;
    }
    GameObject* Box(const std::string& name, int layer, bool trigger, GameObject* parent) {
        GameObject* o = World::Get().CreateObject(name, parent);
        o->layer = layer;
        o->AddComponent<BoxCollider2D>()->isTrigger = trigger;
        o->AddComponent<EnterProbe>();
        return o;
    }
    static void Step() { PhysicsWorld::Get().Step(1.f / 60.f); }
    // Hands over the calls heard so far and leaves the list empty for the next step.
    static std::vector<std::string> Take() { return std::exchange(heard, {}); }

    GameObject* figure = nullptr;
    GameObject* umbrella = nullptr;
    GameObject* shelter = nullptr;

private:
    LayerCollisionMatrix saved_;
};

using Calls = std::vector<std::string>;

// One row: the pairs to switch off and the exact calls expected, in order.
struct OffCase {
    const char* what;
    std::vector<std::pair<int, int>> off;
    Calls calls;
};

// A contact is heard by the collider's object, by the body above it if that is another object, and
// by the other side. With all pairs on, the umbrella's contact therefore adds three calls to the
// figure's two, and the figure hears the shelter twice.
TEST_F(PhysicsLayerMatrix, AnOffPairFormsNoContactSoTheBodyHearsTheShelterOnce) {
    const std::vector<OffCase> cases = {
        {"all on: the umbrella doubles the body's contact",
         {},
         {"Figure enter Shelter", "Shelter enter Figure", "Umbrella enter Shelter", "Figure enter Shelter",
          "Shelter enter Umbrella"}},
        {"umbrella off towards the shelter", {{kUmbrella, kShelter}}, {"Figure enter Shelter", "Shelter enter Figure"}},
        {"the same pair given the other way round",
         {{kShelter, kUmbrella}},
         {"Figure enter Shelter", "Shelter enter Figure"}},
        {"an unrelated pair leaves both contacts",
         {{kUmbrella, kWater}},
         {"Figure enter Shelter", "Shelter enter Figure", "Umbrella enter Shelter", "Figure enter Shelter",
          "Shelter enter Umbrella"}},
        {"the body's own layer off leaves the umbrella's contact, still heard by the body",
         {{kPlayer, kShelter}},
         {"Umbrella enter Shelter", "Figure enter Shelter", "Shelter enter Umbrella"}},
        {"both off: no contact at all", {{kPlayer, kShelter}, {kUmbrella, kShelter}}, {}},
    };
    for (const OffCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayerCollisionMatrix& matrix = PhysicsWorld::Get().layerCollisions();
        matrix.Reset();
        for (auto [a, b] : c.off) matrix.Set(a, b, false);
        shelter->transform()->SetPosition({0, 0});
        Step();
        EXPECT_EQ(Take(), c.calls);
        // Moves the shelter out of reach and discards the exit calls, so the next row starts
        // without contacts and gets fresh enter calls.
        shelter->transform()->SetPosition({50, 0});
        Step();
        Take();
    }
}

// Nothing moves here; the table alone ends and restores the contact. The figure's own contact with
// the shelter lasts throughout, so it adds no calls.
TEST_F(PhysicsLayerMatrix, SwitchingAPairOffWhileTouchingEndsTheContact) {
    Step();
    Take();
    PhysicsWorld::Get().layerCollisions().Set(kUmbrella, kShelter, false);
    Step();
    EXPECT_EQ(Take(), (Calls{"Umbrella exit Shelter", "Figure exit Shelter", "Shelter exit Umbrella"}));
    PhysicsWorld::Get().layerCollisions().Set(kUmbrella, kShelter, true);
    Step();
    EXPECT_EQ(Take(), (Calls{"Umbrella enter Shelter", "Figure enter Shelter", "Shelter enter Umbrella"}));
}

// The table covers layers 0 to 31. Setting a pair with -1 or 32 must have no effect, and the last
// check makes sure that it did not spill over into a valid pair.
TEST_F(PhysicsLayerMatrix, LayersOutsideTheTableAlwaysMeet) {
    LayerCollisionMatrix matrix;
    matrix.Set(-1, 3, false);
    matrix.Set(3, 32, false);
    EXPECT_TRUE(matrix.Collides(-1, 3));
    EXPECT_TRUE(matrix.Collides(3, 32));
    EXPECT_TRUE(matrix.Collides(3, 3));
}

// Uses no fixture, so it reads the table as the project's settings give it.
TEST(PhysicsLayerMatrixShipped, TheUmbrellaMeetsOnlyWater) {
    const LayerCollisionMatrix& matrix = PhysicsWorld::Get().layerCollisions();
    const int umbrella = Layers::NameToLayer("Umbrella");
    // A negative layer lies outside the table and would meet everything, so the loop below would
    // report misleading failures.
    ASSERT_GE(umbrella, 0);
    // The umbrella's own layer is in the list too, so two umbrellas must not meet either.
    for (const std::string& name : Layers::Names())
        EXPECT_EQ(matrix.Collides(umbrella, Layers::NameToLayer(name)), name == "Water") << name;
    EXPECT_TRUE(matrix.Collides(Layers::NameToLayer("Player"), Layers::NameToLayer("Shelter")));
}

// A settings folder of its own with the given matrix file.
class LayerMatrixFile : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Resources::AssetRoot();
        // A folder of its own per test: the matrix is read again only when the asset root changes.
        static int made = 0;
        // The process id keeps test programs running side by side apart, and the counter does so
        // for the tests within one program.
        root_ = std::filesystem::temp_directory_path() /
                ("homeward-matrix-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(root_ / "Settings");
    }
    // The asset root is set back before the folder it may point to is deleted.
    void TearDown() override {
        Resources::SetAssetRoot(saved_);
        std::filesystem::remove_all(root_);
    }
    // The file is written and closed before the root changes, so the next read finds the whole
    // text.
    void Write(const std::string& text) {
        std::ofstream(root_ / "Settings" / "LayerCollisions.json") << text;
        Resources::SetAssetRoot(root_);
    }
    std::filesystem::path saved_;
    std::filesystem::path root_;
};

TEST_F(LayerMatrixFile, NamedPairsAreOffBothWaysAndOthersOn) {
    Write(R"({"ignore": [["Player", "Shelter"], ["Water", "Water"]]})");
    const LayerCollisionMatrix& matrix = PhysicsWorld::Get().layerCollisions();
    // The file lists Player before Shelter; asking the other way round shows that one entry covers
    // both orders.
    EXPECT_FALSE(matrix.Collides(kShelter, kPlayer));
    EXPECT_FALSE(matrix.Collides(kWater, kWater));
    EXPECT_TRUE(matrix.Collides(kPlayer, kWater));
}

TEST_F(LayerMatrixFile, WithoutTheFileEveryPairMeets) {
    // The Settings folder exists but is empty; a missing file is no error and leaves every pair
    // on.
    Resources::SetAssetRoot(root_);
    const LayerCollisionMatrix& matrix = PhysicsWorld::Get().layerCollisions();
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) ASSERT_TRUE(matrix.Collides(a, b)) << a << " " << b;
}

struct BadFile {
    const char* text;
    const char* message;
};

TEST_F(LayerMatrixFile, AMalformedFileNamesTheFileTheEntryAndTheFault) {
    // Indexes count from zero: the lone "Player" is the second entry and is reported as ignore[1],
    // while "Roof" is the second name of the first entry and gives ignore[0][1]. Layer numbers
    // such as 8 and 10 are refused, since names are required.
    const std::vector<BadFile> cases = {
        {R"([["Player", "Shelter"]])", R"(Settings/LayerCollisions.json: expected {"ignore": )"},
        {R"({"ignore": {"Player": "Shelter"}})", R"(Settings/LayerCollisions.json: expected {"ignore": )"},
        {R"({"ignore": [["Player", "Shelter"], ["Player"]]})",
         "Settings/LayerCollisions.json: ignore[1]: expected a pair of layer names"},
        {R"({"ignore": [[8, 10]]})", "Settings/LayerCollisions.json: ignore[0]: expected a pair of layer names"},
        {R"({"ignore": [["Player", "Roof"]]})",
         R"(Settings/LayerCollisions.json: ignore[0][1]: no layer named "Roof")"},
    };
    for (const BadFile& c : cases) {
        // A file that failed is read again at the next call, so one root serves every case.
        Write(c.text);
        try {
            // The file is read by this call and not by Write, so this is where the error is
            // thrown.
            PhysicsWorld::Get().layerCollisions();
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
