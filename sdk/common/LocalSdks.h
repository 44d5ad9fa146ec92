#pragma once

#include <filesystem>

namespace sdk {

// Installs the stand-ins that simulate the outside services on this machine, keeping their files in
// the data directory: the remote values are read from remote_config.json, analytics and attribution
// calls are appended to analytics_events.jsonl and attribution_events.jsonl, the ad mediation answers
// as ad_mediation.json scripts it, the second ad network as ad_network.json does, the consent platform as consent.json scripts it, keeping the
// consent in consent_state.json.
class LocalSdks {
public:
    static void Install(const std::filesystem::path& dataDirectory);
};

}  // namespace sdk
