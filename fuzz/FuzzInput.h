#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/AssetFiles.h"

// What every fuzz target shares: the input as text, the console kept quiet, and a loader run that
// may refuse the input (DataError) but must do nothing else wrong.
namespace fuzz {

std::string_view AsText(const uint8_t* data, size_t size);
// Silences the log once per process: a refusal is the expected answer, not news.
void QuietLog();
// The input as JSON, or null when it is none (the loaders read parsed files).
engine::Json ParseJson(std::string_view text);
// Runs `load` on a parsed input; a DataError is the loader's refusal and is fine.
template <typename Load>
void Refusable(const engine::Json& json, Load&& load) {
    try {
        load(json);
    } catch (const engine::DataError&) {
    }
}

}  // namespace fuzz
