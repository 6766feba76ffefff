/*
 * Checks how resource names turn into files and how JSON documents are read, with the asset root
 * pointed at the test data. The lookup tests go from a name without extension to a file, or from a
 * folder to a sorted list of such names. The reading tests compare stored, prefetched and freshly
 * parsed documents and check the error raised for a broken one. The layer test at the end needs no
 * files and so runs without the fixture.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/Layers.h"
#include "tests/engine/SceneProbe.h"

namespace scenetest {
namespace {

using engine::Resources;

class ResourcesFixture : public ::testing::Test {
protected:
    // The asset root is shared static state, so the old value has to be saved before it is
    // replaced; otherwise later tests would look in the wrong folder.
    void SetUp() override {
        saved_ = Resources::AssetRoot();
        Resources::SetAssetRoot(DataRoot());
    }
    void TearDown() override { Resources::SetAssetRoot(saved_); }
    std::filesystem::path saved_;
};

using ResourcesLookup = ResourcesFixture;

TEST_F(ResourcesLookup, FindTriesTheKindsExtensionsInOrder) {
    // One extension list gives Bench.prefab.json for the first name and Street.json for the
    // second, so a prefab may be stored under either ending.
    EXPECT_EQ(Resources::Find("Prefab/Bench", Resources::ExtensionsFor("prefab")).filename(), "Bench.prefab.json");
    EXPECT_EQ(Resources::Find("Prefab/Street", Resources::ExtensionsFor("prefab")).filename(), "Street.json");
    // A name with no file of the asked kind gives an empty path, not an exception.
    EXPECT_TRUE(Resources::Find("Images/Dot", Resources::ExtensionsFor("audio")).empty());
    EXPECT_TRUE(Resources::Find("Images/Nope", Resources::ExtensionsFor("sprite")).empty());
}

TEST_F(ResourcesLookup, ListGivesResourcePathsWithoutCompoundExtensions) {
    EXPECT_THAT(Resources::List("Prefab"),
                testing::ElementsAre("Prefab/BadInner", "Prefab/Bench", "Prefab/Loop", "Prefab/Street"));
    EXPECT_TRUE(Resources::List("NoSuchFolder").empty());
}

// The start-up parses the scene and its prefabs on a worker; what ReadJson gives must not show it.
TEST_F(ResourcesLookup, PrefetchedFilesReadAsIfParsedHereAndABrokenOneStillReports) {
    const std::filesystem::path scene = Resources::AssetRoot() / "Scenes/Prefabbed.json";
    const std::filesystem::path bench = Resources::Find("Prefab/Bench", Resources::ExtensionsFor("prefab"));
    Resources::PrefetchScene(scene);
    EXPECT_EQ(Resources::ReadJson(scene), Resources::ParseJson(scene));
    EXPECT_EQ(Resources::ReadJson(bench), Resources::ParseJson(bench));
    Resources::EndPrefetch();
    // Addresses are compared, not values: after the prefetch has ended, two reads must still hand
    // out the same stored document.
    EXPECT_EQ(&Resources::ReadJson(bench), &Resources::ReadJson(bench));

    // This call stands outside the try block, so the syntax error must not surface here but in the
    // later ReadJson.
    Resources::PrefetchScene(Resources::AssetRoot() / "Scenes/bad/Syntax.json");
    try {
        Resources::ReadJson(Resources::AssetRoot() / "Scenes/bad/Syntax.json");
        FAIL();
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("Scenes/bad/Syntax.json: line 2, column 16: JSON syntax error"));
    }
    Resources::EndPrefetch();
}

TEST_F(ResourcesLookup, ReadJsonParsesOnceAndReportsSyntaxErrorsWithLineAndColumn) {
    const nlohmann::json& a = Resources::ReadJson(Resources::AssetRoot() / "Scenes/Second.json");
    const nlohmann::json& b = Resources::ReadJson(Resources::AssetRoot() / "Scenes/Second.json");
    EXPECT_EQ(&a, &b);
    try {
        Resources::ReadJson(Resources::AssetRoot() / "Scenes/bad/Syntax.json");
        FAIL();
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("Scenes/bad/Syntax.json: line 2, column 16: JSON syntax error"));
    }
    EXPECT_THROW(Resources::ReadText(Resources::AssetRoot() / "nothing.txt"), engine::SceneError);
}

TEST(ResourcesLayers, NamesMapToTheProjectsIndices) {
    EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(engine::Layers::NameToLayer("Player"), 8);
    EXPECT_EQ(engine::Layers::NameToLayer("Background"), 14);
    EXPECT_EQ(engine::Layers::NameToLayer("player"), -1);
    EXPECT_EQ(engine::Layers::LayerToName(10), "Shelter");
    EXPECT_EQ(engine::Layers::LayerToName(3), "");
    // The names give bits 13 and 9, so the mask is 8192 + 512 = 8704; the unknown name adds no
    // bit.
    EXPECT_EQ(engine::Layers::Mask({"Ground", "Vehicle", "Nope"}), (1 << 13) | (1 << 9));
}

}  // namespace
}  // namespace scenetest
