#pragma once
#include <functional>
#include <map>

#include "game/data/DialogItem.h"
#include "game/world/InteractiveField.h"

// A wall with a poster: walking up to it starts a remark of the figure, once per visit, no key.
class Wall : public InteractiveField {
public:
    // The conversation of the dialog table the remark is.
    int dialogID = 0;
    bool isInteractive = false;

    // The panel manager, above the spots, opens the dialog panel with the conversation, its id and the
    // wall the figure speaks towards, with no passer-by and control handed back when it ends; it sets
    // this when it is created and clears it when it goes.
    static inline std::function<void(const std::map<int, DialogItem*>& lines, int dialogID, engine::GameObject* wall)>
        openDialog;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void Remark();
};
