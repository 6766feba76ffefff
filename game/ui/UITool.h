#pragma once
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/Singleton.h"

// Builds the name-keyed element maps of panels and list items: every object of the tree (the root
// and inactive ones included) whose name splits at "_" into two or more pieces is entered under
// the second piece, for each component of kind T it carries. "Button_Close" is `Close`,
// "A_B_C" is `B`; "Close" is not entered. A repeated key keeps the first and logs the second.
class UITool : public Singleton<UITool> {
public:
    template <class T>
    std::map<std::string, engine::Ref<T>> GetComponent(engine::GameObject* root) {
        return Collect<T>(root);
    }
    template <class T>
    std::map<std::string, engine::Ref<T>> GetComponent_Item(engine::GameObject* root) {
        return Collect<T>(root);
    }

    // The second "_" piece of a name, or empty when the name has no "_".
    static std::string KeyOf(const std::string& objectName);

private:
    template <class T>
    std::map<std::string, engine::Ref<T>> Collect(engine::GameObject* root) {
        std::map<std::string, engine::Ref<T>> out;
        for (T* component : root->GetComponentsInChildren<T>(true)) {
            if (!Accepts(component)) continue;
            const std::string key = KeyOf(component->gameObject()->name);
            if (key.empty()) continue;
            if (!out.emplace(key, component).second) ReportDuplicate(root, key);
        }
        return out;
    }
    // Texts and rich texts share a base class but live in separate maps.
    template <class T>
    static bool Accepts(T* component);
    static void ReportDuplicate(engine::GameObject* root, const std::string& key);
};

#include "engine/ui/RichText.h"

template <class T>
bool UITool::Accepts(T* component) {
    if constexpr (std::is_same_v<T, engine::ui::Text>) return dynamic_cast<engine::ui::RichText*>(component) == nullptr;
    else return component != nullptr;
}
