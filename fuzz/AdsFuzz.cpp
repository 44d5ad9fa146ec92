// The ads settings asset.
#include "fuzz/FuzzInput.h"
#include "game/services/ads/IaaSettingSO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Text that is not JSON still reaches the loader, as a null value, so that case is run too.
    fuzz::Refusable(fuzz::ParseJson(fuzz::AsText(data, size)), [](const engine::Json& json) {
        Zelk::Service::IaaSettingSO::FromJson(json, Zelk::Service::IaaSettingSO::kAssetFile);
    });
    return 0;
}
