#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/WideLanes.h"
#if defined(MB_WIDE_LANES)
#include <immintrin.h>
#endif

namespace engine {
namespace {

float Comp(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Wanted for every pair of flag sets, so the sweep's inner loop needs no branch for it.
constexpr std::array<uint8_t, 64> kWantedTable = [] {
    std::array<uint8_t, 64> t{};
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b)
            t[static_cast<size_t>(a * 8 + b)] =
                BroadPhase::Wanted(static_cast<uint8_t>(a), static_cast<uint8_t>(b)) ? 1 : 0;
    return t;
}();

// Flag sets that pair with every other box (a dynamic solid): for those only the boxes decide.
constexpr std::array<bool, 8> kWantsAll = [] {
    std::array<bool, 8> t{};
    for (size_t a = 0; a < 8; ++a) {
        t[a] = true;
        for (size_t b = 0; b < 8; ++b) t[a] = t[a] && kWantedTable[a * 8 + b] != 0;
    }
    return t;
}();

#if defined(__SSE2__)
// For each set of passing lanes (as bits), the lanes in order (the rest 0), and how many there are.
alignas(16) constexpr std::array<std::array<int32_t, 4>, 16> kPacked = [] {
    std::array<std::array<int32_t, 4>, 16> t{};
    for (size_t m = 0; m < 16; ++m) {
        size_t at = 0;
        for (int k = 0; k < 4; ++k)
            if ((m >> k) & 1) t[m][at++] = k;
    }
    return t;
}();
constexpr std::array<uint8_t, 16> kPassing = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// The places in [from, n) at which the sweep meets box i's span on the sweep axis and the boxes
// overlap on the other two, four at a time; returns where it stopped (the rest is left to the
// caller). Each lane makes the same comparisons as the one-by-one loop; without testThird the
// caller knows every pair of boxes overlaps on the third axis, so that test would always pass. With
// numbers, no low end is a NaN: the lanes past the span are then the last ones, and leave by their
// own comparison.
template <bool testThird, bool numbers>
size_t SweepFour(size_t from, size_t n, float hi0, float lo1, float hi1, float lo2, float hi2,
                 const float* l0, const float* l1, const float* h1, const float* l2, const float* h2,
                 int* hits, size_t& kept) {
    const __m128 vhi0 = _mm_set1_ps(hi0), vlo1 = _mm_set1_ps(lo1), vhi1 = _mm_set1_ps(hi1);
    const __m128 vlo2 = _mm_set1_ps(lo2), vhi2 = _mm_set1_ps(hi2);
    size_t j = from;
    for (; j + 4 <= n; j += 4) {
        const __m128 past = _mm_cmpgt_ps(_mm_loadu_ps(l0 + j), vhi0);
        __m128 apart =
            _mm_or_ps(_mm_cmpgt_ps(_mm_loadu_ps(l1 + j), vhi1), _mm_cmplt_ps(_mm_loadu_ps(h1 + j), vlo1));
        if constexpr (testThird) {
            apart = _mm_or_ps(apart, _mm_cmpgt_ps(_mm_loadu_ps(l2 + j), vhi2));
            apart = _mm_or_ps(apart, _mm_cmplt_ps(_mm_loadu_ps(h2 + j), vlo2));
        }
        const int beyond = _mm_movemask_ps(past);
        // The low ends are sorted: once one lane is past the span, so are all after it.
        int meets = ~_mm_movemask_ps(_mm_or_ps(apart, past)) & 15;
        if constexpr (!numbers) meets &= beyond ? ((beyond & -beyond) - 1) : 15;
        // The places that pass, packed to the front of one four-wide write: no branch per box.
        const __m128i places = _mm_add_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(kPacked[meets].data())),
                                             _mm_set1_epi32(static_cast<int>(j)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hits + kept), places);
        kept += static_cast<size_t>(kPassing[static_cast<size_t>(meets)]);
        if (beyond) return n;
    }
    return j;
}
#endif

