#include "game/content/GameContent.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/LayerMask.h"
#include "game/content/BattleContent.h"
#include "game/content/BoardScene.h"
#include "game/content/GameScene.h"
#include "game/content/LoadingScene.h"
#include "game/content/MRecCollapsibleTemplate.h"
#include "game/content/NativeInterstitialTemplate.h"
#include "game/content/RunnerContent.h"
#include "game/content/ServicesTemplate.h"
#include "game/content/SoundManagerTemplate.h"
#include "game/content/SoundSettingsLoader.h"
#include "game/framework/ui/UIAnimationLoader.h"

namespace content {

void RegisterGameContent() {
    engine::LayerMask::AddLayer("SlotInArea");
    engine::LayerMask::AddLayer("Unit");
    engine::LayerMask::AddLayer("Board");

    engine::AudioClips::LoadList(SoundSettingsLoader::kClipsFile);
    SoundManagerTemplate::Register(SoundSettingsLoader::Load());
    com::zelk::ui::runtime::UIAnimationLoader::RegisterFolder("ui");
    BattleContent::Register();
    RunnerContent::Register();
    GameScene::Register();
    LoadingScene::Register();
    BoardScene::Register();
    MRecCollapsibleTemplate::Register();
    ServicesTemplate::Register();
    NativeInterstitialTemplate::Register();
}

}  // namespace content
