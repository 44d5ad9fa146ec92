#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

// What a handle names: a slot of the object table and the generation the slot had when the handle
// was made. Generation 0 is none.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

// Every live engine object has a slot. Destroying an object gives its slot a new generation before
// the slot is reused, so a handle made for the old object reads as none, whatever the new object in
// that slot (or at that address) is.
class ObjectTable {
public:
    HandleId Add(Object* object);
    // Frees the slot named by id; a stale id does nothing.
    void Remove(HandleId id);
    Object* Resolve(HandleId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return live_; }

    // The current world's table.
    static ObjectTable& Current() { return current_ ? *current_ : Bootstrap(); }

private:
    friend class World;
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = kNoSlot;
    };
    static ObjectTable& Bootstrap();

    std::vector<Slot> slots_;
    uint32_t freeHead_ = kNoSlot;
    size_t live_ = 0;
    static inline ObjectTable* current_ = nullptr;
};

}  // namespace engine
