#pragma once

// The object template "Services": the remote configuration, the analytics start-up, the second ad
// network's start-up and consent controllers and the attribution start-up, whose editor values
// come from assets/services/attribution_settings.json.
class ServicesTemplate {
public:
    static constexpr const char* kAttributionSettingsFile = "services/attribution_settings.json";

    // Reads the attribution settings now, so bad data stops the program before it starts.
    static void Register();
};
