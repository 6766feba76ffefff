#pragma once
#include <functional>
#include <vector>

#include "engine/ui/PointerReceiver.h"

// A per-object pointer and selection listener with one callback slot per event kind. Its click
// plays the interface click sound, but only when some click callback is bound.
class EventTriggerListener : public engine::ui::PointerReceiver {
public:
    using Callback = std::function<void(engine::GameObject*)>;
    // A slot that may hold several callbacks or none; `+=` adds one.
    struct VoidDelegate {
        std::vector<Callback> callbacks;
        VoidDelegate& operator+=(Callback callback) {
            callbacks.push_back(std::move(callback));
            return *this;
        }
        bool empty() const { return callbacks.empty(); }
        void operator()(engine::GameObject* go) const {
            for (const Callback& c : callbacks) c(go);
        }
    };

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The listener on go, added when it has none.
    static EventTriggerListener* Get(engine::GameObject* go);

    void OnPointerClick(const engine::ui::PointerEventData&) override;
    void OnPointerDown(const engine::ui::PointerEventData&) override;
    void OnPointerEnter(const engine::ui::PointerEventData&) override;
    void OnPointerExit(const engine::ui::PointerEventData&) override;
    void OnPointerUp(const engine::ui::PointerEventData&) override;
    void OnSelect() override;
    void OnUpdateSelected() override;
};
