#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"

// A component with the kinds of fields clips key, counting the clip events it receives.
class AnimProbe : public engine::Component {
public:
    AnimProbe();
    void Reflect(engine::FieldVisitor& v) override;

    engine::Color color{1, 1, 1, 1};
    float fillAmount = 1;
    std::string sprite;
    std::vector<std::string> calls;
    int Count(const std::string& method) const;
};

// Reflects its field through a temporary, as a component with a setter would.
class AnimTempProbe : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override;
    float alpha() const { return alpha_; }

private:
    float alpha_ = -1;
};

// Points the resources at tests/data/anim and starts from an empty world and clock.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object "Hero" with a probe, a child "Render/Umbrella", and an animator on `controller`.
    engine::Animator* MakeHero(const std::string& controller);
    // `frames` frames of `dt` through the per-frame system, scaled and unscaled alike.
    void Run(int frames, float dt = 1.f / 60);

    engine::GameObject* hero_ = nullptr;
    AnimProbe* probe_ = nullptr;

private:
    std::filesystem::path previousRoot_;
};
