#pragma once
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Video.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace rendertest {

// A clean world with offscreen video of the given size (software renderer, no display needed).
class RenderFixture : public ::testing::Test {
protected:
    void OpenVideo(int width, int height) {
        engine::VideoOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        engine::Video::Open(o);
    }
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::ui::EventSystem::current().Reset();
        OpenVideo(1920, 1080);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::ui::EventSystem::current().Reset();
        engine::Video::Close();
        engine::Screen::SetCurrent(1920, 1080, false);
    }
    engine::RenderBackend& backend() { return *engine::RenderBackend::Current(); }
};

}  // namespace rendertest
