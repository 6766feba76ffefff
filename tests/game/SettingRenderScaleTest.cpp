#include <gtest/gtest.h>

#include "engine/render/DrawSystem.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DEF.h"
#include "game/ui/SettingManager.h"

namespace {

class SettingRenderScale : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::Main().DeleteAll(); }
    void TearDown() override {
        engine::KeyValueStore::Main().DeleteAll();
        engine::DrawSystem::SetRenderScale(1);
    }
};

// The chosen scale is stored as a percent and drawn at from then on; a percent outside 25..100
// is held to the nearer end.
TEST_F(SettingRenderScale, AChosenScaleIsStoredAsAPercentAndDrawnAt) {
    struct Case {
        int asked, stored;
    } cases[] = {{SettingManager::kReducedRenderScale, 67}, {100, 100}, {10, 25}, {150, 100}};
    for (const Case& c : cases) {
        SettingManager::SetRenderScale(c.asked);
        EXPECT_EQ(engine::KeyValueStore::Main().GetInt(DEF::RenderScale, -1), c.stored) << c.asked;
        EXPECT_FLOAT_EQ(engine::DrawSystem::renderScale(), static_cast<float>(c.stored) / 100.f) << c.asked;
    }
}

}  // namespace
