#pragma once

#include <string>

namespace sdk::billboard {

// The billboard platform's own settings asset (assets/services/billboard_settings.json): the API
// key, which is never logged or written anywhere, and the sandbox switch.
struct BillboardSettings {
    static constexpr const char* kFile = "services/billboard_settings.json";

    std::string ApiKey;
    bool SandboxMode = false;

    // Throws engine::DataError naming the file, the field and the reason when it is missing or bad.
    static BillboardSettings Load();
};

}  // namespace sdk::billboard
