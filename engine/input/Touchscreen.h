#pragma once
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/math/Vec2.h"

namespace engine {

// Fingers on the screen, in game pixels (1920x1080). The primary touch is the first finger that went
// down while no other was held; it stays primary until lifted.
class Touchscreen {
public:
    struct Finger {
        int id;
        Vec2 position;
    };

    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);
    void BeginFrame();
    void ReleaseAll();

    // Any finger down.
    const ButtonState& press() const { return press_; }
    // Last known position of the primary touch (kept after it lifts).
    Vec2 primaryPosition() const { return primaryPosition_; }
    int primaryId() const { return primaryId_; }
    const std::vector<Finger>& fingers() const { return fingers_; }

private:
    std::vector<Finger> fingers_;
    ButtonState press_;
    Vec2 primaryPosition_;
    int primaryId_ = -1;
};

}  // namespace engine
