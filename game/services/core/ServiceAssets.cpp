/*
 * Loads the two configuration assets from their files into the application's resources, which has
 * to happen before anything looks them up there.
 */
#include "game/services/core/ServiceAssets.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/remoteconfig/RCParametersSO.h"

namespace Zelk::Service {

void ServiceAssets::Register() {
    engine::Resources::RegisterAsset(RCParametersSO::kResourceName, RCParametersSO::LoadFile());
    engine::Resources::RegisterAsset(engine::SimpleTypeName<IaaSettingSO>(), IaaSettingSO::LoadFile());
    // Drops an instance found earlier, so the next Instance() call takes the asset just
    // registered.
    IaaSettingSO::ForgetInstance();
}

}  // namespace Zelk::Service
