#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AssetFiles.h"
#include "game/services/remoteconfig/RCParameterSO.h"

namespace Zelk::Service {

// The remote-parameter asset: the parameters with their types and defaults. Its records are shared:
// their Value changes in memory for the rest of the run.
class RCParametersSO : public engine::Asset {
  public:
    static constexpr const char* kResourceName = "RCParameter";
    static constexpr const char* kAssetFile = "services/RCParameter.json";

    std::vector<std::shared_ptr<RCParameterSO>> Parameters;  // an item may be none

    // Reads the asset and checks it, so a bad one fails at start-up rather than at the first read:
    // every key the game reads is listed once, with the type it is read as and a default of that
    // type. Throws engine::DataError naming the file, the entry and the reason.
    static std::shared_ptr<RCParametersSO> FromJson(const engine::Json& json, const std::string& file);
    static std::shared_ptr<RCParametersSO> LoadFile(const std::string& relative = kAssetFile);
};

}  // namespace Zelk::Service
