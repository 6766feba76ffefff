/*
 * Turns a JSON description into maps, actions and bindings, and throws a SceneError at the first
 * problem found. Load opens and parses the file and hands the result to FromJson, which walks the
 * maps and lets Reader check and build each action with its bindings. A place string grows along
 * the way, so an error deep in the tree can say where it sits. Once built, the asset owns its
 * maps, and enabling or disabling it passes through them to their actions.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>

#include "engine/resources/SceneError.h"

namespace engine {
namespace {

using nlohmann::json;

// Holds the file name by reference, so it must not outlive the string given to FromJson.
struct Reader {
    const std::string& file;

    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const {
        throw SceneError(file, place, problem);
    }
    // Returns a reference into the given object, so the parsed description must outlive its use. A
    // missing key is reported at the object's place, a wrong type at the member's: a "name" of 5
    // in the first map fails at "maps[0].name" with "wrong type: number".
    const json& Member(const json& object, const char* key, json::value_t type, const std::string& place) const {
        if (!object.is_object()) Fail(place, "expected an object");
        auto it = object.find(key);
        if (it == object.end()) Fail(place, std::string("missing \"") + key + "\"");
        bool ok = it->type() == type || (type == json::value_t::string && it->is_string());
        if (!ok) Fail(place + "." + key, std::string("wrong type: ") + it->type_name());
        return *it;
    }
    // Validates here because the InputControlPath constructor reports no error of its own.
    std::string Path(const json& value, const std::string& place) const {
        if (!value.is_string()) Fail(place, "a control path must be a string");
        std::string path = value.get<std::string>();
        std::string problem = InputControlPath::Validate(path);
        if (!problem.empty()) Fail(place, problem);
        return path;
    }
    // A missing part and an empty string both mean unbound, which Composite2D skips. Other
    // non-strings, null included, fail in Path.
    std::string OptionalPart(const json& parts, const char* part, const std::string& place) const {
        auto it = parts.find(part);
        if (it == parts.end() || (it->is_string() && it->get<std::string>().empty())) return "";
        return Path(*it, place + "." + part);
    }
    // "path" is looked for first, so a binding that has it is a single control and its "composite"
    // is not read.
    InputBinding Binding(const json& b, const std::string& place) const {
        if (!b.is_object()) Fail(place, "expected an object");
        if (b.contains("path")) return InputBinding::Control(Path(b["path"], place + ".path"));
        const std::string kind = Member(b, "composite", json::value_t::string, place).get<std::string>();
        if (kind != "2DVector") Fail(place + ".composite", "unknown composite \"" + kind + "\"");
        const json& parts = Member(b, "parts", json::value_t::object, place);
        // Without this check a misspelt part such as "lft" would count as missing and leave its
        // direction unbound with no error.
        for (auto it = parts.begin(); it != parts.end(); ++it)
            if (it.key() != "up" && it.key() != "down" && it.key() != "left" && it.key() != "right")
                Fail(place + ".parts", "unknown part \"" + it.key() + "\"");
        std::string p = place + ".parts";
        return InputBinding::Composite2D(OptionalPart(parts, "up", p), OptionalPart(parts, "down", p),
                                         OptionalPart(parts, "left", p), OptionalPart(parts, "right", p));
    }
    void Action(InputActionMap& map, const json& a, const std::string& place) const {
        const std::string name = Member(a, "name", json::value_t::string, place).get<std::string>();
        const std::string type = Member(a, "type", json::value_t::string, place).get<std::string>();
        if (type != "Button" && type != "Value") Fail(place + ".type", "unknown action type \"" + type + "\"");
        // FindAction returns the first match, so a second action of the same name could never be
        // found by name.
        if (map.FindAction(name)) Fail(place + ".name", "duplicate action \"" + name + "\"");
        InputAction* action = map.AddAction(name, type == "Button" ? InputActionType::Button : InputActionType::Value);
        // From here on errors also carry the action's name, as in maps[0].actions[1]
        // "Jump".bindings[0].
        const std::string named = place + " \"" + name + "\"";
        const json& bindings = Member(a, "bindings", json::value_t::array, named);
        for (size_t i = 0; i < bindings.size(); ++i)
            action->AddBinding(Binding(bindings[i], named + ".bindings[" + std::to_string(i) + "]"));
    }
};

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw SceneError(file.string(), "", "cannot open the file");
    // With exceptions switched off, a syntax error yields a discarded value, which the next check
    // turns into a SceneError.
    json description = json::parse(in, nullptr, false);
    if (description.is_discarded()) throw SceneError(file.string(), "", "not valid JSON");
    return FromJson(description, file.string());
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const nlohmann::json& description,
                                                             const std::string& file) {
    Reader reader{file};
    // If a later step throws, this pointer frees the maps built so far, and their destructors take
    // them off Input's frame listeners.
    auto asset = std::make_unique<InputActionAsset>();
    const json& maps = reader.Member(description, "maps", json::value_t::array, "top level");
    for (size_t m = 0; m < maps.size(); ++m) {
        std::string place = "maps[" + std::to_string(m) + "]";
        const std::string name = reader.Member(maps[m], "name", json::value_t::string, place).get<std::string>();
        if (asset->FindActionMap(name)) reader.Fail(place + ".name", "duplicate map \"" + name + "\"");
        asset->maps_.push_back(std::make_unique<InputActionMap>(name));
        const json& actions = reader.Member(maps[m], "actions", json::value_t::array, place);
        for (size_t a = 0; a < actions.size(); ++a)
            reader.Action(*asset->maps_.back(), actions[a], place + ".actions[" + std::to_string(a) + "]");
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& name) const {
    for (const auto& m : maps_)
        if (m->name() == name) return m.get();
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

}  // namespace engine
