// An animator controller of assets/animation/.
#include "engine/animation/AnimatorController.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)), [](const engine::Json& json) {
        engine::AnimatorController::FromJson(json, "animation/fuzz.json");
    });
    // Zero is returned after a refusal as well, so the fuzzer may keep refused inputs in its
    // corpus.
    return 0;
}
