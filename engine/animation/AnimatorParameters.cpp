/*
 * Keeps one animator's parameter values as doubles, in the same order as the controller's
 * parameters. Set and Get go by name, while conditions use the index stored at load. Names that
 * cannot be resolved wait in a pending list, which Install replays.
 */
#include "engine/animation/AnimatorParameters.h"

#include <cmath>

namespace engine {

void AnimatorParameters::Install(const AnimatorController* controller) {
    controller_ = controller;
    // Must come before the replay, because it sizes values_ for the new controller.
    ResetToDefaults();
    std::vector<Pending> pending;
    // Set puts names that are still unknown back into pending_, so the loop has to walk a separate
    // list.
    pending.swap(pending_);
    for (const Pending& p : pending) Set(p.name, p.value);
}

void AnimatorParameters::ResetToDefaults() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
}

void AnimatorParameters::Set(const std::string& name, double value) {
    const int index = controller_ ? controller_->ParameterIndex(name) : -1;
    // One entry is kept per name, so the last value written wins.
    if (index < 0) {
        for (Pending& p : pending_) {
            if (p.name == name) {
                p.value = value;
                return;
            }
        }
        pending_.push_back({name, value});
        return;
    }
    values_[index] = Coerce(index, value);
}

double AnimatorParameters::Get(const std::string& name) const {
    const int index = controller_ ? controller_->ParameterIndex(name) : -1;
    if (index >= 0) return values_[index];
    for (const Pending& p : pending_)
        if (p.name == name) return p.value;
    return 0;
}

// An empty list holds, which suits a transition with only an exit time.
bool AnimatorParameters::Holds(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions)
        if (!Holds(c)) return false;
    return true;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions)
        if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
}

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
    const double v = values_[c.parameter];
    switch (c.mode) {
        case ConditionMode::If: return v != 0;
        case ConditionMode::IfNot: return v == 0;
        case ConditionMode::Greater: return v > c.threshold;
        case ConditionMode::Less: return v < c.threshold;
        // Int values are stored truncated, so the threshold is too: 2.7 matches a value of 2.
        case ConditionMode::Equals: return v == std::trunc(c.threshold);
        case ConditionMode::NotEqual: return v != std::trunc(c.threshold);
    }
    return false;
}

// Bools and triggers become exactly 0 or 1, so Set with 5 reads back as 1.
double AnimatorParameters::Coerce(int index, double value) const {
    switch (controller_->parameters()[index].type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: return value != 0 ? 1 : 0;
        case AnimatorParameterType::Int: return std::trunc(value);
        case AnimatorParameterType::Float: return value;
    }
    return value;
}

}  // namespace engine
