#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

// The components of one kind that are switched on, in the order they were switched on. The
// components keep it themselves (Add in OnEnable, Remove in OnDisable), so per-frame code walks a
// handful of entries instead of the whole world.
//
// Refs, not pointers: a world reset may free components without switching them off first.
template <class T>
class LiveList {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.emplace_back(item);
    }
    // Only empties the slot, so a walk in progress is not disturbed.
    void Remove(T* item) {
        for (Ref<T>& r : items_)
            if (r == item) r.reset();
    }

    // Calls `visit` on every entry live at the start of the walk and still live when reached.
    // Entries added meanwhile wait for the next walk.
    template <class F>
    void ForEach(F&& visit) {
        ++walking_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i)
            if (T* item = items_[i].get()) visit(item);
        if (--walking_ == 0) std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }

    size_t size() const {
        return static_cast<size_t>(
            std::count_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return bool(r); }));
    }

private:
    std::vector<Ref<T>> items_;
    int walking_ = 0;
};

}  // namespace engine
