#pragma once
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

// A leaflet: a content parent, a close button and its entries. It has no behaviour of its own.
class Widget_Leaflet : public engine::Component {
public:
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::ui::Button> button_close;
    std::map<int, engine::Ref<engine::GameObject>> items;

    void Reflect(engine::FieldVisitor& v) override;
};
