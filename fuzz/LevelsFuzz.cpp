// The normal levels file.
#include "fuzz/FuzzInput.h"
#include "game/content/BattleDataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)), [](const engine::Json& json) {
        // The mode is fixed, so the input is read as layouts of normal levels whatever it holds.
        BattleDataLoader::ReadLayouts(json, BattleDataLoader::kNormalLevelsFile, ModeBattle::Normal);
    });
    return 0;
}
