/*
 * Builds the log line for a fault from the owner's run-time type and passes it to Log::Fault. A
 * null owner fails both casts, which leaves only the hook name.
 */
#include "engine/scene/HookGuard.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void HookGuard::Report(const Object* owner, std::string_view hook, const char* what) {
    std::string line;
    if (auto* c = dynamic_cast<const Component*>(owner)) {
        line = c->TypeName() + "." + std::string(hook) + " on " + c->gameObject()->name;
    } else if (auto* o = dynamic_cast<const GameObject*>(owner)) {
        line = std::string(hook) + " on " + o->name;
    } else {
        line = std::string(hook);
    }
    Log::Fault(line + ": " + what);
}

}  // namespace engine
