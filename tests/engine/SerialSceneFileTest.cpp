/*
 * Loads scene and prefab fixtures from disk and checks the objects that come out, the references
 * between them, the dump that SceneWriter makes of them, and the one-line error for each kind of
 * mistake. Expected numbers, names and paths mirror the fixture files, so both have to change
 * together. The table at the end gives one failing scene per row, which a single parameterized
 * test loads by name.
 */
#include <gmock/gmock.h>

#include "engine/resources/SceneError.h"
#include "engine/scene/Layers.h"
#include "engine/serial/SceneWriter.h"
#include "tests/engine/SceneFixture.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Vec2;

class SerialSceneFile : public SceneFixture {};

TEST_F(SerialSceneFile, EveryFieldKindLoadsFromTheFile) {
    world().LoadSceneNow("Fields", false);
    GameObject* holder = world().Find("Holder");
    auto* f = holder->GetComponent<SceneFieldsProbe>();
    // Taken by its place among the roots, so the target has to stay the scene's second root.
    GameObject* target = world().roots()[1];
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->number, 42);
    EXPECT_FLOAT_EQ(f->speed, 3.25f);
    EXPECT_EQ(f->text, "hello");
    EXPECT_EQ(f->offset, Vec2(0.5f, -1));
    EXPECT_NEAR(f->tint.r, 1, 1e-6);
    // An alpha of 128 out of 255 is about 0.502 and not a half, hence the fraction and the
    // tolerance.
    EXPECT_NEAR(f->tint.a, 128 / 255.f, 1e-6);
    EXPECT_THAT(f->ints, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(f->floats, testing::ElementsAre(0.5f, 1.f));
    EXPECT_THAT(f->words, testing::ElementsAre("a", "b"));
    EXPECT_THAT(f->points, testing::ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    EXPECT_EQ(f->mood, ProbeMood::Frozen);
    EXPECT_EQ(f->other.get(), target->transform()->Find("Inner")->gameObject()) << "inactive targets bind too";
    EXPECT_EQ(f->probe.get(), target->GetComponent<SceneProbe>());
    // Stops the test before the indexing below can run past the end. The empty reference in the
    // middle keeps its slot; dropping it would move the child from index 2 to index 1.
    ASSERT_EQ(f->others.size(), 3u);
    EXPECT_EQ(f->others[0].get(), target);
    EXPECT_FALSE(f->others[1]);
    EXPECT_EQ(f->others[2].get(), holder->transform()->Find("Child")->gameObject());
    EXPECT_EQ(f->sprite, "Images/Dot");
    EXPECT_EQ(f->single.name, "one");
    EXPECT_EQ(f->single.spot.get(), target);
    ASSERT_EQ(f->items.size(), 2u);
    EXPECT_EQ(f->items[1].count, 3);
    EXPECT_FALSE(f->items[0].spot);
    EXPECT_EQ(f->items[1].spot.get(), holder->transform()->Find("Child")->gameObject());
    EXPECT_EQ(holder->transform()->localZ(), 3);
    EXPECT_EQ(holder->transform()->localRotation(), 90);
    EXPECT_EQ(holder->transform()->localScale(), Vec2(-1, 2));
}

TEST_F(SerialSceneFile, PrefabInstancesTakeOverridesAndAdditions) {
    world().LoadSceneNow("Prefabbed", false);
    GameObject* bench = world().Find("Bench1");
    ASSERT_NE(bench, nullptr);
    auto* f = bench->GetComponent<SceneFieldsProbe>();
    EXPECT_EQ(bench->transform()->localPosition(), Vec2(10, 0));
    EXPECT_EQ(bench->layer, engine::Layers::NameToLayer("Interactive"));
    EXPECT_EQ(f->number, 5);
    EXPECT_EQ(f->text, "overridden");
    // The prefab's path is resolved below this bench and not from the scene's root, so the
    // instance points at its own seat.
    EXPECT_EQ(f->other.get(), bench->transform()->Find("Render/Seat")->gameObject())
        << "untouched fields keep the prefab's";
    ASSERT_EQ(f->others.size(), 1u);
    EXPECT_EQ(f->others[0].get(), bench->transform()->Find("Render/Lamp")->gameObject());
    // Find reaches objects that are switched off too. The Awake order expected in the next test
    // depends on this lamp being off.
    EXPECT_FALSE(bench->transform()->Find("Render/Lamp")->gameObject()->activeSelf());
    // An object deep inside the instance can refer to something outside it, here a root of the
    // scene.
    EXPECT_EQ(ProbeOn(bench->transform()->Find("Render/Seat")->gameObject())->target.get(), world().Find("World"));
    EXPECT_NE(bench->transform()->Find("Render/Cushion"), nullptr);
    // The seat below carries a probe of its own, so a count of 1 also shows that children's
    // components are not included.
    EXPECT_EQ(bench->GetComponents<SceneProbe>().size(), 1u);
    EXPECT_EQ(bench->GetComponent<SceneProbe>()->label, "added");

    GameObject* bench2 = world().roots()[2];
    EXPECT_EQ(bench2->name, "Bench2");
    EXPECT_FALSE(bench2->activeSelf());
}

TEST_F(SerialSceneFile, InactiveInstanceDoesNotWakeAndNestedPrefabsBindTheirOwnPaths) {
    world().LoadSceneNow("Prefabbed", false);
    // The order is part of the check: the seat inside the prefab wakes before the probe that the
    // scene adds to the bench above it.
    EXPECT_THAT(Only("Awake"),
                testing::ElementsAre("Seat.seat.Awake", "Bench1.added.Awake", "Seat.seat.Awake", "Lamp.lamp.Awake"))
        << "Bench1's seat (its lamp is off), the added probe, the street bench's seat and lamp; Bench2 is off";
    GameObject* street = world().Find("Street");
    GameObject* streetBench = street->transform()->Find("StreetBench")->gameObject();
    EXPECT_EQ(streetBench->transform()->localPosition(), Vec2(5, 0));
    auto* benchFields = streetBench->GetComponent<SceneFieldsProbe>();
    EXPECT_EQ(benchFields->number, 7);
    EXPECT_EQ(benchFields->other.get(), street) << "\".\" in the street's file is the street's root";
    auto* sign = street->transform()->Find("Sign")->gameObject()->GetComponent<SceneFieldsProbe>();
    // This path leads from the street's file into the bench prefab nested in it, so it can bind
    // only once that bench has been built.
    EXPECT_EQ(sign->other.get(), streetBench->transform()->Find("Render/Lamp")->gameObject());
    ASSERT_EQ(sign->others.size(), 1u);
    EXPECT_EQ(sign->others[0].get(), world().Find("World")) << "a leading / is a scene path";
}

TEST_F(SerialSceneFile, WriterDumpsFieldsAndReferencesAsPaths) {
    world().LoadSceneNow("Prefabbed", false);
    nlohmann::json j = engine::SceneWriter::Write(world().Find("Bench1"));
    EXPECT_EQ(j["name"], "Bench1");
    EXPECT_EQ(j["layer"], "Interactive");
    EXPECT_EQ(j["position"], nlohmann::json::array({10.0, 0.0}));
    // Index 0 is the component that comes from the prefab; the probe added by the scene must not
    // end up in front of it.
    const nlohmann::json& fields = j["components"][0];
    EXPECT_EQ(fields["type"], "SceneFieldsProbe");
    EXPECT_EQ(fields["number"], 5);
    // Enums are written by name, so the stored 0 comes out as "Calm".
    EXPECT_EQ(fields["mood"], "Calm");
    // The seat lies below the object being written, so its path is relative to that object and has
    // no leading slash.
    EXPECT_EQ(fields["other"], "Render/Seat");
    EXPECT_EQ(fields["others"], nlohmann::json::array({"Render/Lamp"}));
    // The first child at both levels: Render, then Seat.
    const nlohmann::json& seat = j["children"][0]["children"][0];
    // World lies outside the bench being written, so the path starts at the scene's root with a
    // slash.
    EXPECT_EQ(seat["components"][0]["target"], "/World");
    EXPECT_EQ(engine::SceneWriter::PathOf(world().Find("Bench1/Render/Seat")), "/Bench1/Render/Seat");
}

struct BadFile {
    // Selects the scene under bad/ and also names the test case, so it must be unique and
    // alphanumeric.
    const char* name;
    const char* message;  // the start of the one-line message
};

class SerialMalformedFile : public SceneFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SerialMalformedFile, GivesOneLineNamingFilePlaceAndProblem) {
    const BadFile& bad = GetParam();
    // Without an object from before the load, the count of 0 at the end would not show that the
    // old scene was removed.
    world().CreateObject("Bystander");
    try {
        world().LoadSceneNow(std::string("bad/") + bad.name, false);
        // FAIL leaves the test at once, so the object count below is checked only after a
        // SceneError.
        FAIL() << "no error for " << bad.name;
    } catch (const engine::SceneError& e) {
        std::string what = e.what();
        // Only the beginning is compared, because some messages go on with a list of known names
        // that would change with each new field or layer. A message shorter than the expected text
        // simply compares unequal, as substr stops at the end.
        EXPECT_EQ(what.substr(0, std::string(bad.message).size()), bad.message) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
    EXPECT_EQ(world().objectCount(), 0u) << "the old scene went, nothing of the broken one stays";
}

// The file named is the one that holds the mistake, which may be a prefab and not the scene that
// was loaded: BadInsidePrefab reports Resources/Prefab/BadInner.prefab.json. Places in a prefab
// start at its single root, as in components[0], while those in a scene start at objects[0] or a
// later index. Indexes count from 0, so items[1] is the second record. Misspellings such as
// postion, sped and lable are the mistakes under test and must match the fixtures.
INSTANTIATE_TEST_SUITE_P(
    Table, SerialMalformedFile,
    ::testing::Values(
        BadFile{"Syntax", "Scenes/bad/Syntax.json: line 2, column 16: JSON syntax error"},
        BadFile{"NotAScene", "Scenes/bad/NotAScene.json: expected {\"objects\": [...]}"},
        BadFile{"UnknownKey", "Scenes/bad/UnknownKey.json: objects[0].postion: unknown key (allowed: "},
        BadFile{"UnknownKind",
                "Scenes/bad/UnknownKind.json: objects[0].children[0].components[0]: unknown component kind "
                "\"NoSuchThing\""},
        BadFile{"UnknownField",
                "Scenes/bad/UnknownField.json: objects[0].components[0] (SceneFieldsProbe).sped: unknown field (known: "
                "flag, number, speed"},
        BadFile{"WrongType",
                "Scenes/bad/WrongType.json: objects[0].components[0] (SceneFieldsProbe).speed: expected a number, got "
                "a string"},
        BadFile{"BadEnum",
                "Scenes/bad/BadEnum.json: objects[0].components[0] (SceneFieldsProbe).mood: unknown value \"Soggy\" "
                "(valid: Calm, Wet, Frozen)"},
        BadFile{"BadLayer", "Scenes/bad/BadLayer.json: objects[0].layer: unknown layer \"Plyer\" (known: Default, "},
        BadFile{"MissingPrefab", "Scenes/bad/MissingPrefab.json: objects[1].prefab: missing prefab \"Prefab/Nope\""},
        BadFile{"BadRef",
                "Scenes/bad/BadRef.json: objects[0].components[0] (SceneFieldsProbe).other: unresolved reference "
                "\"Player/Nope\""},
        // References bind once the whole scene is built, long after the object they sit in was read.
        BadFile{"BadRefInList",
                "Scenes/bad/BadRefInList.json: objects[0].components[0] (SceneFieldsProbe).others[2]: unresolved "
                "reference \"P/Nope\""},
        BadFile{"BadRefInRecordList",
                "Scenes/bad/BadRefInRecordList.json: objects[0].components[0] (SceneFieldsProbe).items[1].spot: "
                "unresolved reference \"P/Nope\""},
        BadFile{"BadRefInPrefab",
                "Resources/Prefab/Bad/AbsoluteRef.prefab.json: children[0].components[0] (SceneProbe).target: "
                "unresolved reference \"/A/Nope\""},
        BadFile{"RefWithoutComponent",
                "Scenes/bad/RefWithoutComponent.json: objects[1].components[0] (SceneFieldsProbe).probe: \"Plain\" has "
                "no SceneProbe"},
        BadFile{"MissingResource",
                "Scenes/bad/MissingResource.json: objects[0].components[0] (SceneFieldsProbe).sprite: missing sprite "
                "\"Images/Nope\" (looked for .svg, .png under Resources)"},
        BadFile{"BadOverrideField",
                "Scenes/bad/BadOverrideField.json: objects[0].overrides[0] (SceneProbe).lable: unknown field (known: "
                "label, target)"},
        BadFile{
            "BadOverridePath",
            "Scenes/bad/BadOverridePath.json: objects[0].overrides[0].path: no object \"Render/Sofa\" in the prefab"},
        BadFile{"BadInsidePrefab",
                "Resources/Prefab/BadInner.prefab.json: components[0] (SceneFieldsProbe).number: expected a whole "
                "number, got 2.5"},
        BadFile{"BadRecord",
                "Scenes/bad/BadRecord.json: objects[0].components[0] (SceneFieldsProbe).items[1].count: expected a "
                "whole number, got a string"},
        BadFile{"PrefabLoop", "Resources/Prefab/Loop.prefab.json: children[0].prefab: prefabs nested too deep"},
        BadFile{"Missing", "Scenes/bad/Missing.json: cannot open the file"}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace scenetest
