#pragma once

#include <cstddef>

#include "engine/core/SlotTable.h"

namespace engine {

class Object;

// Every live engine object has a slot. Destroying an object gives its slot a new generation before
// the slot is reused, so a handle made for the old object reads as none, whatever the new object in
// that slot (or at that address) is.
class ObjectTable {
public:
    HandleId Add(Object* object) { return slots_.Add(object); }
    // Frees the slot named by id; a stale id does nothing.
    void Remove(HandleId id) { slots_.Remove(id); }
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
    static inline ObjectTable* current_ = nullptr;
};

}  // namespace engine
