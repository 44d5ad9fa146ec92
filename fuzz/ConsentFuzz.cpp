// The kept consent answer and the consent script: any bytes in either file start the stand-in, which
// then reads as one of its known states, never crashes.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/FuzzInput.h"
#include "sdk/consent/LocalConsent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    namespace fs = std::filesystem;
    static const fs::path dir =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("mb-fuzz-consent-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path state = dir / sdk::consent::LocalConsent::kStateFileName;
    const fs::path script = dir / sdk::consent::LocalConsent::kDefaultFileName;
    for (const fs::path& file : {state, script}) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto consent = sdk::consent::LocalConsent::FromFile(script.string(), state.string());
    (void)consent->CanRequestAds();
    (void)consent->GetConsentStatus();
    (void)consent->GetConsentAnswer();
    return 0;
}
