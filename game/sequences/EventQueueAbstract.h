#pragma once

namespace EventSystem {

// A scripted sequence: StartQuene fills a new container and starts it.
class EventQueueAbstract {
public:
    virtual ~EventQueueAbstract() = default;
    virtual void StartQuene() = 0;
};

}  // namespace EventSystem
