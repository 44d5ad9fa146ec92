// The remote parameters asset.
#include "fuzz/FuzzInput.h"
#include "game/services/remoteconfig/RCParametersSO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // An empty input takes this way too: it does not parse, becomes null and is handed to
    // FromJson.
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)), [](const engine::Json& json) {
        Zelk::Service::RCParametersSO::FromJson(json, Zelk::Service::RCParametersSO::kAssetFile);
    });
    return 0;
}
