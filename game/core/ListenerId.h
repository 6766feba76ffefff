#pragma once
#include <cstring>
#include <string>
#include <typeinfo>

// Who a bus listener is: the object it belongs to and which of its operations it runs. Two
// listeners are the same when both match, whatever callable was built for them, so an owner
// removes a listener by naming the same object and method again.
struct ListenerId {
    const void* target = nullptr;
    std::string operation;

    bool operator==(const ListenerId&) const = default;

    // The id of `(target->*method)`: the method is identified by its type and its pointer value.
    template <class C, class M>
    static ListenerId Of(const C* target, M method) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return {target, std::string(typeid(M).name()) + ':' + bytes};
    }
};
