#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetFiles.h"

namespace engine {

// The first and the last sizeof(Word) bytes of two texts of the same length n (sizeof(Word) <= n <= 2 *
// sizeof(Word)), overlapping when shorter: the whole texts.
template <typename Word>
inline bool SameEnds(const char* p, const char* q, size_t n) {
    Word p0, q0, p1, q1;
    std::memcpy(&p0, p, sizeof(Word));
    std::memcpy(&q0, q, sizeof(Word));
    std::memcpy(&p1, p + n - sizeof(Word), sizeof(Word));
    std::memcpy(&q1, q + n - sizeof(Word), sizeof(Word));
    return ((p0 ^ q0) | (p1 ^ q1)) == 0;
}

// Whether two names of clips, states or parameters are the same text. Inline, and the short names
// animations use are compared a word at a time: relays test one name on every member of a crowd in
// every frame.
inline bool SameAnimationName(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n > 16) return std::memcmp(p, q, n) == 0;
    if (n >= 8) return SameEnds<uint64_t>(p, q, n);
    if (n >= 4) return SameEnds<uint32_t>(p, q, n);
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// Default takes the clip's own mode (and Once for a clip whose mode is Default).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// A named clip of the clip-based (legacy) animation component.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;

    // Reads [{"name": "RunLegacy", "length": 0.8, "wrapMode": "once|loop|pingPong|clampForever"}];
    // throws DataError naming the file, the entry and the reason.
    static std::vector<AnimationClip> ListFromJson(const Json& json, const std::string& file);
    static std::vector<AnimationClip> LoadList(const std::string& relative);
};

}  // namespace engine
