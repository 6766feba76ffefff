#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The life token expires the moment the object is
// destroyed, so every Ref to it reads as empty from then on.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return life_; }

protected:
    // Called by the world when the object dies; its memory may live a little longer.
    void ExpireLifeToken() { life_.reset(); }

private:
    std::shared_ptr<char> life_;
    friend class World;
};

}  // namespace engine
