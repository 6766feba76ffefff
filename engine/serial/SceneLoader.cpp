/*
 * Turns JSON from scene files, prefab files and copies into live objects in two phases. Building
 * walks the JSON depth first, creates objects and components and lets a JsonFieldReader fill the
 * fields; references wait in context_.references because their targets may come later in the file.
 * Resolve then looks up and binds the queued references. An instance builds its prefab first and
 * lays its own properties, overrides and additions on top. Each entry point uses a fresh
 * SceneLoader, so counters, queue and made_ belong to one build, and an exception discards the
 * objects in made_ before it reaches the caller.
 */
#include "engine/serial/SceneLoader.h"

#include <set>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldRangeError.h"
#include "engine/serial/JsonFieldReader.h"

namespace engine {
namespace {

using json = nlohmann::json;

// These sets serve both as the test and as the list printed in the error. An instance has no
// "components" or "children" of its own, so an entry mixing "prefab" with "children" is refused;
// extra parts go under "add".
const std::set<std::string> kObjectKeys = {"name",     "tag",   "layer", "active",     "position",
                                           "rotation", "scale", "z",     "components", "children"};
const std::set<std::string> kInstanceKeys = {"prefab",   "name",  "tag", "layer",     "active", "position",
                                             "rotation", "scale", "z",   "overrides", "add"};
const std::set<std::string> kOverrideKeys = {"path",  "type",   "fields",   "enabled",  "name",  "tag",
                                             "layer", "active", "position", "rotation", "scale", "z"};
const std::set<std::string> kAdditionKeys = {"path", "components", "children"};
// Compared with depth_ >= 16, so sixteen instances may be open inside one another and the next
// fails. The file handed to LoadPrefab is not counted.
constexpr int kMaxPrefabDepth = 16;
// Objects inside objects, prefab instances included; deeper trees are generated or broken files.
constexpr int kMaxObjectDepth = 128;

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// Catches misspelt keys, which the find() calls further on would silently pass over.
void CheckKeys(const json& j, const std::set<std::string>& allowed, const std::string& file, const Place& place) {
    for (auto& [key, value] : j.items()) {
        // Keys starting with "_" are authors' notes, as in the animation files.
        if (allowed.count(key) || key.rfind('_', 0) == 0) continue;
        // The clipped key is a temporary and Place borrows its text. That holds because str() runs
        // before the full expression ends; a named Place here would dangle.
        throw SceneError(file, place.Key(JsonFieldReader::Clip(key)).str(),
                         "unknown key (allowed: " + Join({allowed.begin(), allowed.end()}) + ")");
    }
}

// Returns j so that a check and the read after it fit in one expression.
const json& Expect(const json& j, bool ok, const char* what, const std::string& file, const Place& place) {
    if (!ok)
        throw SceneError(file, place.str(), std::string("expected ") + what + ", got " + JsonFieldReader::KindOf(j));
    return j;
}

// Two or three numbers; a third one on a scale is accepted and ignored.
const json& ExpectPoint(const json& j, const char* what, const std::string& file, const Place& place) {
    bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
    // ok also guards the loop: a value that is no array, or has one or four entries, is not
    // indexed, and Expect reports it as a whole.
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    return Expect(j, ok, what, file, place);
}

std::string TextOf(const json& value) {
    return value.is_string() ? JsonFieldReader::Clip(value.get<std::string>()) : JsonFieldReader::Shown(value);
}

// Needs a value that has passed ExpectPoint, since entries 0 and 1 are read without a size check.
Vec2 PointOf(const json& p, const std::string& file, const Place& place) {
    return {JsonFieldReader::ReadFloat(p[0], file, place.Index(0)),
            JsonFieldReader::ReadFloat(p[1], file, place.Index(1))};
}

// An empty path and "." both mean the root itself, so overrides and additions without a "path" act
// on the instance root. Null means not found: FindAbsolute then tries the next root, the other
// callers throw.
GameObject* FindBelow(GameObject* root, const std::string& path) {
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

std::vector<GameObject*> SceneLoader::LoadSceneFile(const std::filesystem::path& file) {
    const json& doc = Resources::ReadJson(file);
    std::string name = Resources::DisplayName(file);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw SceneError(name, "", "expected {\"objects\": [...]}");
    const Place top;
    CheckKeys(doc, {"objects"}, name, top);
    SceneLoader loader;
    try {
        Scope scope{name, false, nullptr};
        const json& objects = doc["objects"];
        Place list = top.Key("objects");
        for (size_t i = 0; i < objects.size(); ++i) loader.BuildObject(objects[i], nullptr, scope, list.Index(i));
        // Set before Resolve so that an absolute path finds an object of this scene ahead of an
        // older World root with the same name. All objects exist by now, so objects[0] may refer
        // to objects[5].
        loader.context_.sceneRoots = loader.made_;
        loader.Resolve(0, false);
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
    return loader.made_;
}

GameObject* SceneLoader::LoadPrefab(const std::string& resourcePath, GameObject* parent) {
    std::filesystem::path file = Resources::Find(resourcePath, Resources::ExtensionsFor("prefab"));
    if (file.empty()) throw SceneError("Resources/" + resourcePath, "", "missing prefab \"" + resourcePath + "\"");
    SceneLoader loader;
    // BuildPlain compares parents with this to spot top objects. Left null, a prefab built under a
    // parent would be missing from made_ and would survive a failed load.
    loader.topParent_ = parent;
    try {
        // The prefab flag makes the first object the base for relative paths. A scene scope keeps
        // its base null, and its paths start at the root objects.
        Scope scope{Resources::DisplayName(file), true, nullptr};
        GameObject* root = loader.BuildObject(Resources::ReadJson(file), parent, scope, Place());
        loader.Resolve(0, false);
        return root;
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
}

GameObject* SceneLoader::BuildCopy(const json& data, const std::vector<GameObject*>& externals, GameObject* parent) {
    SceneLoader loader;
    loader.topParent_ = parent;
    // Makes BuildPlain list the new objects as it creates them. That order is pre-order, the same
    // numbering WriteForCopy used for "copyIndex".
    loader.context_.copy = true;
    loader.context_.externals = externals;
    try {
        Scope scope{"copy of " + data.value("name", std::string()), false, nullptr};
        GameObject* root = loader.BuildObject(data, parent, scope, Place());
        loader.Resolve(0, false);
        return root;
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
}

void SceneLoader::DiscardAll() {
    for (GameObject* o : made_) World::Get().Discard(o);
    made_.clear();
}

GameObject* SceneLoader::BuildObject(const json& j, GameObject* parent, Scope& scope, const Place& place) {
    Expect(j, j.is_object(), "an object", scope.file, place);
    // An instance passes here twice, once for its entry and once for the prefab's top object, so
    // it uses two of the 128 levels.
    if (nesting_ >= kMaxObjectDepth)
        throw SceneError(scope.file, place.str(),
                         "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    ++nesting_;
    GameObject* o = j.contains("prefab") ? BuildInstance(j, parent, scope, place) : BuildPlain(j, parent, scope, place);
    // Not restored when a build throws; the loader is dropped then, so the count no longer
    // matters. The same goes for depth_.
    --nesting_;
    return o;
}

GameObject* SceneLoader::BuildPlain(const json& j, GameObject* parent, Scope& scope, const Place& place) {
    CheckKeys(j, kObjectKeys, scope.file, place);
    GameObject* o = World::Get().CreateObject("GameObject", parent);
    // Recorded right after creation, before any read below can throw, so DiscardAll can find it.
    // BuildInstance passes its parent through to here, so an instance's root is recorded once.
    if (parent == topParent_) made_.push_back(o);
    if (context_.copy) context_.copyObjects.push_back(o);
    // The first object made in a prefab scope is its root. The base must be set before
    // AddComponents, which hands it to the reader for relative references.
    if (scope.prefab && !scope.base) scope.base = o;
    ApplyProperties(j, o, scope, place);
    if (auto it = j.find("components"); it != j.end()) AddComponents(*it, o, scope, place.Key("components"));
    if (auto it = j.find("children"); it != j.end()) {
        Place at = place.Key("children");
        Expect(*it, it->is_array(), "a list of objects", scope.file, at);
        for (size_t i = 0; i < it->size(); ++i) BuildObject((*it)[i], o, scope, at.Index(i));
    }
    return o;
}

GameObject* SceneLoader::BuildInstance(const json& j, GameObject* parent, Scope& scope, const Place& place) {
    CheckKeys(j, kInstanceKeys, scope.file, place);
    Place at = place.Key("prefab");
    // BuildObject has already seen this key; the const operator[] must not be used on a missing
    // one.
    const json& pj = Expect(j["prefab"], j["prefab"].is_string(), "a prefab path", scope.file, at);
    std::string path = pj.get<std::string>();
    if (depth_ >= kMaxPrefabDepth)
        throw SceneError(scope.file, at.str(), "prefabs nested too deep (does \"" + path + "\" include itself?)");
    std::filesystem::path file = Resources::Find(path, Resources::ExtensionsFor("prefab"));
    if (file.empty()) throw SceneError(scope.file, at.str(), "missing prefab \"" + path + "\"");

    // The prefab gets its own scope, so its errors name its own file and its relative paths start
    // at its own root. The rest of j keeps the outer scope.
    Scope inner{Resources::DisplayName(file), true, nullptr};
    // Lets the Resolve below leave the outer file's references alone. With 3 queued before and 2
    // added by the prefab, mark is 3 and entries 3 and 4 are looked at.
    size_t mark = context_.references.size();
    ++depth_;
    GameObject* root = BuildObject(Resources::ReadJson(file), parent, inner, Place());
    --depth_;
    // Bind the prefab's own references now, so an override of the same field (even a resized record list)
    // replaces them instead of being overwritten later.
    Resolve(mark, true);
    // When a prefab's top entry is itself an instance, BuildPlain set the base of the inner scope,
    // not of this one. It is set here, before overrides and additions need it.
    if (scope.prefab && !scope.base) scope.base = root;

    // The order decides what wins: these properties replace the prefab's, and an override with an
    // empty path can replace them in turn. Additions come last, so overrides cannot reach added
    // objects.
    ApplyProperties(j, root, scope, place);
    if (auto it = j.find("overrides"); it != j.end()) {
        Place list = place.Key("overrides");
        Expect(*it, it->is_array(), "a list of overrides", scope.file, list);
        for (size_t i = 0; i < it->size(); ++i) ApplyOverride((*it)[i], root, scope, list.Index(i));
    }
    if (auto it = j.find("add"); it != j.end()) {
        Place list = place.Key("add");
        Expect(*it, it->is_array(), "a list of additions", scope.file, list);
        for (size_t i = 0; i < it->size(); ++i) ApplyAddition((*it)[i], root, scope, list.Index(i));
    }
    return root;
}

// A missing key leaves the current value alone, which lets one method serve new objects, instances
// and overrides.
void SceneLoader::ApplyProperties(const json& j, GameObject* o, const Scope& scope, const Place& place) {
    const std::string& file = scope.file;
    Transform* t = o->transform();
    if (auto it = j.find("name"); it != j.end())
        o->name = Expect(*it, it->is_string(), "a string", file, place.Key("name")).get<std::string>();
    if (auto it = j.find("tag"); it != j.end())
        o->tag = Expect(*it, it->is_string(), "a string", file, place.Key("tag")).get<std::string>();
    if (auto it = j.find("layer"); it != j.end()) {
        Place at = place.Key("layer");
        // Numbers from 0 to 31 are taken as they are; 40 goes to the else branch and fails there
        // because it is not a string.
        if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
            o->layer = it->get<int>();
        } else {
            std::string layer = Expect(*it, it->is_string(), "a layer name", file, at).get<std::string>();
            o->layer = Layers::NameToLayer(layer);
            if (o->layer < 0)
                throw SceneError(file, at.str(),
                                 "unknown layer \"" + layer + "\" (known: " + Join(Layers::Names()) + ")");
        }
    }
    if (auto it = j.find("active"); it != j.end())
        o->SetActive(Expect(*it, it->is_boolean(), "true or false", file, place.Key("active")).get<bool>());
    if (auto it = j.find("position"); it != j.end()) {
        Place at = place.Key("position");
        const json& p = ExpectPoint(*it, "[x, y] or [x, y, z]", file, at);
        t->SetLocalPosition(PointOf(p, file, at));
        if (p.size() == 3) t->SetLocalZ(JsonFieldReader::ReadFloat(p[2], file, at.Index(2)));
    }
    if (auto it = j.find("rotation"); it != j.end())
        t->SetLocalRotation(JsonFieldReader::ReadFloat(*it, file, place.Key("rotation")));
    if (auto it = j.find("scale"); it != j.end()) {
        Place at = place.Key("scale");
        t->SetLocalScale(PointOf(ExpectPoint(*it, "[sx, sy]", file, at), file, at));
    }
    // Comes after position, so "z" wins over a third coordinate: position [1, 2, 5] with z 7 ends
    // at 7.
    if (auto it = j.find("z"); it != j.end()) t->SetLocalZ(JsonFieldReader::ReadFloat(*it, file, place.Key("z")));
}

void SceneLoader::AddComponents(const json& list, GameObject* o, const Scope& scope, const Place& place) {
    Expect(list, list.is_array(), "a list of components", scope.file, place);
    for (size_t i = 0; i < list.size(); ++i) {
        Place at = place.Index(i);
        const json& e = Expect(list[i], list[i].is_object(), "a component object", scope.file, at);
        auto type = e.find("type");
        if (type == e.end() || !type->is_string())
            throw SceneError(scope.file, at.str(), "missing \"type\" (the component kind)");
        // Taken from the file, so kept places may point at it.
        const std::string& kind = type->get_ref<const std::string&>();
        Component* c = o->AddComponentByName(kind);
        if (!c)
            throw SceneError(scope.file, at.str(), "unknown component kind \"" + JsonFieldReader::Clip(kind) + "\"");
        Place named = at.Kind(kind);
        if (auto it = e.find("enabled"); it != e.end())
            c->SetEnabled(Expect(*it, it->is_boolean(), "true or false", scope.file, named.Key("enabled")).get<bool>());
        JsonFieldReader reader(e, scope.file, named, scope.base, context_);
        ReflectChecked(*c, reader, scope.file, named);
        // "type" and "enabled" share the object with the fields but are handled here, so they are
        // passed along as known names. An override keeps its fields in a separate object and
        // passes none.
        reader.CheckUnknown({"type", "enabled"});
    }
}

void SceneLoader::ReflectChecked(Component& c, JsonFieldReader& reader, const std::string& file, const Place& place) {
    try {
        c.Reflect(reader);
    } catch (const FieldRangeError& e) {
        // The range error knows its field but not where it was read, so it is rethrown with the
        // file and a place such as "components[0] (Sprite).size".
        throw SceneError(file, place.Key(e.field()).str(), e.what());
    }
}

void SceneLoader::ApplyOverride(const json& j, GameObject* root, const Scope& scope, const Place& place) {
    Expect(j, j.is_object(), "an override object", scope.file, place);
    CheckKeys(j, kOverrideKeys, scope.file, place);
    std::string path =
        j.contains("path")
            ? Expect(j["path"], j["path"].is_string(), "a path", scope.file, place.Key("path")).get<std::string>()
            : "";
    GameObject* target = FindBelow(root, path);
    if (!target) throw SceneError(scope.file, place.Key("path").str(), "no object \"" + path + "\" in the prefab");
    if (auto type = j.find("type"); type != j.end()) {
        // Taken from the file, so kept places may point at it.
        const std::string& kind = Expect(*type, type->is_string(), "a component kind", scope.file, place.Key("type"))
                                      .get_ref<const std::string&>();
        Component* c = nullptr;
        // The first match is kept, so with two components of one kind on an object the second
        // cannot be overridden.
        for (Component* each : target->GetComponents<Component>())
            if (!c && each->TypeName() == kind) c = each;
        if (!c)
            throw SceneError(scope.file, place.Key("type").str(), "no component \"" + kind + "\" on \"" + path + "\"");
        Place named = place.Kind(kind);
        if (auto it = j.find("enabled"); it != j.end())
            c->SetEnabled(Expect(*it, it->is_boolean(), "true or false", scope.file, named.Key("enabled")).get<bool>());
        if (auto it = j.find("fields"); it != j.end()) {
            Expect(*it, it->is_object(), "an object of fields", scope.file, named);
            // Uses the base of the file that holds the override, so a relative path in it does not
            // start at the prefab being changed.
            JsonFieldReader reader(*it, scope.file, named, scope.base, context_);
            ReflectChecked(*c, reader, scope.file, named);
            reader.CheckUnknown({});
        }
    } else if (j.contains("fields") || j.contains("enabled")) {
        throw SceneError(scope.file, place.str(), "\"fields\" and \"enabled\" need a \"type\"");
    }
    // Runs for overrides with a "type" too, so one entry can change a component's fields and the
    // object's position together.
    ApplyProperties(j, target, scope, place);
}

// Additions are built in the scope of the file that lists them, so their relative references and
// errors belong to that file, not to the prefab they extend.
void SceneLoader::ApplyAddition(const json& j, GameObject* root, Scope& scope, const Place& place) {
    Expect(j, j.is_object(), "an addition object", scope.file, place);
    CheckKeys(j, kAdditionKeys, scope.file, place);
    std::string path =
        j.contains("path")
            ? Expect(j["path"], j["path"].is_string(), "a path", scope.file, place.Key("path")).get<std::string>()
            : "";
    GameObject* target = FindBelow(root, path);
    if (!target) throw SceneError(scope.file, place.Key("path").str(), "no object \"" + path + "\" in the prefab");
    if (auto it = j.find("components"); it != j.end()) AddComponents(*it, target, scope, place.Key("components"));
    if (auto it = j.find("children"); it != j.end()) {
        Place at = place.Key("children");
        Expect(*it, it->is_array(), "a list of objects", scope.file, at);
        for (size_t i = 0; i < it->size(); ++i) BuildObject((*it)[i], target, scope, at.Index(i));
    }
}

// Takes the tail off the queue, binds what it may and puts the rest back in the same order. A
// reference queued later for the same field, as by an override, is therefore bound later and
// replaces the earlier one.
void SceneLoader::Resolve(size_t first, bool relativeOnly) {
    auto isAbsolute = [](const PendingReference& r) {
        // Without a base even a plain path is looked up from the root objects, so it counts as
        // absolute and waits for the end of the build.
        if (!r.base) return true;
        auto absolute = [](const json& v) {
            return v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] == '/';
        };
        if (!r.isList) return absolute(r.value);
        // One absolute entry holds back the whole list, because Bind clears and refills a list in
        // one go: ["A", "/B"] waits, ["A", "C"] is bound early.
        for (const json& v : r.value)
            if (absolute(v)) return true;
        return false;
    };
    std::vector<PendingReference> keep;
    std::vector<PendingReference> now(std::make_move_iterator(context_.references.begin() + static_cast<long>(first)),
                                      std::make_move_iterator(context_.references.end()));
    context_.references.resize(first);
    for (PendingReference& r : now) {
        if (relativeOnly && isAbsolute(r)) keep.push_back(std::move(r));
        else Bind(r);
    }
    for (PendingReference& r : keep) context_.references.push_back(std::move(r));
}

void SceneLoader::Bind(const PendingReference& r) {
    if (!r.isList) {
        GameObject* target = Lookup(r, r.value, *r.place);
        // A refusal is an error only when there is a target; a JSON null gives none and is
        // allowed.
        if (!r.single.bind(target) && target)
            throw SceneError(r.file, r.place->str(), "\"" + TextOf(r.value) + "\" has no " + r.single.kind);
        return;
    }
    // Emptied first, so that an override with two entries replaces a prefab's three instead of
    // adding to them.
    r.list.clear();
    for (size_t i = 0; i < r.value.size(); ++i) {
        Place at = r.place->Index(i);
        GameObject* target = Lookup(r, r.value[i], at);
        if (!r.list.append(target) && target)
            throw SceneError(r.file, at.str(), "\"" + TextOf(r.value[i]) + "\" has no " + r.list.kind);
    }
}

GameObject* SceneLoader::Lookup(const PendingReference& r, const json& value, const Place& place) const {
    if (value.is_null()) return nullptr;
    if (value.is_object()) {
        auto pick = [&](const char* key, const std::vector<GameObject*>& from) -> GameObject* {
            size_t n = value[key].get<size_t>();
            // Indexes start at 0, so with 4 objects 3 is the last valid one.
            if (n >= from.size()) throw SceneError(r.file, place.str(), "copy index out of range");
            return from[n];
        };
        return value.contains("copyIndex") ? pick("copyIndex", context_.copyObjects)
                                           : pick("external", context_.externals);
    }
    std::string path = value.get<std::string>();
    GameObject* found = nullptr;
    // A leading slash leads to the root objects even inside a prefab. Other paths start at the
    // base, or at the roots if there is none. An empty path means the base itself and stays
    // unresolved without one.
    if (!path.empty() && path[0] == '/') found = FindAbsolute(path.substr(1));
    else if (r.base) found = FindBelow(r.base, path);
    else if (!path.empty()) found = FindAbsolute(path);
    if (!found) throw SceneError(r.file, place.str(), "unresolved reference \"" + path + "\"");
    return found;
}

GameObject* SceneLoader::FindAbsolute(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    // "Bench/Leg/Foot" splits into "Bench" and "Leg/Foot". A plain "Bench" leaves rest empty, and
    // FindBelow then returns the root itself.
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    auto search = [&](const std::vector<GameObject*>& roots) -> GameObject* {
        for (GameObject* root : roots) {
            if (root->destroyed() || root->name != first) continue;
            // Roots may share a name, so one that lacks the rest of the path does not end the
            // search.
            if (GameObject* o = FindBelow(root, rest)) return o;
        }
        return nullptr;
    };
    if (GameObject* o = search(context_.sceneRoots)) return o;
    return search(World::Get().roots());
}

}  // namespace engine
