// The normal levels' tracks file.
#include "fuzz/FuzzInput.h"
#include "game/content/TrackDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // The JSON is a temporary that lives until Refusable returns, so Read may refer to it
    // meanwhile.
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)),
                    [](const engine::Json& json) { TrackDataLoader::Read(json, TrackDataLoader::kFile); });
    return 0;
}
