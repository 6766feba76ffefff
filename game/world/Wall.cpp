/*
 * Turns the inCollider flag into one remark per stay: Update acts on the change, Remark finds the
 * conversation and hands it to the opener.
 */
#include "game/world/Wall.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DatasManager.h"

HOMEWARD_COMPONENT(Wall);

void Wall::Reflect(engine::FieldVisitor& v) { v.Field("dialogID", dialogID); }

void Wall::Update() {
    if (!inCollider) {
        isInteractive = false;
        return;
    }
    if (isInteractive) return;
    // Set before the remark is tried, so a missing conversation is logged once per visit and not
    // on every frame.
    isInteractive = true;
    Remark();
}

void Wall::Remark() {
    DatasManager* data = DatasManager::Require();
    if (!data || !openDialog) return;
    const auto& conversations = data->dialogData.DatasDic();
    auto it = conversations.find(dialogID);
    if (it == conversations.end()) {
        engine::Log::Write("Wall " + gameObject()->name + ": the dialog table has no conversation " +
                           std::to_string(dialogID));
        return;
    }
    openDialog(it->second, dialogID, gameObject());
}
