#pragma once
#include "engine/scene/Component.h"

// Gives an icon the same size in the world whatever the scale of the object it hangs under.
class IconScale : public engine::Component {
public:
    float scale = 0.4f;
    bool isSmall = false;
    float _curScale = 0.4f;

    // Sets `t`'s local scale so that its world size is `size` on both axes.
    static void KeepWorldSize(engine::Transform* t, float size);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};
