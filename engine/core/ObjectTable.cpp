#include "engine/core/ObjectTable.h"

#include "engine/core/World.h"

namespace engine {

HandleId ObjectTable::Add(Object* object) {
    uint32_t index;
    if (freeHead_ != kNoSlot) {
        index = freeHead_;
        freeHead_ = slots_[index].nextFree;
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.object = object;
    s.nextFree = kNoSlot;
    ++live_;
    return {index, s.generation};
}

void ObjectTable::Remove(HandleId id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // 0 stays none
    s.nextFree = freeHead_;
    freeHead_ = id.index;
    --live_;
}

ObjectTable& ObjectTable::Bootstrap() {
    World::Current();
    return *current_;
}

}  // namespace engine
