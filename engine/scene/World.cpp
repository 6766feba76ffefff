/*
 * Owns the scene's objects and takes their components through creation, enabling, starting,
 * stepping and destruction. New components wait in incoming_ until a step phase merges them into
 * the sorted components_, while newly enabled ones queue in starting_ for RunStarts. Destroy only
 * marks and queues; FlushDestroyed runs the hooks and Sweep then frees the memory, so raw pointers
 * held by a running phase stay valid through it. Scenes, prefabs and copies are built inside a
 * BuildScope that holds hooks back, and AwakeTree runs them after it closes. Requested scene loads
 * wait for EndFrame, after the flush.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>

#include "engine/resources/Resources.h"
#include "engine/scene/HookGuard.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {
namespace {

// Opens a build for the lifetime of the scope, so a throwing loader still closes it.
class BuildScope {
public:
    explicit BuildScope(World& w) : world_(w) { world_.BeginBuild(); }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& world_;
};

// Takes over whatever the start-up's prefetch parsed once the scene is built, or failed to be.
class PrefetchScope {
public:
    PrefetchScope() = default;
    ~PrefetchScope() { Resources::EndPrefetch(); }
    PrefetchScope(const PrefetchScope&) = delete;
    PrefetchScope& operator=(const PrefetchScope&) = delete;
};

SceneBuilder* builder = nullptr;

SceneBuilder& Builder() {
    if (!builder) throw std::logic_error("no scene builder: the program does not link the scene files' reader");
    return *builder;
}

}  // namespace

void World::SetBuilder(SceneBuilder& sceneBuilder) { builder = &sceneBuilder; }

World& World::Get() {
    static World world;
    return world;
}

void World::Reset() {
    World& w = Get();
    w.pendingScene_.clear();
    // Destroy steps may create or destroy more; a few rounds settle it, then whatever is left goes quietly.
    for (int round = 0; round < 8 && !w.roots_.empty(); ++round) {
        std::vector<GameObject*> roots = w.roots_;
        for (GameObject* root : roots) w.Destroy(root);
        w.FlushDestroyed();
    }
    // The tokens are all expired before owned_ is cleared, so code run by one object's destruction
    // finds none still live for another already freed.
    for (auto& o : w.owned_) {
        o->ExpireLifeToken();
        for (auto& c : o->components_) c->ExpireLifeToken();
    }
    w.owned_.clear();
    w.roots_.clear();
    w.components_.clear();
    // The due lists still point at the components just freed; marking them all stale forces a
    // rebuild before one is walked.
    w.staleDue_ = 0xff;
    w.incoming_.clear();
    w.starting_.clear();
    w.touched_.clear();
    w.pendingDestroy_.clear();
    w.pendingComponentDestroy_.clear();
    w.pendingScene_.clear();
    w.sceneName_.clear();
    w.anyDied_ = false;
    w.ranksStale_ = true;
    // Counted on rather than set back to its first value, so a lookup cached before the reset does
    // not match again.
    ++w.treeVersion_;
    w.building_ = 0;
    w.nextSequence_ = 0;
    w.sceneLoaded_ = nullptr;
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    ranksStale_ = true;
    ++treeVersion_;
    owned_.push_back(std::make_unique<GameObject>(name));
    GameObject* o = owned_.back().get();
    if (parent) {
        // Links both sides directly instead of through SetParent, which would first look for the
        // object in the root list and by default convert its world pose.
        o->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o->transform_);
        o->PropagateActive(parent->activeInHierarchy_);
    } else {
        roots_.push_back(o);
    }
    return o;
}

GameObject* World::Instantiate(GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    GameObject* copy = nullptr;
    {
        BuildScope scope(*this);
        copy = Builder().BuildCopy(original, parent);
        if (!parent) {
            // A root copy has no parent to place it, so it takes the original's world pose: the
            // copy of a child at local x 2, under an unturned and unscaled parent at x 10, stands
            // at 12.
            copy->transform()->SetPosition(original->transform()->position());
            copy->transform()->SetRotation(original->transform()->rotation());
        }
    }
    // Runs after the scope has closed, so components that these hooks add to active objects get
    // their own hooks at once.
    AwakeTree({copy});
    return copy;
}

GameObject* World::InstantiatePrefab(const std::string& resourcePath, GameObject* parent) {
    GameObject* made = nullptr;
    {
        BuildScope scope(*this);
        made = Builder().BuildPrefab(resourcePath, parent);
    }
    AwakeTree({made});
    return made;
}

void World::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // Marking the whole tree stops its steps at once, but only its top is queued: DestroyNow
    // collects the tree again, so a child added before the flush goes too. A second call on the
    // object or on a marked descendant returns early.
    for (GameObject* o : tree) o->pendingDestroy_ = true;
    pendingDestroy_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    ++treeVersion_;
    pendingComponentDestroy_.push_back(component);
}

void World::CollectTree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* child : o->transform_.children_) CollectTree(child->owner_, out);
}

GameObject* World::Find(const std::string& nameOrPath) const {
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        GameObject* found = nullptr;
        VisitObjects(false, [&](GameObject* o) {
            if (o->name == path) found = o;
            return found == nullptr;
        });
        return found;
    }
    std::string_view first = path.substr(0, slash);
    // Each root with a matching name is tried, so a first "A" lacking "B" does not hide a later
    // one that has it. Transform::Find also returns inactive objects, hence the check on its
    // result.
    for (GameObject* root : roots_) {
        if (root->destroyed() || !root->activeSelf() || root->name != first) continue;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    VisitObjects(false, [&](GameObject* o) {
        if (o->tag == tag) out.push_back(o);
        return true;
    });
    return out;
}

bool World::HierarchyBefore(const Component* a, const Component* b) {
    if (a->owner_ == b->owner_) return a->sequence_ < b->sequence_;
    return HierarchyRank(a->owner_) < HierarchyRank(b->owner_);
}

size_t World::HierarchyRank(const GameObject* o) {
    if (ranksStale_) {
        // Objects only ever leave the tree between renumberings, which keeps the others' order.
        ranksStale_ = false;
        size_t next = 0;
        for (GameObject* root : roots_) NumberTree(root, next);
    }
    return o->hierarchyRank_;
}

void World::NumberTree(GameObject* o, size_t& next) {
    // Numbers a parent before its children: root R with children A and B, A holding C, gives R 0,
    // A 1, C 2, B 3, and the next root goes on at 4.
    o->hierarchyRank_ = next++;
    for (Transform* child : o->transform_.children_) NumberTree(child->owner_, next);
}

std::string World::SceneFile(const std::string& name) {
    return (Resources::AssetRoot() / "Scenes" / (name + ".json")).string();
}

void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
    pendingSceneIsFile_ = false;
}

void World::LoadSceneFile(const std::string& path) {
    pendingScene_ = path;
    pendingSceneIsFile_ = true;
}

void World::LoadSceneNow(const std::string& nameOrPath, bool isFile) {
    pendingScene_.clear();
    FlushDestroyed();
    UnloadScene();
    BuildScene(nameOrPath, isFile);
}

void World::SetSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneLoaded_ = std::move(listener);
}

void World::UnloadScene() {
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots)
        if (!root->survivesLoad_) Destroy(root);
    FlushDestroyed();
}

void World::BuildScene(const std::string& nameOrPath, bool isFile) {
    std::filesystem::path file =
        isFile ? std::filesystem::path(nameOrPath) : std::filesystem::path(SceneFile(nameOrPath));
    std::vector<GameObject*> made;
    {
        BuildScope scope(*this);
        PrefetchScope prefetch;
        made = Builder().BuildScene(file);
    }
    // Set once the build has succeeded and before AwakeTree, so creation hooks already read the
    // new name; a failed build keeps the old one. A file "Levels/Town.json" is named "Town".
    sceneName_ = isFile ? file.stem().string() : nameOrPath;
    AwakeTree(made);
    if (sceneLoaded_) sceneLoaded_(sceneName_);
}

void World::PerformSceneLoad() {
    // The request is copied and cleared first, so a load asked for by a hook during the unload or
    // the creation steps stays pending for the next EndFrame.
    std::string target = pendingScene_;
    bool isFile = pendingSceneIsFile_;
    pendingScene_.clear();
    UnloadScene();
    BuildScene(target, isFile);
}

// ---- frame phases ----

// Execution order first, then creation order (sequences are unique, so sorts need not be stable).
bool World::RunsBefore(const Component* a, const Component* b) {
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
}

void World::MergeIncoming() {
    if (incoming_.empty()) return;
    std::sort(incoming_.begin(), incoming_.end(), RunsBefore);
    size_t mid = components_.size();
    components_.insert(components_.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
    staleDue_ = 0xff;
    std::inplace_merge(components_.begin(), components_.begin() + static_cast<long>(mid), components_.end(),
                       RunsBefore);
}

void World::RunStarts() {
    if (starting_.empty()) return;
    std::vector<Component*> batch;
    // Swapping the queue out lets Start enable further components without disturbing this loop;
    // those wait for the next RunStarts. A component enabled, disabled and enabled again
    // beforehand is in the batch twice, and started_ lets only the first entry through.
    batch.swap(starting_);
    std::sort(batch.begin(), batch.end(), RunsBefore);
    for (Component* c : batch) {
        // One that was switched off again waits for its next OnEnable, which queues it anew.
        if (c->started_ || c->destroyed_ || !c->enabledCalled_ || c->owner_->pendingDestroy_) continue;
        c->started_ = true;
        HookGuard::Run(c, "Start", [c] { c->Start(); });
    }
}

void World::RunFixedUpdate() {
    RunStep("FixedUpdate", &Component::FixedUpdate, Component::kNoFixedUpdate, dueFixedUpdate_);
}

void World::RunUpdate() { RunStep("Update", &Component::Update, Component::kNoUpdate, dueUpdate_); }

void World::RunLateUpdate() { RunStep("LateUpdate", &Component::LateUpdate, Component::kNoLateUpdate, dueLateUpdate_); }

void World::RunStep(std::string_view hook, void (Component::*step)(), unsigned char emptyBit,
                    std::vector<Component*>& due) {
    MergeIncoming();
    // A change to components_ sets the bits of all the steps, and each phase clears just its own,
    // so the other two lists are rebuilt when their turn comes.
    if (staleDue_ & emptyBit) {
        due.clear();
        for (Component* c : components_)
            if (!(c->emptySteps_ & emptyBit)) due.push_back(c);
        staleDue_ &= static_cast<unsigned char>(~emptyBit);
    }
    // Hooks never change components_ (new components wait in incoming_, destroyed ones stay until the
    // sweep), so neither do they change this list; one found empty this time is dropped from it.
    size_t kept = 0;
    for (size_t i = 0; i < due.size(); ++i) {
        Component* c = due[i];
        // Compacts the list while walking it. With A, B and C due, and A and C of one kind found
        // empty at A's call, A has already been kept, C is dropped in this pass, and A is dropped
        // in the next.
        if (c->emptySteps_ & emptyBit) continue;
        due[kept++] = c;
        if (c->started_ && c->enabledCalled_ && !c->destroyed_ && !c->owner_->pendingDestroy_) {
            HookGuard::Run(c, hook, [c, step] { (c->*step)(); });
            if (c->emptySteps_ & emptyBit) LearnEmptyStep(c, emptyBit);
        }
    }
    due.resize(kept);
}

// Whether a kind has a step is the same for all of its components: the rest, and those made later,
// know it without running it. The others are told by the address of their type's record, not by
// comparing its name letter by letter (a scan of thousands of components for each kind a scene
// starts with); the one record of a type can only match itself, and a component missed that way
// merely finds out at its own first call.
void World::LearnEmptyStep(const Component* c, unsigned char emptyBit) {
    const std::type_info& type = typeid(*c);
    unsigned char& known = emptyKinds_[std::type_index(type)];
    if (known & emptyBit) return;
    known |= emptyBit;
    for (Component* other : components_)
        if (&typeid(*other) == &type) other->emptySteps_ |= emptyBit;
    // Waiting components were registered before the kind was known, so without this they would
    // enter the due list at the next merge.
    for (Component* other : incoming_)
        if (&typeid(*other) == &type) other->emptySteps_ |= emptyBit;
}

void World::EndFrame() {
    FlushDestroyed();
    if (!pendingScene_.empty()) PerformSceneLoad();
}

// ---- creation, enabling, destruction ----

void World::RegisterComponent(Component* component) {
    component->sequence_ = nextSequence_++;
    component->order_ = component->ExecutionOrder();
    // typeid sees the actual kind only after construction; a component registered from a base
    // class's constructor would be looked up as that base.
    if (auto known = emptyKinds_.find(std::type_index(typeid(*component))); known != emptyKinds_.end())
        component->emptySteps_ |= known->second;
    incoming_.push_back(component);
    GameObject* o = component->owner_;
    // Outside a build, Awake and OnEnable run before this returns, while Start waits for
    // RunStarts. On an inactive object nothing runs until ActivateTree.
    if (building_ > 0 || !o->activeInHierarchy_ || o->pendingDestroy_) return;
    std::vector<Component*> one{component};
    RunCreation(one);
}

void World::AddRoot(GameObject* object) {
    ranksStale_ = true;
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) roots_.push_back(object);
}

void World::RemoveRoot(GameObject* object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

void World::AwakeTree(const std::vector<GameObject*>& newRoots) {
    std::vector<GameObject*> tree;
    for (GameObject* root : newRoots)
        if (root) CollectTree(root, tree);
    std::vector<Component*> list;
    for (GameObject* o : tree) {
        if (!o->activeInHierarchy_) continue;
        for (auto& c : o->components_) list.push_back(c.get());
    }
    // Sorted across all the given trees together, so execution order holds over a whole scene and
    // not just within one object. Components already awake are listed too, and RunCreation only
    // enables those.
    std::sort(list.begin(), list.end(), RunsBefore);
    RunCreation(list);
}

void World::ActivateTree(GameObject* object) {
    if (building_ > 0) return;
    AwakeTree({object});
}

void World::RunCreation(std::vector<Component*>& list) {
    // Each component gets both Awake and OnEnable before the next one's Awake, so an Awake cannot
    // count on later components being ready.
    for (Component* c : list) {
        GameObject* o = c->owner_;
        if (c->destroyed_ || o->pendingDestroy_ || !o->activeInHierarchy_) continue;
        o->awoken_ = true;
        if (!c->awoken_) {
            c->awoken_ = true;
            HookGuard::Run(c, "Awake", [c] { c->Awake(); });
        }
        // Checked again because Awake may have disabled, destroyed or deactivated its own
        // component, or already enabled it through ComponentEnabledChanged, which must not lead to
        // a second OnEnable.
        if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && o->activeInHierarchy_ && !o->pendingDestroy_)
            EnableNow(c);
    }
}

void World::EnableNow(Component* c) {
    // Set before the hook, so an OnEnable that switches its own component off gets through to
    // DisableNow.
    c->enabledCalled_ = true;
    if (!c->started_) starting_.push_back(c);
    HookGuard::Run(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::DisableNow(Component* c) {
    c->enabledCalled_ = false;
    HookGuard::Run(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::DeactivateTree(GameObject* object) {
    if (building_ > 0) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        // Index walk: a hook may add components to the object it runs on.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // The flag is read afresh for each component: a hook that switches the object back on
            // leaves the remaining ones enabled.
            if (c->enabledCalled_ && !o->activeInHierarchy_) DisableNow(c);
        }
    }
}

void World::ComponentEnabledChanged(Component* c) {
    GameObject* o = c->owner_;
    // A component not yet awake is left alone, since RunCreation reads enabled_ when its turn
    // comes.
    if (building_ > 0 || c->destroyed_ || !c->awoken_ || o->pendingDestroy_ || !o->activeInHierarchy_) return;
    if (c->enabled_ && !c->enabledCalled_) EnableNow(c);
    else if (!c->enabled_ && c->enabledCalled_) DisableNow(c);
}

void World::FlushDestroyed() {
    // Destroy steps may destroy more; keep going until nothing new shows up.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Component*> comps;
        // The queues are swapped out, so whatever a hook destroys lands in a fresh queue for the
        // next round.
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) DestroyComponentNow(c);
        std::vector<GameObject*> objects;
        objects.swap(pendingDestroy_);
        for (GameObject* o : objects) DestroyNow(o);
    }
    if (anyDied_) Sweep();
}

void World::DestroyComponentNow(Component* c) {
    anyDied_ = true;
    if (c->owner_->dead_ || c->destroyHooksRan_) return;
    c->destroyHooksRan_ = true;
    if (c->enabledCalled_) DisableNow(c);
    if (c->awoken_) HookGuard::Run(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->ExpireLifeToken();
    touched_.push_back(c->owner_);
}

// Works in passes over the whole tree: the OnDisable calls come before the first OnDestroy, and
// the life tokens expire only after both, so hooks still find their neighbours' tokens live.
void World::DestroyNow(GameObject* object) {
    if (object->dead_) return;
    anyDied_ = true;
    ++treeVersion_;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) o->dead_ = true;
    for (GameObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->enabledCalled_) DisableNow(c);
        }
    for (GameObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            c->destroyed_ = true;
            if (c->awoken_ && !c->destroyHooksRan_) {
                c->destroyHooksRan_ = true;
                HookGuard::Run(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
    for (GameObject* o : tree) {
        for (auto& c : o->components_) c->ExpireLifeToken();
        o->ExpireLifeToken();
    }
    Transform* parent = object->transform_.parent_;
    // Only the top of the tree is unlinked, and only from a living parent; a dead parent takes its
    // child list with it. A dead root leaves roots_ in Sweep.
    if (parent && !parent->owner_->dead_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform_), siblings.end());
        object->transform_.parent_ = nullptr;
        object->transform_.worldStamp_ = 0;
    }
}

void World::Sweep() {
    anyDied_ = false;
    ++treeVersion_;
    // Being marked is not enough: a component whose destroy hooks have not run stays until they
    // have, unless its owner is dead.
    auto deadComponent = [](const Component* c) { return c->destroyed_ && (c->destroyHooksRan_ || c->owner_->dead_); };
    if (std::erase_if(components_, deadComponent) > 0) staleDue_ = 0xff;
    std::erase_if(incoming_, deadComponent);
    std::erase_if(starting_, deadComponent);
    std::erase_if(roots_, [](const GameObject* o) { return o->dead_; });
    for (GameObject* o : touched_) {
        if (o->dead_) continue;
        std::erase_if(o->components_, [&](const std::unique_ptr<Component>& c) { return deadComponent(c.get()); });
    }
    touched_.clear();
    // Freed last, because the filters above read dead_ and owner_ through pointers into these
    // objects.
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
}

// For a tree still being built: it is freed here and now without hooks, so its components must not
// have been merged into components_ yet.
void World::Discard(GameObject* object) {
    if (!object) return;
    ++treeVersion_;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        o->dead_ = true;
        o->pendingDestroy_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
    Transform* parent = object->transform_.parent_;
    if (parent) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform_), siblings.end());
    } else {
        RemoveRoot(object);
    }
    // Never-awoken components sit only in the incoming list, so no phase is walking them.
    std::unordered_set<const GameObject*> doomed(tree.begin(), tree.end());
    std::erase_if(incoming_, [&](const Component* c) { return doomed.count(c->owner_) > 0; });
    std::erase_if(owned_, [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
}

}  // namespace engine
