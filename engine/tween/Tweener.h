#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value. What the value is stays with the factory that made it: `startup` reads the
// start values (with the tween's relative flag), `apply` shows the eased fraction, which may leave
// [0, 1] for the overshooting curves.
class Tweener : public Tween {
public:
    using StartupHook = std::function<void(bool relative)>;
    using ApplyHook = std::function<void(float eased)>;

    Tweener(float duration, StartupHook startup, ApplyHook apply);

protected:
    void Startup() override;
    void Render(int loop, float time) override;

private:
    StartupHook startup_;
    ApplyHook apply_;
};

}  // namespace engine