#if defined(MB_WIDE_LANES)
// SweepFour and AppendPairs in one, sixteen lanes at a time and on to the end of the span (the same
// comparisons, so the same pairs in the same order): writes the pairs of box a (an index) with the
// boxes the sweep meets in [from, n) to out and returns how many. out has room for n - from + 16.
template <bool testThird, bool numbers>
__attribute__((target("avx512f,popcnt"))) size_t SweepSixteen(int a, size_t from, size_t n, float hi0,
                                                              float lo1, float hi1, float lo2, float hi2,
                                                              const float* l0, const float* l1,
                                                              const float* h1, const float* l2,
                                                              const float* h2, const int* index,
                                                              std::pair<int, int>* out) {
    static_assert(sizeof(std::pair<int, int>) == 8, "pairs are written as two ints");
    const __m512 vhi0 = _mm512_set1_ps(hi0), vlo1 = _mm512_set1_ps(lo1), vhi1 = _mm512_set1_ps(hi1);
    const __m512 vlo2 = _mm512_set1_ps(lo2), vhi2 = _mm512_set1_ps(hi2);
    const __m512i va = _mm512_set1_epi32(a);
    // The low and high indices side by side: the first eight pairs, then the next eight.
    const __m512i firstEight = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const __m512i nextEight = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    int* write = reinterpret_cast<int*>(out);
    size_t written = 0;
    for (size_t j = from; j < n; j += 16) {
        const __mmask16 lanes =
            j + 16 <= n ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << (n - j)) - 1u);
        const __mmask16 past =
            _mm512_mask_cmp_ps_mask(lanes, _mm512_maskz_loadu_ps(lanes, l0 + j), vhi0, _CMP_GT_OQ);
        __mmask16 apart = _mm512_cmp_ps_mask(_mm512_maskz_loadu_ps(lanes, l1 + j), vhi1, _CMP_GT_OQ) |
                          _mm512_cmp_ps_mask(_mm512_maskz_loadu_ps(lanes, h1 + j), vlo1, _CMP_LT_OQ);
        if constexpr (testThird) {
            apart |= _mm512_cmp_ps_mask(_mm512_maskz_loadu_ps(lanes, l2 + j), vhi2, _CMP_GT_OQ) |
                     _mm512_cmp_ps_mask(_mm512_maskz_loadu_ps(lanes, h2 + j), vlo2, _CMP_LT_OQ);
        }
        unsigned meets = lanes & ~static_cast<unsigned>(apart | past);
        // The low ends are sorted: once one lane is past the span, so are all after it (without
        // numbers, the lanes after the first past one are dropped).
        if constexpr (!numbers) meets &= past ? ((past & -past) - 1u) : 0xFFFFu;
        // Packed in a register, then written whole (a packing write to memory is slow on some
        // processors).
        const __m512i b = _mm512_maskz_compress_epi32(static_cast<__mmask16>(meets),
                                                      _mm512_maskz_loadu_epi32(lanes, index + j));
        // (The zeroing forms: the plain ones read an undefined register, which the compiler warns of.)
        const __m512i lo = _mm512_maskz_min_epi32(0xFFFF, va, b), hi = _mm512_maskz_max_epi32(0xFFFF, va, b);
        _mm512_storeu_si512(write + 2 * written, _mm512_permutex2var_epi32(lo, firstEight, hi));
        _mm512_storeu_si512(write + 2 * written + 16, _mm512_permutex2var_epi32(lo, nextEight, hi));
        written += static_cast<size_t>(__builtin_popcount(meets));
        if (past) break;
    }
    return written;
}
#endif

// Appends the pairs of box a with each of the boxes found at out[used..), lower index first, without
// a branch on which is lower (the sweep order and the index order have nothing to do with each
// other). out is only grown here, past the size the last call left it at; the caller cuts it to size
// at the end.
[[gnu::always_inline]] inline void AppendPairs(int a, const int* found, size_t count, const int* index,
                                               std::vector<std::pair<int, int>>& out, size_t& used) {
    if (used + count > out.size()) out.resize(used + count);
    std::pair<int, int>* write = out.data() + used;
    for (size_t k = 0; k < count; ++k) {
        const int b = index[found[k]];
        const int lo = a < b ? a : b;
        write[k].first = lo;
        write[k].second = a ^ b ^ lo;
    }
    used += count;
}

}  // namespace

