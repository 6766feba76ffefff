/*
 * Runs one play position per controller layer. Step moves a layer's time on and fires the clip
 * events it passed, then tries transitions, then writes the pose of whichever state is current by
 * then. State changes go through Enter, which resets the layer's time and bumps its generation.
 * The controller loads lazily through EnsureController, and Install rebuilds the layers, resolved
 * clips and curve bindings that the other methods index, so these must stay in step with the
 * controller.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationEventWindow.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(Animator);

namespace {

// A state that plays nothing lasts a second, so exit times on it still mean something.
constexpr double kEmptyStateLength = 1;
// A state entered by a transition has not been checked yet; this makes an exit time of 0 count too.
constexpr double kBeforeStart = -1e-3;
// Lengths are floats and play time a sum of float frame times; an exit time counts as reached when
// play is within this much of it, so a state of 0.2 s ends on the frame that adds up to 0.2 s.
constexpr double kSlack = 1e-5;

}  // namespace

// Reading fields only stores the path; the next call that reaches EnsureController sees the
// difference and loads it. The mode numbers must match AnimatorUpdateMode.
void Animator::Reflect(FieldVisitor& v) {
    v.Resource("controller", controllerPath_, "animator");
    v.Field("speed", speed_);
    ReflectEnum(v, "updateMode", updateMode_, {{0, "Normal"}, {1, "UnscaledTime"}});
    v.Field("keepStateOnDisable", keepStateOnDisable_);
}

void Animator::SetController(const std::string& resourcePath) {
    controllerPath_ = resourcePath;
    EnsureController();
}

AnimatorParameters& Animator::Parameters() {
    EnsureController();
    return parameters_;
}

// Loads only when the path differs from the last one tried, so setting the same path again does
// not restart anything. Path and flag are recorded before loading, so a Load that throws is not
// repeated each frame.
void Animator::EnsureController() {
    if (loadAttempted_ && loadedPath_ == controllerPath_) return;
    loadAttempted_ = true;
    loadedPath_ = controllerPath_;
    Install(controllerPath_.empty() ? nullptr : AnimatorController::Load(controllerPath_));
}

// Bindings and layers of the old controller go first. Clips must be resolved before the layers
// restart, because Enter asks for state lengths. Overrides are kept and applied to the new
// controller too.
void Animator::Install(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.Install(controller_.get());
    bindings_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorLayer& layer : controller_->layers()) {
        LayerPlay play;
        play.weight = layer.weight;
        layers_.push_back(play);
    }
    ResolveClips();
    RestartLayers();
}

// Builds one row per layer and one entry per state, so state indices fit both. An override by clip
// name wins over one by state name. The raw pointers are kept alive by controller_ and overrides_,
// so run this again whenever either changes.
void Animator::ResolveClips() {
    clips_.clear();
    for (const AnimatorLayer& layer : controller_->layers()) {
        std::vector<const AnimationClip*> row;
        for (const AnimatorState& state : layer.states) {
            auto byClip = state.clip ? overrides_.find(state.clip->name()) : overrides_.end();
            auto byState = overrides_.find(state.name);
            if (byClip != overrides_.end()) row.push_back(byClip->second.get());
            else if (byState != overrides_.end()) row.push_back(byState->second.get());
            else row.push_back(state.clip.get());
        }
        clips_.push_back(std::move(row));
    }
}

void Animator::RestartLayers() {
    for (size_t i = 0; i < layers_.size(); ++i) Enter(i, controller_->layers()[i].defaultState, 0);
}

void Animator::Enter(size_t layer, int state, double normalizedTime) {
    LayerPlay& play = layers_[layer];
    play.state = state;
    // The state is set before this line because StateLength reads it: 0.5 into a state of 2 s
    // starts at 1 s.
    play.time = normalizedTime * StateLength(layer);
    // Starting partway in counts earlier exit times as already checked.
    play.checkedNormalized = normalizedTime > 0 ? normalizedTime : kBeforeStart;
    play.fresh = true;
    ++play.generation;
}

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    EnsureController();
    if (!controller_) return false;
    const int state = controller_->StateIndex(layer, stateName);
    if (state < 0) return false;
    // A negative time means keep going if the state is already current; for another state it means
    // start at 0.
    if (normalizedTime < 0 && layers_[layer].state == state) return true;
    Enter(static_cast<size_t>(layer), state, normalizedTime < 0 ? 0 : normalizedTime);
    return true;
}

std::string Animator::GetCurrentStateName(int layer) {
    EnsureController();
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return "";
    return State(layer).name;
}

float Animator::GetCurrentStateLength(int layer) {
    EnsureController();
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    const float stateSpeed = std::fabs(State(layer).speed);
    const double length = StateLength(layer);
    // A 1 s clip at state speed 2 lasts 0.5 s, and a speed of 0 gives the plain length. The
    // animator's own speed is left out.
    return static_cast<float>(stateSpeed > 0 ? length / stateSpeed : length);
}

float Animator::GetCurrentNormalizedTime(int layer) {
    EnsureController();
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    const double length = StateLength(layer);
    // A state of zero length counts as finished.
    return static_cast<float>(length > 0 ? layers_[layer].time / length : 1);
}

bool Animator::IsInState(const std::string& stateName, int layer) {
    return controller_ && GetCurrentStateName(layer) == stateName;
}

int Animator::layerCount() {
    EnsureController();
    return static_cast<int>(layers_.size());
}

float Animator::GetLayerWeight(int layer) { return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is left out, so its weight stays as the controller set it.
    if (layer > 0 && layer < layerCount()) layers_[layer].weight = weight;
}

bool Animator::OverrideClip(const std::string& clipName, const std::string& newClipPath) {
    return OverrideClip(clipName, AnimationClip::Load(newClipPath));
}

bool Animator::OverrideClip(const std::string& clipName, std::shared_ptr<const AnimationClip> clip) {
    EnsureController();
    if (!controller_ || !clip) return false;
    bool matched = false;
    for (const AnimatorLayer& layer : controller_->layers())
        for (const AnimatorState& state : layer.states)
            matched = matched || (state.clip && state.clip->name() == clipName) || state.name == clipName;
    if (!matched) return false;
    // The same key serves for clip and state names. Replacing an entry may free the clip that
    // clips_ points to, so ResolveClips follows at once.
    overrides_[clipName] = std::move(clip);
    ResolveClips();
    return true;
}

// Parameters and overrides survive; only bindings and play positions start over.
void Animator::Rebind() {
    EnsureController();
    bindings_.clear();
    if (controller_) RestartLayers();
}

const AnimatorState& Animator::State(size_t layer) const {
    return controller_->layers()[layer].states[layers_[layer].state];
}

const AnimationClip* Animator::Clip(size_t layer) const { return clips_[layer][layers_[layer].state]; }

double Animator::StateLength(size_t layer) const {
    const AnimatorState& state = State(layer);
    // An override of 0 counts; only a negative value falls through to the clip's length.
    if (state.lengthOverride >= 0) return state.lengthOverride;
    const AnimationClip* clip = Clip(layer);
    return clip ? clip->length() : kEmptyStateLength;
}

// Wraps or clamps by the clip's own length, not StateLength: a 1 s clip that does not loop, in a
// state stretched to 2 s, holds its end for the second half. Backward play wraps too, so -0.5 s in
// a looping 2 s clip gives 1.5 s.
double Animator::ClipTime(size_t layer) const {
    const AnimationClip* clip = Clip(layer);
    const double t = layers_[layer].time;
    const double len = clip->length();
    if (len <= 0 || t <= 0) return clip->loop() && t < 0 ? len + std::fmod(t, len) : 0;
    if (clip->loop()) return std::fmod(t, len);
    return t < len ? t : len;
}

void Animator::Step(float dt) {
    EnsureController();
    if (!controller_) return;
    const double step = static_cast<double>(dt) * speed_;
    for (size_t i = 0; i < layers_.size(); ++i) {
        // With dt 0.1, animator speed 2 and state speed 0.5, the layer moves 0.1 s.
        Advance(i, step * State(i).speed);
        // An event may have removed the controller or switched to one with fewer layers.
        if (!controller_ || i >= layers_.size()) return;
        TryTransitions(i);
        Sample(i);
    }
}

void Animator::Advance(size_t layer, double dt) {
    LayerPlay& play = layers_[layer];
    const double from = play.time;
    const bool includeStart = play.fresh;
    play.time += dt;
    // Cleared before events fire, so that a Play call inside one can set it again for the new
    // state.
    play.fresh = false;
    const AnimationClip* clip = Clip(layer);
    // Backward play passes no events.
    if (!clip || dt < 0 || clip->events().empty()) return;
    const unsigned generation = play.generation;
    const std::shared_ptr<const AnimatorController> keep = controller_;  // an event may swap controllers
    AnimationEventWindow::Visit(*clip, from, play.time, includeStart, [&](const AnimationEvent& e) {
        FireEvent(e);
        // The controller is compared first, because after a swap this layer index may no longer
        // exist. A new generation means the remaining events belong to a state that was left.
        return controller_ == keep && layers_[layer].generation == generation && isActiveAndEnabled();
    });
}

void Animator::FireEvent(const AnimationEvent& event) {
    // The pointers are copied first, since a called method may add components while the loop runs.
    std::vector<Component*> receivers;
    for (const auto& c : gameObject()->components()) receivers.push_back(c.get());
    for (Component* c : receivers) HookGuard::Run(c, event.method, [&] { c->CallMethod(event.method); });
}

// Any-state transitions go before the state's own, each in listed order, and at most one fires per
// step. When one does, Enter has already set checkedNormalized for the new state, so it is not
// overwritten here.
bool Animator::TryTransitions(size_t layer) {
    const AnimatorLayer& def = controller_->layers()[layer];
    bool fired = false;
    for (const AnimatorTransition& t : def.anyStateTransitions)
        if (!fired) fired = TryTransition(layer, t, true);
    for (const AnimatorTransition& t : State(layer).transitions)
        if (!fired) fired = TryTransition(layer, t, false);
    if (!fired) layers_[layer].checkedNormalized = GetCurrentNormalizedTime(static_cast<int>(layer));
    return fired;
}

bool Animator::TryTransition(size_t layer, const AnimatorTransition& t, bool fromAnyState) {
    if (fromAnyState && t.to == layers_[layer].state && !t.canTransitionToSelf) return false;
    if (t.hasExitTime && !ExitTimeReached(layer, t)) return false;
    if (!parameters_.Holds(t.conditions)) return false;
    // Triggers are used up only once everything else holds, so one set early waits for the exit
    // time.
    parameters_.ConsumeTriggers(t.conditions);
    Enter(layer, t.to, 0);
    return true;
}

// A looping state offers an exit time below 1 once per cycle, when play passes it; otherwise the
// exit time is reached once and stays reached.
bool Animator::ExitTimeReached(size_t layer, const AnimatorTransition& t) const {
    const double length = StateLength(layer);
    const double now = length > 0 ? layers_[layer].time / length : 1;
    const AnimationClip* clip = Clip(layer);
    const bool loops = clip && clip->loop();
    const double exit = t.exitTime - kSlack;
    if (!loops || t.exitTime >= 1) return now >= exit;
    const double before = layers_[layer].checkedNormalized;
    // For an exit time of 0.75, going from 0.7 to 0.8 raises the floor from -1 to 0 and fires;
    // going from 0.8 to 0.9 leaves it at 0.
    return std::floor(now - exit) > std::floor(before - exit);
}

void Animator::Sample(size_t layer) {
    const LayerPlay& play = layers_[layer];
    const AnimationClip* clip = Clip(layer);
    if (!clip || play.weight <= 0) return;
    const float t = static_cast<float>(ClipTime(layer));
    for (const CurveBinding& b : Bindings(*clip)) b.Apply(t, play.weight);
}

// Curves without a target are dropped and the result is cached, even when empty, so a child added
// later is not animated until Rebind clears the cache.
const std::vector<CurveBinding>& Animator::Bindings(const AnimationClip& clip) {
    auto it = bindings_.find(&clip);
    if (it != bindings_.end()) return it->second;
    std::vector<CurveBinding> list;
    for (size_t i = 0; i < clip.curves().size(); ++i) {
        CurveBinding b = CurveBinding::Bind(clip.curves()[i], i, clip, gameObject());
        if (b.bound()) list.push_back(std::move(b));
    }
    return bindings_.emplace(&clip, std::move(list)).first->second;
}

void Animator::Awake() { EnsureController(); }

void Animator::OnEnable() { AnimatorSystem::Add(this); }

// Like the usual engines, switching an animator off forgets its state and parameters, so a panel's
// opening animation plays again the next time it is shown. Values written while it is off are kept.
void Animator::OnDisable() {
    AnimatorSystem::Remove(this);
    // The animator leaves the system either way; only the reset is skipped.
    if (keepStateOnDisable_ || !controller_) return;
    parameters_.ResetToDefaults();
    RestartLayers();
}

void Animator::OnDestroy() { AnimatorSystem::Remove(this); }

}  // namespace engine
