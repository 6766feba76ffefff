#pragma once
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/core/IEventInfo.h"
#include "game/core/ListenerId.h"

// The listeners of one event name, in the order they were added. `EventInfo<T>` holds listeners
// taking one T; `EventInfo<>` (T = void) holds listeners without argument.
//
// The list is shared and replaced on every change, never edited in place: a trigger keeps the
// list it started with, so listeners added or removed meanwhile count from the next trigger,
// and triggering costs no allocation.
template <class T = void>
class EventInfo : public IEventInfo {
public:
    using Action = std::function<void(const T&)>;
    struct Listener {
        ListenerId id;
        Action call;
    };
    using List = std::vector<Listener>;

    std::shared_ptr<const List> actions = std::make_shared<List>();

    std::string KindName() const override { return EventKindName(typeid(T)); }
};

template <>
class EventInfo<void> : public IEventInfo {
public:
    using Action = std::function<void()>;
    struct Listener {
        ListenerId id;
        Action call;
    };
    using List = std::vector<Listener>;

    std::shared_ptr<const List> actions = std::make_shared<List>();

    std::string KindName() const override { return EventKindName(typeid(void)); }
};
