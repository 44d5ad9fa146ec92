#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/content/TrackData.h"

// Reads the normal levels' tracks, one per level in order, and refuses bad data with a DataError
// naming the file, the entry and field, and the reason: an unknown field or type, an item off the lane
// or outside the run (past the start or beyond the arena trigger), no arena trigger or two, a ratio
// below 0 or not finite, a speed, duration, hop or width of 0 or less.
class TrackDataLoader {
public:
    static constexpr const char* kFile = "data/tracks.json";
    static constexpr float kLaneHalfWidth = 2.5f;

    static std::vector<TrackData> Read(const engine::Json& root, const std::string& file);
    static std::vector<TrackData> Load(const std::string& relative = kFile);
};
