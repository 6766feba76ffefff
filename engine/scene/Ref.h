#pragma once
#include <memory>
#include <stdexcept>

namespace engine {

// A reference to a scene object or component that reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, `Ref<X> r = x;` reads naturally
        if (target) life_ = target->LifeToken();
    }

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    // Using an empty reference is a fault in the level data or the code: it throws, so the frame
    // loop logs it against the component and goes on, instead of the program crashing.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = get();
        if (!target) throw std::logic_error("used a reference to a missing or destroyed object");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
