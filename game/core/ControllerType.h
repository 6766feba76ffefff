#pragma once

// The kind of controller the player used last; decides which button pictures are shown.
enum class ControllerType { Null = 0, PlayStation = 1, XBOX = 2, Mobile = 3 };

inline const char* ControllerTypeName(ControllerType type) {
    switch (type) {
        case ControllerType::Null: return "Null";
        case ControllerType::PlayStation: return "PlayStation";
        case ControllerType::XBOX: return "XBOX";
        case ControllerType::Mobile: return "Mobile";
    }
    return "";
}