// Orders the boxes by the low end on the axis, ties by index: one strict order, so the result does
// not depend on where the sort started. Insertion sort from the last order costs about one pass
// when the boxes barely moved; boxes new to the order start at its end, and a start far from sorted
// is sorted anew.
void BroadPhase::Sort(const std::vector<Bounds>& boxes, const std::vector<int>& ranks, int axis) {
    const size_t n = boxes.size();
    lows_.resize(n);
    for (size_t i = 0; i < n; ++i) lows_[i] = Comp(boxes[i].Min(), axis);
    auto before = [this](int a, int b) {
        const float la = lows_[static_cast<size_t>(a)], lb = lows_[static_cast<size_t>(b)];
        return la < lb || (la == lb && a < b);
    };
    order_.clear();
    if (RadixSort(n)) {
        lastAxis_ = axis;
        lastCount_ = n;
        return;
    }
    bool sorted = false;
    if (axis == lastAxis_) {
        slots_.assign(lastCount_, -1);
        for (size_t i = 0; i < n; ++i) {
            const int r = ranks[i];
            if (r >= 0 && static_cast<size_t>(r) < lastCount_ && slots_[static_cast<size_t>(r)] < 0)
                slots_[static_cast<size_t>(r)] = static_cast<int>(i);
        }
        for (int i : slots_)
            if (i >= 0) order_.push_back(i);
        const size_t placed = order_.size();
        for (size_t i = 0; i < n; ++i) {
            const int r = ranks[i];
            if (r < 0 || static_cast<size_t>(r) >= lastCount_ ||
                slots_[static_cast<size_t>(r)] != static_cast<int>(i))
                order_.push_back(static_cast<int>(i));
        }
        // Gives up once the work shows the start was far from sorted.
        size_t budget = 16 * n + 64 + (n - placed) * n;
        sorted = true;
        for (size_t i = 1; i < n && sorted; ++i) {
            const int x = order_[i];
            size_t k = i;
            while (k > 0 && before(x, order_[k - 1])) {
                order_[k] = order_[k - 1];
                --k;
                if (--budget == 0) {
                    sorted = false;
                    break;
                }
            }
            order_[k] = x;
        }
    }
    if (!sorted) {
        order_.resize(n);
        for (size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
        std::sort(order_.begin(), order_.end(), before);
    }
    lastAxis_ = axis;
    lastCount_ = n;
}

// The same order as the comparison sort (low end, ties by index) in four stable passes over the bytes
// of each low end as an ordered integer, starting from index order; false without a result when a
// low end is not a number (the comparisons then do not make one order).
bool BroadPhase::RadixSort(size_t n) {
    keys32_.resize(n);
    std::array<std::array<uint32_t, 256>, 4> counts{};
    for (size_t i = 0; i < n; ++i) {
        const float low = lows_[i];
        if (low != low) return false;
        // -0 and 0 compare equal: one key.
        uint32_t bits = 0;
        if (low != 0.0f) std::memcpy(&bits, &low, sizeof(bits));
        const uint32_t key = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
        keys32_[i] = key;
        for (size_t pass = 0; pass < 4; ++pass) ++counts[pass][(key >> (8 * pass)) & 0xFFu];
    }
    order_.resize(n);
    spare_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
    for (size_t pass = 0; pass < 4; ++pass) {
        std::array<uint32_t, 256>& count = counts[pass];
        const uint32_t shift = 8 * static_cast<uint32_t>(pass);
        // A byte all keys share leaves the order as it is.
        if (count[(keys32_[0] >> shift) & 0xFFu] == n) continue;
        uint32_t start = 0;
        for (uint32_t& c : count) {
            const uint32_t here = c;
            c = start;
            start += here;
        }
        for (size_t k = 0; k < n; ++k) {
            const int i = order_[k];
            spare_[count[(keys32_[static_cast<size_t>(i)] >> shift) & 0xFFu]++] = i;
        }
        order_.swap(spare_);
    }
    return true;
}

void BroadPhase::FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
                           std::vector<int>& ranks, std::vector<std::pair<int, int>>& out) {
    const size_t n = boxes.size();
    ranks.resize(n, -1);
    if (n < 2) {
        out.clear();
        lastAxis_ = -1;
        return;
    }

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
    const int second = (axis + 1) % 3, third = (axis + 2) % 3;
    Sort(boxes, ranks, axis);
    for (size_t k = 0; k < n; ++k) ranks[static_cast<size_t>(order_[k])] = static_cast<int>(k);

    // The boxes in sweep order, the low ends on the sweep axis in place of the unsorted ones.
    hi0_.resize(n);
    lo1_.resize(n);
    hi1_.resize(n);
    lo2_.resize(n);
    hi2_.resize(n);
    index_.resize(n);
    all_.resize(n);
    flags_.resize(n);
    lo0_.resize(n);
    keys_.clear();
    // The highest low end and the lowest high end on the third axis: when the one is not above the
    // other, every two boxes overlap on that axis (a crowd on flat ground).
    float topLow2 = -std::numeric_limits<float>::infinity();
    float bottomHigh2 = std::numeric_limits<float>::infinity();
    bool numbers2 = true;
    [[maybe_unused]] bool numbers0 = true;
    for (size_t k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(order_[k]);
        const Vector3 lo = boxes[i].Min(), hi = boxes[i].Max();
        lo0_[k] = Comp(lo, axis);
        hi0_[k] = Comp(hi, axis);
        lo1_[k] = Comp(lo, second);
        hi1_[k] = Comp(hi, second);
        lo2_[k] = Comp(lo, third);
        hi2_[k] = Comp(hi, third);
        index_[k] = order_[k];
        all_[k] = static_cast<int>(k);
        flags_[k] = flags[i];
        if (flags[i] & (kDynamic | kTrigger)) keys_.push_back(static_cast<int>(k));
        numbers0 = numbers0 && lo0_[k] == lo0_[k];
        numbers2 = numbers2 && lo2_[k] == lo2_[k] && hi2_[k] == hi2_[k];
        topLow2 = lo2_[k] > topLow2 ? lo2_[k] : topLow2;
        bottomHigh2 = hi2_[k] < bottomHigh2 ? hi2_[k] : bottomHigh2;
    }
#if defined(__SSE2__)
    const bool sharedThird = numbers2 && topLow2 <= bottomHigh2;
#endif

    // Every wanted pair holds a box that is dynamic or a trigger (a key box). Key boxes look at every
    // box after them in sweep order; the others only at the key boxes after them, so a crowd at rest
    // costs next to nothing. Candidates go out without a branch: each is written, and kept when it
    // passes.
    // Tests box i against the boxes at sweep places list[0..length) and writes the box indices of those
    // that pass to hits_ without a branch: each is written, and kept when it passes.
    hits_.resize(n);
    size_t used = 0;
    auto test = [this, &out, &used](size_t i, const int* list, size_t length) {
        const float lo1 = lo1_[i], hi1 = hi1_[i], lo2 = lo2_[i], hi2 = hi2_[i];
        const uint8_t* wanted = kWantedTable.data() + flags_[i] * 8;
        const float* l1 = lo1_.data();
        const float* h1 = hi1_.data();
        const float* l2 = lo2_.data();
        const float* h2 = hi2_.data();
        const uint8_t* flags = flags_.data();
        int* hits = hits_.data();
        size_t kept = 0;
        for (size_t m = 0; m < length; ++m) {
            const auto j = static_cast<size_t>(list[m]);
            const bool meets = !(l1[j] > hi1) & !(h1[j] < lo1) & !(l2[j] > hi2) & !(h2[j] < lo2);
            hits[kept] = static_cast<int>(j);
            kept += static_cast<size_t>(meets & (wanted[flags[j]] != 0));
        }
        AppendPairs(index_[i], hits, kept, index_.data(), out, used);
    };
#if defined(MB_WIDE_LANES)
    const bool sixteen = HasWideLanes();
#endif
    size_t nextKey = 0;
    for (size_t i = 0; i < n; ++i) {
        while (nextKey < keys_.size() && static_cast<size_t>(keys_[nextKey]) <= i) ++nextKey;
        const float hi0 = hi0_[i];
        if (kWantsAll[flags_[i]]) {
            size_t kept = 0;
            size_t j = i + 1;
#if defined(__SSE2__)
            auto sweep = [&](auto testThird, auto numbers) {
                constexpr bool third = decltype(testThird)::value, nums = decltype(numbers)::value;
#if defined(MB_WIDE_LANES)
                if (sixteen) {
                    // Room grown now and then, not for every box.
                    if (const size_t room = used + (n - j) + 16; room > out.size()) out.resize(room + n);
                    used += SweepSixteen<third, nums>(
                        index_[i], j, n, hi0, lo1_[i], hi1_[i], lo2_[i], hi2_[i], lo0_.data(), lo1_.data(),
                        hi1_.data(), lo2_.data(), hi2_.data(), index_.data(), out.data() + used);
                    return n;
                }
#endif
                return SweepFour<third, nums>(j, n, hi0, lo1_[i], hi1_[i], lo2_[i], hi2_[i], lo0_.data(),
                                              lo1_.data(), hi1_.data(), lo2_.data(), hi2_.data(),
                                              hits_.data(), kept);
            };
            if (numbers0)
                j = sharedThird ? sweep(std::false_type{}, std::true_type{})
                                : sweep(std::true_type{}, std::true_type{});
            else
                j = sharedThird ? sweep(std::false_type{}, std::false_type{})
                                : sweep(std::true_type{}, std::false_type{});
#endif
            for (; j < n && !(lo0_[j] > hi0); ++j) {
                const bool meets =
                    !(lo1_[j] > hi1_[i]) & !(hi1_[j] < lo1_[i]) & !(lo2_[j] > hi2_[i]) & !(hi2_[j] < lo2_[i]);
                hits_[kept] = static_cast<int>(j);
                kept += static_cast<size_t>(meets);
            }
            AppendPairs(index_[i], hits_.data(), kept, index_.data(), out, used);
        } else if (flags_[i] & (kDynamic | kTrigger)) {
            size_t end = i + 1;
            while (end < n && !(lo0_[end] > hi0)) ++end;
            test(i, all_.data() + i + 1, end - i - 1);
        } else {
            size_t end = nextKey;
            while (end < keys_.size() && !(lo0_[static_cast<size_t>(keys_[end])] > hi0)) ++end;
            test(i, keys_.data() + nextKey, end - nextKey);
        }
    }
    out.resize(used);
}

}  // namespace engine
