#pragma once
#include <exception>
#include <string_view>

#include "engine/scene/FatalError.h"

namespace engine {

class Object;

// Every call the engine makes into a component or a game callback goes through Run. A throw is
// logged as "Kind.Hook on Object: what" and goes no further: the engine updates its own state
// before or after the call, never across it, so one faulty hook costs only that call and the
// frame and the rest of the world go on. A FatalError is the exception: it ends the run.
class HookGuard {
public:
    // `owner` names the line: a component gives its kind and object, an object its name, null nothing.
    // Returns false when the call threw.
    template <class F>
    static bool Run(const Object* owner, std::string_view hook, F&& call) {
        try {
            call();
            return true;
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& e) {
            Report(owner, hook, e.what());
        } catch (...) {
            Report(owner, hook, "an exception of unknown kind");
        }
        return false;
    }

    // The line Run writes for a fault.
    static void Report(const Object* owner, std::string_view hook, const char* what);
};

}  // namespace engine
