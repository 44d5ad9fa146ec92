#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectTable.h"

namespace engine {

// Base of everything the engine owns (game objects, components, assets). Each holds a slot of the
// world's object table for as long as it lives; handles (Ref<T>) resolve through that slot. The memory
// of a destroyed object stays valid until the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return alive_; }
    // The table slot this object was given; it keeps naming this object only, also after its death.
    HandleId GetHandleId() const { return handleId_; }

    virtual const std::string& GetName() const;
    virtual void SetName(std::string name);

    // Moves on whenever an object dies or a component is switched on or off, so a list that has just
    // checked its entries can tell whether any answer may have changed since.
    static uint64_t ActivityStamp() { return activityStamp_; }
    static void NoteActivityChange() { ++activityStamp_; }

protected:
    void MarkDead();

private:
    HandleId handleId_;
    int instanceId_;
    std::string name_;
    // Last: a component's own flags follow it, so a system's pass reads both from one cache line.
    bool alive_ = true;
    inline static uint64_t activityStamp_ = 0;
};

}  // namespace engine
