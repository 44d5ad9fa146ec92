/*
 * Keeps a start-up counter and two audience flags in the preferences store, with no copy in
 * memory, so a read always goes to the store.
 */
#include "game/services/core/VariableDefineService.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Zelk::Service {

int VariableDefineService::OpenAdsStartUpCount() {
    return engine::PlayerPrefs::GetInt(OpenAdsStartUpCountKey, 0);
}
void VariableDefineService::SetOpenAdsStartUpCount(int value) {
    engine::PlayerPrefs::SetInt(OpenAdsStartUpCountKey, value);
}

bool VariableDefineService::IsVNCountry() {
    // Only a stored 1 reads as true; a key that was never written gives 0 and so false.
    return engine::PlayerPrefs::GetInt(playerpref_player_vn, 0) == 1;
}
void VariableDefineService::SetIsVNCountry(bool value) {
    engine::PlayerPrefs::SetInt(playerpref_player_vn, value ? 1 : 0);
}

bool VariableDefineService::IsOrganicUser() {
    return engine::PlayerPrefs::GetInt(playerpref_player_organic, 0) == 1;
}
void VariableDefineService::SetIsOrganicUser(bool value) {
    engine::PlayerPrefs::SetInt(playerpref_player_organic, value ? 1 : 0);
}

}  // namespace Zelk::Service
