#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {
namespace {
float Comp(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
}  // namespace

void BroadPhase::FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
                           std::vector<std::pair<int, int>>& out) {
    out.clear();
    const size_t n = boxes.size();
    if (n < 2) return;

    // Sweep along the axis of largest spread of the centres.
    double sum[3] = {0, 0, 0}, sumSq[3] = {0, 0, 0};
    for (const Bounds& b : boxes) {
        for (int a = 0; a < 3; ++a) {
            const double c = Comp(b.center, a);
            sum[a] += c;
            sumSq[a] += c * c;
        }
    }
    int axis = 0;
    double bestVar = -1;
    for (int a = 0; a < 3; ++a) {
        const double mean = sum[a] / static_cast<double>(n);
        const double var = sumSq[a] / static_cast<double>(n) - mean * mean;
        if (var > bestVar) {
            bestVar = var;
            axis = a;
        }
    }
    const int order[3] = {axis, (axis + 1) % 3, (axis + 2) % 3};

    spans_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 lo = boxes[i].Min(), hi = boxes[i].Max();
        Span& s = spans_[i];
        for (int k = 0; k < 3; ++k) {
            s.lo[k] = Comp(lo, order[k]);
            s.hi[k] = Comp(hi, order[k]);
        }
        s.index = static_cast<int>(i);
        s.flags = flags[i];
    }
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.lo[0] < b.lo[0] || (a.lo[0] == b.lo[0] && a.index < b.index);
    });

    // Every wanted pair holds a box that is dynamic or a trigger (a key box). Key boxes look at every
    // box after them in sweep order; the others only at the key boxes after them, so a crowd at rest
    // costs next to nothing.
    lo0_.resize(n);
    keys_.clear();
    for (size_t i = 0; i < n; ++i) {
        lo0_[i] = spans_[i].lo[0];
        if (spans_[i].flags & (kDynamic | kTrigger)) keys_.push_back(i);
    }
    size_t nextKey = 0;
    for (size_t i = 0; i < n; ++i) {
        while (nextKey < keys_.size() && keys_[nextKey] <= i) ++nextKey;
        const Span& si = spans_[i];
        const float hi0 = si.hi[0];
        const bool key = (si.flags & (kDynamic | kTrigger)) != 0;
        const size_t end = key ? n : keys_.size();
        for (size_t m = key ? i + 1 : nextKey; m < end; ++m) {
            const size_t j = key ? m : keys_[m];
            if (lo0_[j] > hi0) break;
            const Span& sj = spans_[j];
            if (sj.lo[1] > si.hi[1] || sj.hi[1] < si.lo[1] || sj.lo[2] > si.hi[2] || sj.hi[2] < si.lo[2])
                continue;
            if (!Wanted(si.flags, sj.flags)) continue;
            out.emplace_back(std::min(si.index, sj.index), std::max(si.index, sj.index));
        }
    }
}

}  // namespace engine
