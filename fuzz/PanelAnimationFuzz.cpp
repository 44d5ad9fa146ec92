// A panel animation of assets/ui/.
#include "fuzz/FuzzInput.h"
#include "game/framework/ui/UIAnimationLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)), [](const engine::Json& json) {
        // The result is dropped: the run asks only that Parse returns or throws a DataError.
        com::zelk::ui::runtime::UIAnimationLoader::Parse(json, "ui/fuzz.json");
    });
    return 0;
}
