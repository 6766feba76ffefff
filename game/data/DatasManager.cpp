#include "game/data/DatasManager.h"

#include <exception>
#include <functional>
#include <vector>

#include "engine/data/CsvTable.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FatalError.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(DatasManager);

void DatasManager::Reflect(engine::FieldVisitor& v) {
    v.Field("goodsData", goodsTable);
    v.Field("shopsData", shopsTable);
    v.Field("dialogData", dialogTable);
    v.Field("NPCData", npcTable);
    v.Field("purchaseData", purchaseTable);
    v.Field("vehiclesGenerateData", vehiclesTable);
    v.Field("gameOverTextData", gameOverTable);
    v.Field("textData", textTable);
}

void DatasManager::Awake() {
    MonoSingleton<DatasManager>::Awake();
    // The readers look rows up in their own creation steps; with a table left unindexed the first of
    // them would stop the game blaming its own table. Stop here instead, naming the real cause.
    if (std::string failure = LoadAndIndex(); !failure.empty()) throw engine::FatalError(failure);
}

std::string DatasManager::LoadAndIndex() {
    auto table = [](const std::string& name) {
        return engine::CsvTable::Read(engine::Resources::AssetRoot() / "Tables" / (name + ".csv"));
    };
    // The fixed order of indexing; a failure stops here and leaves the later tables empty.
    const std::vector<std::function<void()>> steps = {
        [&] {
            goodsData.Load(table(goodsTable));
            goodsData.Init();
        },
        [&] {
            shopsData.Load(table(shopsTable));
            shopsData.Init();
        },
        [&] {
            dialogData.Load(table(dialogTable));
            dialogData.Init();
        },
        [&] {
            NPCData.Load(table(npcTable));
            NPCData.Init();
        },
        [&] {
            purchaseData.Load(table(purchaseTable));
            purchaseData.Init();
        },
        [&] {
            vehiclesGenerateData.Load(table(vehiclesTable));
            vehiclesGenerateData.Init();
        },
        [&] {
            gameOverTextData.Load(table(gameOverTable));
            gameOverTextData.Init();
        },
        [&] {
            textData.Load(table(textTable));
            textData.Init();
        },
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    return "";
}
