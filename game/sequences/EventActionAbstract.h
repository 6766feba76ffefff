#pragma once

namespace EventSystem {

// One step of a sequence. Handle does the work and calls EventEnd exactly once when finished,
// at once or later from a timer or tween; EventEnd continues the current container.
class EventActionAbstract {
  public:
    virtual ~EventActionAbstract() = default;
    virtual void Handle() = 0;
    void EventEnd();
};

}  // namespace EventSystem
