#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "engine/tween/TweenCoreRef.h"

namespace engine {

class TweenCore;

// Blocks of one size for tween cores: a crowd makes and drops dozens of tweens a frame, and once the pool
// has grown to the busiest frame's count they come and go without the heap. Blocks are cut from chunks,
// so the cores of one kind sit close together for the tween pass. Tweens live on the main thread only.
template <size_t Size, size_t Align>
class TweenBlockPool {
public:
    static void* Take() {
        Pool& pool = Get();
        if (!pool.free) pool.Grow();
        FreeBlock* block = pool.free;
        pool.free = block->next;
        return block;
    }
    static void Give(void* p) {
        Pool& pool = Get();
        auto* block = static_cast<FreeBlock*>(p);
        block->next = pool.free;
        pool.free = block;
    }

private:
    static constexpr size_t kBlock = (Size + Align - 1) / Align * Align;
    static constexpr size_t kPerChunk = 64;
    struct FreeBlock {
        FreeBlock* next;
    };
    static_assert(kBlock >= sizeof(FreeBlock));
    struct Pool {
        FreeBlock* free = nullptr;
        std::vector<void*> chunks;
        void Grow() {
            void* chunk = ::operator new(kBlock * kPerChunk, std::align_val_t(Align));
            chunks.push_back(chunk);
            auto* bytes = static_cast<unsigned char*>(chunk);
            // Handed out from the chunk's start, so a frame's new cores follow each other in memory.
            for (size_t i = kPerChunk; i-- > 0;) Give(bytes + i * kBlock);
        }
    };
    // Never destroyed: cores may still be released while statics are torn down at exit.
    static Pool& Get() {
        static Pool* pool = new Pool;
        return *pool;
    }
};

// A core of type T from its pool, with its first share; the last share destroys it and gives the block back.
template <typename T, typename... Args>
TweenCoreRef<T> MakeTweenCore(Args&&... args) {
    using Pool = TweenBlockPool<sizeof(T), alignof(T)>;
    void* block = Pool::Take();
    T* core;
    try {
        core = ::new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        Pool::Give(block);
        throw;
    }
    core->SetFree([](TweenCore* dying) {
        T* typed = static_cast<T*>(dying);
        typed->~T();
        Pool::Give(typed);
    });
    return TweenCoreRef<T>(core);
}

}  // namespace engine
