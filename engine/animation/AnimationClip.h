#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"

namespace engine {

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
