#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The sign hung on a closed shop's door: "open tomorrow" when the shop opens on a later level,
// "closed" when it does not open again on this walk.
class OpenTime : public engine::Component {
public:
    engine::Ref<engine::GameObject> textTomorrow;
    engine::Ref<engine::GameObject> textClose;

    void InitText(const std::string& openLevel);
    void Reflect(engine::FieldVisitor& v) override;
};
