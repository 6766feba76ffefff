#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// The live parameter values of one animator. Values written before a controller is installed, or
// under a name the controller lacks, are kept by name and applied when a controller arrives.
class AnimatorParameters {
public:
    void Install(const AnimatorController* controller);
    void ResetToDefaults();

    void Set(const std::string& name, double value);
    double Get(const std::string& name) const;

    // True when every condition holds; does not consume triggers.
    bool Holds(const std::vector<AnimatorCondition>& conditions) const;
    // Clears the triggers a transition that fired was waiting for.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    struct Pending {
        std::string name;
        double value;
    };
    bool Holds(const AnimatorCondition& c) const;
    double Coerce(int index, double value) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<double> values_;
    std::vector<Pending> pending_;  // written before the controller was known
};

}  // namespace engine
