#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// What a handle names: a slot of a table and the generation the slot had when the handle was made.
// Generation 0 is none.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// Slots of values named by generational handles. Releasing a slot gives it a new generation before it
// is reused, so a handle made for the old value resolves to nothing, whatever value takes the slot.
// Objects, tweens, routines and UI listeners are all named this way.
template <typename T>
class SlotTable {
public:
    HandleId Add(T value) {
        uint32_t index;
        if (freeHead_ != kNoSlot) {
            index = freeHead_;
            freeHead_ = slots_[index].nextFree;
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.value = std::move(value);
        s.nextFree = kLive;
        ++live_;
        return {index, s.generation};
    }
    // Frees the slot named by id; a stale id does nothing and returns false.
    bool Remove(HandleId id) {
        if (!Resolve(id)) return false;
        Slot& s = slots_[id.index];
        s.value = T{};
        if (++s.generation == 0) s.generation = 1;  // 0 stays none
        s.nextFree = freeHead_;
        freeHead_ = id.index;
        --live_;
        return true;
    }
    // A free slot's generation was never handed out, so matching it means the slot is live.
    T* Resolve(HandleId id) {
        return id.index < slots_.size() && slots_[id.index].generation == id.generation ? &slots_[id.index].value
                                                                                         : nullptr;
    }
    const T* Resolve(HandleId id) const { return const_cast<SlotTable*>(this)->Resolve(id); }
    // Asks for a slot's line ahead of a Resolve or Remove that would wait on it.
    void Prefetch(uint32_t index) const {
        if (index < slots_.size()) __builtin_prefetch(&slots_[index], 1);
    }
    size_t LiveCount() const { return live_; }

private:
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    static constexpr uint32_t kLive = UINT32_MAX - 1;
    struct Slot {
        T value{};
        uint32_t generation = 1;
        uint32_t nextFree = kNoSlot;
    };

    std::vector<Slot> slots_;
    uint32_t freeHead_ = kNoSlot;
    size_t live_ = 0;
};

// Holds one slot for the lifetime of the value it names (a member of that value): made with it,
// released when it goes, so a handle to it reads as none exactly when it no longer exists.
template <typename T>
class SlotLease {
public:
    SlotLease(SlotTable<T*>& table, T* value) : table_(&table), id_(table.Add(value)) {}
    ~SlotLease() { table_->Remove(id_); }
    SlotLease(const SlotLease&) = delete;
    SlotLease& operator=(const SlotLease&) = delete;
    HandleId Id() const { return id_; }

private:
    SlotTable<T*>* table_;
    HandleId id_;
};

}  // namespace engine
