/*
 * Checks that malformed controllers and clips are refused with a SceneError whose text leads to
 * the mistake. Two tables pair inline JSON with expected message text, and ErrorOf runs a loader
 * on an entry and hands back the message for comparison. The other tests load files from the test
 * asset root or bind a curve to a live component, because a type mismatch between keyframes and a
 * field shows only there.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/SceneError.h"
#include "tests/engine/AnimTestSupport.h"

namespace {

// One bad input and a part of the message it must produce. The match is by substring, so an entry
// may leave out the file name and begin at the path inside the JSON.
struct Malformed {
    const char* json;
    const char* message;
};

// Only SceneError is caught: text that is not valid JSON makes parse throw another type, which
// escapes and fails the test instead of passing for a loader's message. The fixed text at the end
// matches no table entry, so a loader that accepts bad input fails the test too.
std::string ErrorOf(void (*load)(const nlohmann::json&), const char* text) {
    try {
        load(nlohmann::json::parse(text));
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "(no error)";
}

// The JSON comes from memory; the second argument is the name the error messages are expected to
// start with.
void LoadController(const nlohmann::json& j) { engine::AnimatorController::FromJson(j, "Anim/Test.controller.json"); }
void LoadClip(const nlohmann::json& j) { engine::AnimationClip::FromJson(j, "Anim/Test.anim.json"); }

// The entry with the unknown target "C" sets hasExitTime so that the rule asking for conditions or
// an exit time is met, which leaves the target as the one thing wrong.
const Malformed kControllers[] = {
    {R"({"layers": []})", "Anim/Test.controller.json: layers: needs at least one layer"},
    {R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})",
     "Anim/Test.controller.json: layers[0].defaultState: no state \"B\""},
    {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "C", "hasExitTime": true}]}]}]})",
     "Anim/Test.controller.json: layers[0].states[0].transitions[0].to: no state \"C\" in this layer"},
    {R"({"parameters": [{"name": "Walk", "type": "bool"}],
         "layers": [{"states": [{"name": "A", "transitions": [
           {"to": "A", "conditions": [{"parameter": "Walk", "mode": "Greater"}]}]}]}]})",
     "layers[0].states[0].transitions[0].conditions[0].mode: \"Greater\" does not fit parameter \"Walk\""},
    {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Run", "mode": "If"}]}]}]}]})",
     "conditions[0].parameter: no parameter \"Run\""},
    {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
     "layers[0].states[0].transitions[0]: needs conditions or an exit time"},
    {R"({"parameters": [{"name": "X", "type": "double"}], "layers": [{"states": [{"name": "A"}]}]})",
     "parameters[0].type: expected bool, int, float or trigger, not \"double\""},
    {R"({"layers": [{"states": [{"name": "A", "clip": "Anim/Missing"}]}]})",
     "layers[0].states[0].clip: no clip \"Anim/Missing\" under Resources"},
    {R"({"layers": [{"states": [{"name": "A", "speed": "fast"}]}]})", "layers[0].states[0].speed: expected a number"},
};

// The shape of a keyframe value depends on the property: position takes a pair, so the plain 1 is
// refused, while rotation is keyed with plain numbers.
const Malformed kClips[] = {
    {R"({"curves": [{"property": "colour", "keyframes": [{"t": 0, "v": 1}]}]})",
     "Anim/Test.anim.json: curves[0].property: unknown property \"colour\""},
    {R"({"curves": [{"property": "position", "keyframes": [{"t": 0, "v": 1}]}]})",
     "curves[0].keyframes[0].v: expected [x, y]"},
    {R"({"curves": [{"property": "active", "keyframes": []}]})", "curves[0].keyframes: needs at least one keyframe"},
    {R"({"curves": [{"property": "rotation", "keyframes": [{"t": -1, "v": 0}]}]})",
     "curves[0].keyframes[0].t: must not be negative"},
    {R"({"curves": [{"property": "rotation", "interpolation": "cubic", "keyframes": [{"t": 0, "v": 0}]}]})",
     "curves[0].interpolation: expected \"linear\" or \"constant\""},
    {R"({"events": [{"t": 0.5}]})", "events[0].method: missing"},
    {R"({"length": 1, "lenght": 2})", "Anim/Test.anim.json: lenght: unknown key"},
};

}  // namespace

TEST_F(AnimTest, MalformedControllerNamesFilePlaceAndProblem) {
    for (const Malformed& m : kControllers) {
        SCOPED_TRACE(m.json);
        EXPECT_NE(ErrorOf(LoadController, m.json).find(m.message), std::string::npos)
            << ErrorOf(LoadController, m.json);
    }
}

TEST_F(AnimTest, MalformedClipNamesFilePlaceAndProblem) {
    for (const Malformed& m : kClips) {
        SCOPED_TRACE(m.json);
        EXPECT_NE(ErrorOf(LoadClip, m.json).find(m.message), std::string::npos) << ErrorOf(LoadClip, m.json);
    }
}

// The error has to pass out of SetController and name the file it read, this time compared as a
// whole text with its Resources prefix. A controller that has no file raises the same exception
// type.
TEST_F(AnimTest, AnimatorWithABrokenControllerFileFailsNamingIt) {
    engine::GameObject* o = engine::World::Get().CreateObject("Door");
    auto* a = o->AddComponent<engine::Animator>();
    try {
        a->SetController("Anim/Broken");
        FAIL() << "no error";
    } catch (const engine::SceneError& e) {
        EXPECT_STREQ(e.what(), "Resources/Anim/Broken.controller.json: layers[0].states[0].spead: unknown key");
    }
    EXPECT_THROW(a->SetController("Anim/NoSuchController"), engine::SceneError);
}

TEST_F(AnimTest, KeyedFieldOfTheWrongTypeFailsNamingTheClip) {
    // Parsing accepts a string keyframe because the clip alone does not tell what type the field
    // has. The mismatch with color comes out when Bind meets the real component.
    auto clip = engine::AnimationClip::FromJson(
        nlohmann::json::parse(R"({"curves": [{"property": {"component": "AnimProbe", "field": "color"},
                                               "keyframes": [{"t": 0, "v": "Images/A"}]}]})"),
        "Anim/Wrong.anim.json");
    engine::World::Reset();
    engine::GameObject* o = engine::World::Get().CreateObject("Probe");
    o->AddComponent<AnimProbe>();
    try {
        engine::CurveBinding::Bind(clip->curves()[0], 0, *clip, o);
        FAIL() << "no error";
    } catch (const engine::SceneError& e) {
        EXPECT_STREQ(e.what(),
                     "Anim/Wrong.anim.json: curves[0]: the keyframes do not fit field \"color\" of AnimProbe");
    }
}

// The name is the last part of the load path. The curve tests pass this same "Probe_Walk" to
// OverrideClip to pick the clip to replace.
TEST_F(AnimTest, ClipNameDefaultsToItsFileName) {
    auto clip = engine::AnimationClip::Load("Anim/Probe_Walk");
    EXPECT_EQ(clip->name(), "Probe_Walk");
    EXPECT_FLOAT_EQ(clip->length(), 0.6f);
    EXPECT_TRUE(clip->loop());
}
