#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

// Sort and sweep over world boxes: sorts the boxes along the axis on which their centres spread
// most and pairs each box only with those whose span on that axis it meets, so a crowd strung out
// along a track costs about one test per neighbour. The sort is a radix sort of the low ends; the
// last call's order (by each box's last place) is kept only for low ends that are not numbers, where
// the comparison sort starts from it.
class BroadPhase {
public:
    // What a box stands for, as bits.
    static constexpr uint8_t kMoving = 1;   // has a body or is a character controller
    static constexpr uint8_t kDynamic = 2;  // moved by the physics step
    static constexpr uint8_t kTrigger = 4;

    // Whether two boxes can make a contact: a trigger with something that moves, or two solids of
    // which one the step moves. Static and resting things among themselves never do.
    static constexpr bool Wanted(uint8_t a, uint8_t b) {
        const uint8_t both = a | b;
        return (both & kTrigger) ? (both & kMoving) != 0 : (both & kDynamic) != 0;
    }

    // Pairs (i < j) of overlapping boxes that are Wanted. ranks holds, for each box, its place in the
    // last call's sweep order (or -1 for a box new to it) and comes back with this call's.
    void FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
                   std::vector<int>& ranks, std::vector<std::pair<int, int>>& out);

private:
    void Sort(const std::vector<Bounds>& boxes, const std::vector<int>& ranks, int axis);
    bool RadixSort(size_t n);

    // Box indices in sweep order, kept between calls.
    std::vector<int> order_;
    int lastAxis_ = -1;
    size_t lastCount_ = 0;
    std::vector<int> slots_;
    // Low ends on the sweep axis by box index, for the sort.
    std::vector<float> lows_;
    // The low ends as ordered integers, and the second buffer of the radix passes.
    std::vector<uint32_t> keys32_;
    std::vector<int> spare_;
    // The boxes in sweep order, one array per bound (the sweep axis first).
    std::vector<float> lo0_, hi0_, lo1_, hi1_, lo2_, hi2_;
    std::vector<int> index_;
    std::vector<uint8_t> flags_;
    std::vector<int> keys_;
    // 0, 1, 2, ...: the sweep places, so both kinds of box share one test loop.
    std::vector<int> all_;
    std::vector<int> hits_;
};

}  // namespace engine
