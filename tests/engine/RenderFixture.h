#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backend/SdlPlatform.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/FramePixels.h"

namespace rendertest {

// A clean world with SDL's offscreen video of the given size (software renderer, no display needed).
class RenderFixture : public ::testing::Test {
protected:
    void OpenVideo(int width, int height) {
        engine::VideoOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        engine::Platform::Current().video().Open(o);
    }
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::ui::EventSystem::current().Reset();
        engine::backend::SdlPlatform::Install();
        OpenVideo(1920, 1080);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::ui::EventSystem::current().Reset();
        engine::Platform::Current().video().Close();
        engine::Platform::Install(nullptr);
        engine::Screen::SetCurrent(1920, 1080, false);
    }
    engine::RenderBackend& backend() { return *engine::RenderBackend::Current(); }
    engine::backend::SdlRenderer& sdl() { return dynamic_cast<engine::backend::SdlRenderer&>(backend()); }
    // The colour (alpha left out) of one pixel of the frame last shown.
    Uint32 Pixel(int x, int y) {
        SDL_Surface* shot = sdl().ReadPixels();
        if (!shot) return 0;
        Uint32 px = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xFFFFFFu;
        SDL_FreeSurface(shot);
        return px;
    }
    // Draws and shows one frame of the world; the overdraw it reports.
    double Frame() {
        engine::DrawSystem::Draw(backend());
        sdl().Present();
        return sdl().lastOverdraw();
    }
    // The frame last shown, as 0xAARRGGBB pixels row by row.
    std::vector<uint32_t> Shot() { return FramePixels(sdl()); }
    // The object of the HUD's frost over the whole screen, on a canvas of its own, grown by `scale` as
    // the HUD grows it; its picture is left to the caller.
    engine::GameObject* FrostObject(float scale) {
        using namespace engine;
        GameObject* c = World::Get().CreateObject("Canvas");
        c->AddComponent<ui::RectTransform>();
        c->AddComponent<ui::Canvas>();
        GameObject* o = World::Get().CreateObject("Image_ScreenFreezing", c);
        auto* rt = o->AddComponent<ui::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        o->transform()->SetLocalScale({scale, scale});
        return o;
    }
    // The frost as one picture.
    engine::ui::Image* FrostOverlay(float scale) {
        auto* image = FrostObject(scale)->AddComponent<engine::ui::Image>();
        image->sprite = "Images/UI/ScreenFreezing";
        return image;
    }
};

}  // namespace rendertest
