#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class SceneBuilder;

// Every live scene object, their lifecycle, and scene loading. There is one world per program run
// (World::Get()); tests start from a clean one with World::Reset().
//
// Objects and components are destroyed at the end of the frame; a scene load happens after the
// frame, and the old scene's objects run their OnDisable/OnDestroy before the new ones are created.
class World {
public:
    static World& Get();
    // Destroys everything, survivors included, for tests and exit. The objects' OnDisable/OnDestroy
    // run (so they take their listeners off long-lived buses); no scene is loaded afterwards.
    static void Reset();
    // What turns scene files, templates and copies into objects (the JSON reader installs itself).
    static void SetBuilder(SceneBuilder& builder);

    // A new, active root object. Its components are created as they are added.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // A deep copy of `original` (components, fields and children; references into the copied tree
    // point into the copy). The copy's creation steps run before this returns when it is active.
    GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
    // Builds a template from assets/Resources (a prefab path such as "Prefab/UI/Panel/Panel_Main").
    // Throws SceneError when the file is missing or malformed.
    GameObject* InstantiatePrefab(const std::string& resourcePath, GameObject* parent = nullptr);

    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // The first active object with that name (a path "A/B" walks from a root object).
    GameObject* Find(const std::string& nameOrPath) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    // Components of kind T on live objects, in hierarchy order; inactive ones only when asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](GameObject* o) {
            if (auto* c = o->GetComponent<T>()) found = c;
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitObjects(includeInactive, [&](GameObject* o) {
            for (T* c : o->GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Hierarchy order: roots in order, each object before its children, children in sibling order,
    // and the components of one object in the order they were added. Switching things on and off
    // does not change it. Cheap while the hierarchy stands still; the first ask after a move or a
    // new object numbers the tree again.
    bool HierarchyBefore(const Component* a, const Component* b);
    // Objects were added or moved in the hierarchy (Transform calls this).
    void HierarchyMoved() {
        ranksStale_ = true;
        ++treeVersion_;
    }
    // Changes whenever a search up or down the tree could find something else: an object moved,
    // switched on or off, or a component came or was destroyed. Lets callers keep a found component.
    unsigned long long treeVersion() const { return treeVersion_; }
    void TreeChanged() { ++treeVersion_; }

    // Scene loading by name (assets/Scenes/NAME.json) or by file, taking effect after this frame.
    void LoadScene(const std::string& name);
    void LoadSceneFile(const std::string& path);
    // Loads at once (start-up and tests); not from inside a frame phase. Throws SceneError on a
    // malformed file, after the old scene is gone and with nothing of the new one left behind.
    void LoadSceneNow(const std::string& nameOrPath, bool isFile);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Called after every scene load with the new scene's name (the trace listens).
    void SetSceneLoadedListener(std::function<void(const std::string&)> listener);

    // Frame phases, in the order the frame loop calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys what was marked during the frame, then performs a pending scene load.
    void EndFrame();

    // Used by GameObject, Component and the scene loader.
    void ActivateTree(GameObject* object);    // object became active in hierarchy
    void DeactivateTree(GameObject* object);  // object stopped being active in hierarchy
    void ComponentEnabledChanged(Component* component);
    void RegisterComponent(Component* component);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    // Runs creation and enable steps for a freshly built tree in execution order (scene load, copies).
    void AwakeTree(const std::vector<GameObject*>& newRoots);
    // While a build is open, new objects and components get no hooks; AwakeTree runs them afterwards.
    void BeginBuild() { ++building_; }
    void EndBuild() { --building_; }
    // Throws away a tree whose build failed (no hook of it has run).
    void Discard(GameObject* object);
    // The file a scene name stands for: assets/Scenes/NAME.json.
    static std::string SceneFile(const std::string& name);
    size_t objectCount() const { return owned_.size(); }

private:
    World() = default;
    template <class F>
    void VisitObjects(bool includeInactive, F&& visit) const {
        for (GameObject* root : roots_) {
            if (!VisitSubtree(root, includeInactive, visit)) return;
        }
    }
    template <class F>
    static bool VisitSubtree(GameObject* o, bool includeInactive, F& visit) {
        if (o->destroyed()) return true;
        if (!includeInactive && !o->activeSelf()) return true;
        if (!visit(o)) return false;
        for (Transform* child : o->transform()->children())
            if (!VisitSubtree(child->gameObject(), includeInactive, visit)) return false;
        return true;
    }
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void FlushDestroyed();
    void Sweep();
    void UnloadScene();
    void BuildScene(const std::string& nameOrPath, bool isFile);
    void PerformSceneLoad();
    static bool RunsBefore(const Component* a, const Component* b);
    void MergeIncoming();
    void RunStep(std::string_view hook, void (Component::*step)(), unsigned char emptyBit,
                 std::vector<Component*>& due);
    void LearnEmptyStep(const Component* c, unsigned char emptyBit);
    void RunCreation(std::vector<Component*>& list);
    void EnableNow(Component* c);
    void DisableNow(Component* c);
    static void CollectTree(GameObject* o, std::vector<GameObject*>& out);
    size_t HierarchyRank(const GameObject* o);
    static void NumberTree(GameObject* o, size_t& next);

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // every attached component, sorted by (order, sequence)
    std::vector<Component*> incoming_;    // attached since the last phase began; merged at the next
    std::vector<Component*> starting_;    // enabled but not yet started
    // Per step, components_ less those known to leave it empty, in the same order: most components
    // have no Update, and walking past them every frame costs more than the steps that run.
    std::vector<Component*> dueUpdate_, dueFixedUpdate_, dueLateUpdate_;
    unsigned char staleDue_ = 0xff;  // EmptyStep bits of the due lists components_ has changed under
    // EmptyStep bits learnt per kind: an inactive component never runs its step to learn them itself.
    std::unordered_map<std::type_index, unsigned char> emptyKinds_;
    std::vector<GameObject*> touched_;  // objects that lost a component this frame
    bool anyDied_ = false;
    bool ranksStale_ = true;  // some object's hierarchyRank_ is out of date
    unsigned long long treeVersion_ = 1;
    int building_ = 0;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::string pendingScene_;
    bool pendingSceneIsFile_ = false;
    std::string sceneName_;
    long long nextSequence_ = 0;
    std::function<void(const std::string&)> sceneLoaded_;
};

}  // namespace engine
