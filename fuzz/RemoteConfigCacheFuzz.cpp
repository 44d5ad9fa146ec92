// The remote values cached in the store: each shipped parameter reads the input as its cached text.
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "game/services/remoteconfig/RCParametersSO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static const auto parameters = [] {
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        return Zelk::Service::RCParametersSO::LoadFile();
    }();
    const std::string text(fuzz::AsText(data, size));
    engine::PlayerPrefs::UseMemoryStore();
    for (const auto& parameter : parameters->Parameters) {
        if (!parameter) continue;
        engine::PlayerPrefs::SetString(Zelk::Service::RCParameterSO::kCachePrefix + parameter->Key, text);
        parameter->LoadData();
        // Whatever the cache held, the value in use is one the parameter can read.
        if (!parameter->IsReadable(parameter->Value)) __builtin_trap();
    }
    return 0;
}
