#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared between an object and every handle to it; flips to false when the object is destroyed.
struct LifeBlock {
    bool alive = true;
};

// Base of everything the engine owns (game objects, components, assets). Handles (Ref<T>) test its
// liveness; the memory of a destroyed object stays valid until the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }

    virtual const std::string& GetName() const;
    virtual void SetName(std::string name);

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeBlock> life_;
    int instanceId_;
    std::string name_;
};

}  // namespace engine
