#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/SlotTable.h"

namespace engine {

class Object;

// Every live engine object has a slot. Destroying an object gives its slot a new generation before
// the slot is reused, so a handle made for the old object reads as none, whatever the new object in
// that slot (or at that address) is.
class ObjectTable {
public:
    HandleId Add(Object* object) {
        const HandleId id = slots_.Add(object);
        if (id.index >= inPlay_.size()) inPlay_.resize(id.index + 1, 0);
        inPlay_[id.index] = id.generation;
        return id;
    }
    // Frees the slot named by id; a stale id does nothing.
    void Remove(HandleId id) {
        if (slots_.Remove(id)) {
            inPlay_[id.index] = 0;
            ++departures_;
        }
    }
    // Whether id names a live object not asked to be destroyed: one load from a dense array, for passes
    // that check many handles (the tween pass checks every target and owner each frame).
    bool InPlay(HandleId id) const {
        return id.generation != 0 && id.index < inPlay_.size() && inPlay_[id.index] == id.generation;
    }
    // The object named by id was asked to be destroyed (or is no longer); it still resolves.
    void TakeOutOfPlay(HandleId id) {
        if (Resolve(id)) {
            inPlay_[id.index] = 0;
            ++departures_;
        }
    }
    // Counts every object leaving play: while it stands still, a handle found in play still is, so a
    // pass may keep what it found in an earlier one.
    uint64_t Departures() const { return departures_; }
    Object* Resolve(HandleId id) const {
        Object* const* object = slots_.Resolve(id);
        return object ? *object : nullptr;
    }
    size_t LiveCount() const { return slots_.LiveCount(); }

    // The current world's table.
    static ObjectTable& Current() { return current_ ? *current_ : Bootstrap(); }

private:
    friend class World;
    static ObjectTable& Bootstrap();

    SlotTable<Object*> slots_;
    // Per slot: its generation while the object lives and is not pending destroy, else 0.
    std::vector<uint32_t> inPlay_;
    uint64_t departures_ = 0;
    static inline ObjectTable* current_ = nullptr;
};

}  // namespace engine
