/*
 * Walks an object tree and writes it as JSON in the form SceneLoader reads, with component fields
 * going through the same Reflect method that loading uses. WriteObject does the walk for both
 * outputs; the encode function it is given decides whether a reference becomes a path (Write) or a
 * number (WriteForCopy). Destroyed children are left out with everything below them.
 */
#include "engine/serial/SceneWriter.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/serial/JsonFieldWriter.h"

namespace engine {
namespace {

// Live objects of the tree in the order the loader rebuilds them.
void PreOrder(GameObject* o, std::vector<GameObject*>& out) {
    // Must skip the same children as WriteObject, or the copyIndex numbers shift: if B of A, B, C
    // were skipped in one walk only, C would be 2 in one and 1 in the other.
    if (o->destroyed()) return;
    out.push_back(o);
    for (Transform* child : o->transform()->children()) PreOrder(child->gameObject(), out);
}

nlohmann::json WriteObject(GameObject* o, const JsonFieldWriter::RefEncoder& encode) {
    const Transform* t = o->transform();
    nlohmann::json j = nlohmann::json::object();
    j["name"] = o->name;
    j["tag"] = o->tag;
    std::string layer = Layers::LayerToName(o->layer);
    // A layer without a name is written as its number, which the loader accepts from 0 to 31.
    j["layer"] = layer.empty() ? nlohmann::json(o->layer) : nlohmann::json(layer);
    j["active"] = o->activeSelf();
    j["position"] = {t->localPosition().x, t->localPosition().y};
    j["rotation"] = t->localRotation();
    j["scale"] = {t->localScale().x, t->localScale().y};
    j["z"] = t->localZ();
    nlohmann::json comps = nlohmann::json::array();
    for (Component* c : o->GetComponents<Component>()) {
        nlohmann::json cj = nlohmann::json::object();
        cj["type"] = c->TypeName();
        cj["enabled"] = c->enabled();
        JsonFieldWriter writer(cj, encode);
        c->Reflect(writer);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : t->children())
        if (!child->gameObject()->destroyed()) children.push_back(WriteObject(child->gameObject(), encode));
    j["children"] = std::move(children);
    return j;
}

std::string RelativePath(const GameObject* root, const GameObject* o) {
    std::string path;
    // Climbs from o and puts names in front: "B", then "A/B". For root itself the result is empty,
    // so Write handles that case first.
    for (const Transform* t = o->transform(); t && t->gameObject() != root; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace

std::string SceneWriter::PathOf(const GameObject* object) {
    std::string path;
    for (const Transform* t = object->transform(); t; t = t->parent()) path = "/" + t->gameObject()->name + path;
    return path;
}

nlohmann::json SceneWriter::Write(GameObject* root) {
    auto encode = [root](GameObject* target) -> nlohmann::json {
        if (target == root) return ".";
        if (target->transform()->IsChildOf(root->transform())) return RelativePath(root, target);
        return PathOf(target);
    };
    return WriteObject(root, encode);
}

nlohmann::json SceneWriter::WriteForCopy(GameObject* root, std::vector<GameObject*>& externals) {
    std::vector<GameObject*> order;
    PreOrder(root, order);
    std::unordered_map<const GameObject*, int> index;
    for (size_t i = 0; i < order.size(); ++i) index[order[i]] = static_cast<int>(i);
    auto encode = [&](GameObject* target) -> nlohmann::json {
        if (auto it = index.find(target); it != index.end()) return {{"copyIndex", it->second}};
        // Pushed before the number is taken, so an empty externals gives 0 first. A target
        // referred to twice is listed twice.
        externals.push_back(target);
        return {{"external", externals.size() - 1}};
    };
    return WriteObject(root, encode);
}

}  // namespace engine
