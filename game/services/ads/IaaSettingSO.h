#pragma once

#include <memory>
#include <string>

#include "engine/core/AssetFiles.h"
#include "game/services/ads/IAAMediationFlag.h"
#include "game/services/ads/IaaFormatType.h"
#include "game/services/ads/IaaGmaUnitID.h"
#include "game/services/ads/IaaUnitID.h"
#include "game/services/core/SingletonAsset.h"

namespace Zelk::Service {

// The ads configuration: formats and unit ids per network, the main and backfill mediation, and
// the debug switch under which no ad is shown and every request succeeds.
class IaaSettingSO : public Zelk::Runtime::SingletonAsset<IaaSettingSO> {
  public:
    static constexpr const char* kAssetFile = "services/IaaSettingSO.json";

    IaaUnitID MaxAndroid;
    IaaUnitID MaxIos;
    IaaUnitID IronAndroid;
    IaaUnitID IronIos;
    IaaGmaUnitID GmaAndroid;
    IaaGmaUnitID GmaIos;
    bool IsDebugMode = false;
    int MaxNativeAdsPreload = 0;
    IAAMediationFlag MainMediation = IAAMediationFlag::None;
    IAAMediationFlag BackfillMediation = IAAMediationFlag::None;

    bool IsUsingFormatMax(IaaFormatType formatType) const;
    bool IsUsingFormatGMA(IaaFormatType formatType) const;
    bool IsUsingFormatIronsource(IaaFormatType formatType) const;

    // Throws engine::DataError naming the file, the field and the reason.
    static std::shared_ptr<IaaSettingSO> FromJson(const engine::Json& json, const std::string& file);
    static std::shared_ptr<IaaSettingSO> LoadFile(const std::string& relative = kAssetFile);
};

}  // namespace Zelk::Service
