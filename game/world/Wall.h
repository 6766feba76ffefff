#pragma once
#include <functional>

#include "engine/math/Vec2.h"
#include "game/world/InteractiveField.h"

// A wall with a poster: walking up to it starts a remark of the figure, once per visit, no key.
class Wall : public InteractiveField {
public:
    // The conversation of the dialog table the remark is.
    int dialogID = 0;
    bool isInteractive = false;

    // The dialog panel, above the spots, opens conversation `dialogID` spoken towards `position`, with
    // no passer-by and control handed back when it ends; it sets this when it is created and clears
    // it when it goes.
    static inline std::function<void(int dialogID, engine::Vec2 position)> openDialog;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};
