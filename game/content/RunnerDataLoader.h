#pragma once

#include <string>

#include "engine/core/AssetFiles.h"
#include "game/content/RunnerData.h"

// Reads the running stage's editor values and refuses bad data with a DataError naming the file, the
// field and the reason: an unknown field or section, a value of the wrong type, a pool outside 1..500,
// a negative or non-finite duration or speed, an opacity or range outside 0..1, an empty name.
// Missing fields keep the code's defaults.
class RunnerDataLoader {
public:
    static constexpr const char* kFile = "data/runner.json";

    static RunnerData Read(const engine::Json& root, const std::string& file);
    static RunnerData Load(const std::string& relative = kFile);
};
