#pragma once
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Place.h"

namespace engine {

class GameObject;

// A reference field read from a file, bound once every object it may name exists.
struct PendingReference {
    std::string file;
    const Place* place = nullptr;  // kept in the context's places
    GameObject* base = nullptr;    // the prefab root a relative path starts at; nullptr in a scene file
    nlohmann::json value;          // a path, null, or (in copies) {"copyIndex": n} / {"external": n}
    bool isList = false;
    RefBinding single;
    RefListBinding list;
};

// What one build (a scene, a prefab instance or a copy) collects while it runs.
struct LoadContext {
    std::vector<PendingReference> references;
    std::deque<Place> places;              // where the queued references sit, for their errors
    std::vector<GameObject*> sceneRoots;   // roots built so far, searched first by absolute paths
    bool copy = false;                     // building a copy: no resource checks, references by index
    std::vector<GameObject*> copyObjects;  // the copy's objects in pre-order
    std::vector<GameObject*> externals;    // objects outside the copied tree that it refers to
};

}  // namespace engine
