#pragma once
#include "game/core/MonoSingleton.h"
#include "game/flow/TestType.h"

// Development start: skips the bus intro and puts the figure at a shop, the home or the ending.
class GameTest : public MonoSingleton<GameTest> {
public:
    TestType type = TestType::Shop;
    int initShopId = 2;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
