/*
 * Tracks held fingers in a list and folds them into one press button plus a primary touch. Each
 * change is reported through InputChanges.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

#include "engine/input/InputChanges.h"

namespace engine {

void Touchscreen::Down(int id, Vec2 position) {
    InputChanges::Note();
    auto same = [id](const Finger& f) { return f.id == id; };
    // A repeated Down for a held id becomes a move, so no id is listed twice.
    if (std::find_if(fingers_.begin(), fingers_.end(), same) != fingers_.end()) return Move(id, position);
    if (fingers_.empty()) primaryId_ = id;
    fingers_.push_back({id, position});
    if (id == primaryId_) primaryPosition_ = position;
    press_.Set(true);
}

void Touchscreen::Move(int id, Vec2 position) {
    InputChanges::Note();
    for (Finger& f : fingers_)
        if (f.id == id) f.position = position;
    if (id == primaryId_) primaryPosition_ = position;
}

void Touchscreen::Up(int id, Vec2 position) {
    InputChanges::Note();
    // Moving first records the lift position before the finger is erased.
    Move(id, position);
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }),
                   fingers_.end());
    // No held finger is promoted: after 1 down, 2 down, 1 up, there is no primary until a finger
    // lands on an empty screen.
    if (id == primaryId_) primaryId_ = -1;
    press_.Set(!fingers_.empty());
}

void Touchscreen::BeginFrame() {
    if (press_.pressedThisFrame || press_.releasedThisFrame || press_.pressedPending || press_.releasedPending)
        InputChanges::Note();
    press_.BeginFrame();
}

void Touchscreen::ReleaseAll() {
    InputChanges::Note();
    fingers_.clear();
    primaryId_ = -1;
    press_.Set(false);
}

}  // namespace engine
