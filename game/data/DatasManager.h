#pragma once
#include <string>

#include "game/core/FrameOrder.h"
#include "game/core/MonoSingleton.h"
#include "game/data/DialogData.h"
#include "game/data/GameOverTextData.h"
#include "game/data/GoodsData.h"
#include "game/data/NPCData.h"
#include "game/data/PurchaseData.h"
#include "game/data/ShopsData.h"
#include "game/data/TextData.h"
#include "game/data/VehiclesGenerateData.h"

// Holds the eight tables and indexes them when created, before every other manager of the scene,
// because readers look rows up in their own creation steps.
class DatasManager : public MonoSingleton<DatasManager> {
public:
    GoodsData goodsData;
    ShopsData shopsData;
    DialogData dialogData;
    ::NPCData NPCData;
    PurchaseData purchaseData;
    VehiclesGenerateData vehiclesGenerateData;
    GameOverTextData gameOverTextData;
    TextData textData;

    void Reflect(engine::FieldVisitor& v) override;
    int ExecutionOrder() const override { return FrameOrder::DataHolder; }

    // Reads the tables from assets/Tables and indexes them in the fixed order. A data error stops
    // there and is returned (empty when every table is indexed); the tables after it stay unindexed.
    // Creation throws it as a FatalError, which ends the run.
    std::string LoadAndIndex();

protected:
    void Awake() override;

private:
    // Table files under assets/Tables, without ".csv"; a scene may point at other files.
    std::string goodsTable = "GoodsData";
    std::string shopsTable = "ShopsData";
    std::string dialogTable = "DialogData";
    std::string npcTable = "NPCData";
    std::string purchaseTable = "PurchaseData";
    std::string vehiclesTable = "VehiclesGenerateData";
    std::string gameOverTable = "GameOverTextData";
    std::string textTable = "TextData";
};
