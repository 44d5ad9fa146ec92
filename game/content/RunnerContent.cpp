#include "game/content/RunnerContent.h"

#include <memory>

#include "engine/core/Resources.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/content/RunnerDataLoader.h"
#include "game/runner/so/InputChannelSO.h"

void RunnerContent::Register() {
    Register(RunnerDataLoader::Load());
}

void RunnerContent::Register(const RunnerData& data) {
    CrowdMemberTemplate::Register(data.Member);
    // Registered again, the channel stays the same one, so the joystick and the runner keep sharing it.
    if (!Runner::SO::InputChannelSO::Find())
        engine::Resources::RegisterAsset(Runner::SO::InputChannelSO::kAssetName,
                                         std::make_shared<Runner::SO::InputChannelSO>());
}
