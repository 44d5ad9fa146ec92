#include "game/runner/collectables/LuckyBoxKey.h"

#include "engine/core/GameObject.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/runner/collectables/CrowdContact.h"
#include "game/runner/interfaces/GamePanelLink.h"

namespace VezedEvirarOzured {

void LuckyBoxKey::OnTriggerEnter(engine::Collider* other) {
    // The runner's own object does not count; a second member of the same step finds the key gone.
    if (!Runner::CrowdContact::MemberOf(other) || !GetGameObject()->ActiveInHierarchy()) return;
    UserData::SetKeyClaimedNum(UserData::KeyClaimedNum() + 1);
    if (auto* panel = Runner::Interfaces::GamePanelLink::Find()) panel->OnActionGet1Key();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->claim_key);
    GetGameObject()->SetActive(false);
}

}  // namespace VezedEvirarOzured
