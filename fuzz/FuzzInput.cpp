/*
 * Small helpers that turn the fuzzer's raw bytes into text or JSON without throwing on malformed
 * input.
 */
#include "fuzz/FuzzInput.h"

#include "engine/core/Log.h"

namespace fuzz {

std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void QuietLog() {
    static const bool done = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)done;
}

engine::Json ParseJson(std::string_view text) {
    // The false makes a syntax error return a discarded value instead of throwing.
    engine::Json json = engine::Json::parse(text, nullptr, false);
    return json.is_discarded() ? engine::Json() : json;
}

}  // namespace fuzz
