/*
 * Typed lookups in one JSON object: a getter finds a key, checks the type of its value and returns
 * it, or ends in Fail, which throws with the file name and a place built by At. The Require
 * getters refuse an absent key where the others return a fallback. Callers run RequireObject on a
 * node first, because find and contains on a non-object just report the key as absent.
 */
#include "engine/animation/AnimationJsonReader.h"

#include "engine/resources/SceneError.h"

namespace engine {
namespace {

// One static array, since OptionalArray returns a reference and a local would be gone by the time
// the caller reads it.
const nlohmann::json& EmptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

}  // namespace

void AnimationJsonReader::Fail(const std::string& place, const std::string& problem) const {
    throw SceneError(file_, place, problem);
}

void AnimationJsonReader::RequireObject(const nlohmann::json& node, const std::string& place,
                                        std::initializer_list<const char*> allowed) const {
    if (!node.is_object()) Fail(place, "expected an object");
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        // The empty test guards key[0]; an empty key is no note and has to be in the allowed list
        // like other keys.
        if (!key.empty() && key[0] == '_') continue;
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) Fail(At(place, key.c_str()), "unknown key");
    }
}

// The reference points into `node`, so it holds only while the caller keeps that JSON alive and
// unchanged.
const nlohmann::json& AnimationJsonReader::RequireArray(const nlohmann::json& node, const char* key,
                                                        const std::string& place) const {
    auto it = node.find(key);
    if (it == node.end()) Fail(At(place, key), "missing");
    if (!it->is_array()) Fail(At(place, key), "expected an array");
    return *it;
}

// Only an absent key counts as empty; an explicit null is present and fails as "expected an
// array".
const nlohmann::json& AnimationJsonReader::OptionalArray(const nlohmann::json& node, const char* key,
                                                         const std::string& place) const {
    if (!node.contains(key)) return EmptyArray();
    return RequireArray(node, key, place);
}

// Integers pass as well as decimals, so 3 reads as 3.0.
double AnimationJsonReader::Number(const nlohmann::json& node, const char* key, const std::string& place,
                                   double fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number()) Fail(At(place, key), "expected a number");
    return it->get<double>();
}

// The fallback of 0 is never returned, because absence has already thrown.
double AnimationJsonReader::RequireNumber(const nlohmann::json& node, const char* key, const std::string& place) const {
    if (!node.contains(key)) Fail(At(place, key), "missing");
    return Number(node, key, place, 0);
}

bool AnimationJsonReader::Bool(const nlohmann::json& node, const char* key, const std::string& place,
                               bool fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_boolean()) Fail(At(place, key), "expected true or false");
    return it->get<bool>();
}

std::string AnimationJsonReader::String(const nlohmann::json& node, const char* key, const std::string& place,
                                        const std::string& fallback) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_string()) Fail(At(place, key), "expected a string");
    return it->get<std::string>();
}

std::string AnimationJsonReader::RequireString(const nlohmann::json& node, const char* key,
                                               const std::string& place) const {
    if (!node.contains(key)) Fail(At(place, key), "missing");
    return String(node, key, place, "");
}

std::string AnimationJsonReader::At(const std::string& place, const char* key) {
    return place.empty() ? std::string(key) : place + "." + key;
}

// At("layers[0]", "states", 2) gives "layers[0].states[2]".
std::string AnimationJsonReader::At(const std::string& place, const char* key, size_t index) {
    return At(place, key) + "[" + std::to_string(index) + "]";
}

}  // namespace engine
