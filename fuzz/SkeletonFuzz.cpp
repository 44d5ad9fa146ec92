// A skeleton of assets/skeleton/.
#include "engine/skeleton/SkeletonData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Refusable catches DataError alone, so a standard library exception out of FromJson would end
    // the run.
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)), [](const engine::Json& json) {
        engine::skeleton::SkeletonData::FromJson(json, "skeleton/fuzz.json");
    });
    return 0;
}
