/*
 * Walks an object tree depth first, parent before children, and gathers a position from each
 * object whose name marks it as a point.
 */
#include "game/world/WalkPoints.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

void CollectInto(engine::GameObject* object, std::vector<engine::Vec2>& points) {
    const std::string& name = object->name;
    if (name.find("Position") != std::string::npos) {
        engine::Vec2 p = object->transform()->position();
        if (name.find("Vertical") == std::string::npos) p.y = 0;
        points.push_back(p);
    }
    // The descent also goes through objects that do not match, so points may sit under plain
    // grouping objects.
    for (engine::Transform* child : object->transform()->children()) CollectInto(child->gameObject(), points);
}

}  // namespace

std::vector<engine::Vec2> WalkPoints::Collect(engine::GameObject* spot) {
    std::vector<engine::Vec2> points;
    CollectInto(spot, points);
    return points;
}
