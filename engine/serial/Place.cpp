#include "engine/serial/Place.h"

namespace engine {

std::string Place::str() const {
    std::string out;
    AppendTo(out);
    return out;
}

void Place::AppendTo(std::string& out) const {
    if (parent_) parent_->AppendTo(out);
    switch (step_) {
        case Step::Top: break;
        case Step::Key:
            if (!out.empty()) out += '.';
            out += text_;
            break;
        case Step::Index: out += "[" + std::to_string(index_) + "]"; break;
        case Step::Kind:
            out += " (";
            out += text_;
            out += ")";
            break;
    }
}

const Place& Place::Keep(std::deque<Place>& store) const {
    // Every top is the same place; this one outlives the top a prefab instance was read from.
    static const Place top;
    if (step_ == Step::Top) return top;
    if (kept_) return *kept_;
    store.push_back(Place(&parent_->Keep(store), step_, text_, index_));
    kept_ = &store.back();
    store.back().kept_ = kept_;
    return *kept_;
}

}  // namespace engine
