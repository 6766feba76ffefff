#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The figure's looks made ahead while it rides the bus: the pictures its parts show now and those the
// first states of its animator put on them, at the size the figure will be drawn. Stepping off the bus
// and walking away then finds them ready, where each would otherwise be made in the frame it first shows.
class PlayerLooksAhead {
public:
    // Asked again and again until the figure shows: what is asked again is kept ready, not made again.
    static void Ask(engine::Animator& animator, engine::GameObject& render);
};
