/*
 * Reads the billboard settings asset and checks each field's type before converting it, so a bad
 * value is reported by field name.
 */
#include "sdk/billboard/BillboardSettings.h"

#include "engine/core/AssetFiles.h"

namespace sdk::billboard {

BillboardSettings BillboardSettings::Load() {
    const engine::Json json = engine::AssetFiles::ReadJson(kFile);
    if (!json.is_object()) throw engine::DataError(kFile, "", "must be one object");
    BillboardSettings settings;
    // The order matters: presence, then type, then content, each test relying on the one before.
    if (!json.contains("api_key") || !json["api_key"].is_string() ||
        json["api_key"].get<std::string>().empty())
        throw engine::DataError(kFile, "api_key", "must be a non-empty text");
    settings.ApiKey = json["api_key"].get<std::string>();
    // Optional: when absent the switch stays false, but a present 1 or "true" is rejected.
    if (json.contains("sandbox_mode")) {
        if (!json["sandbox_mode"].is_boolean())
            throw engine::DataError(kFile, "sandbox_mode", "must be true or false");
        settings.SandboxMode = json["sandbox_mode"].get<bool>();
    }
    return settings;
}

}  // namespace sdk::billboard
