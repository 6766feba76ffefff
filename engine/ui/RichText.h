#pragma once
#include "engine/ui/Text.h"

namespace engine::ui {

// A text with markup on by default (<color=#..>, <b>, <size=..>): the kind panels use where a line
// needs formatting.
class RichText : public Text {
public:
    RichText() { richText = true; }
};

}  // namespace engine::ui
