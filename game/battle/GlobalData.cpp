/*
 * Stores each setting as the integer 1 or 0 under its own key, with GetBool and SetBool doing the
 * conversion for every pair. No value is cached here, so each getter asks the preferences again.
 * All the settings read true until something is stored.
 */
#include "game/battle/GlobalData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/VariablesDefine.h"

using engine::PlayerPrefs;

namespace {

// Only a stored 1 is true; any other number reads false.
bool GetBool(const char* key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(const char* key, bool value) {
    // Writes 1 for true because GetBool accepts no other number as true.
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

bool GlobalData::IsMusicOn() {
    return GetBool(VariablesDefine::playerpref_setting_music, true);
}
void GlobalData::SetIsMusicOn(bool value) {
    SetBool(VariablesDefine::playerpref_setting_music, value);
}

bool GlobalData::IsSoundOn() {
    return GetBool(VariablesDefine::playerpref_setting_sound, true);
}
void GlobalData::SetIsSoundOn(bool value) {
    SetBool(VariablesDefine::playerpref_setting_sound, value);
}

bool GlobalData::IsVibrateOn() {
    return GetBool(VariablesDefine::playerpref_setting_vibrate, true);
}
void GlobalData::SetIsVibrateOn(bool value) {
    SetBool(VariablesDefine::playerpref_setting_vibrate, value);
}

bool GlobalData::IsNoAds() {
    return GetBool(VariablesDefine::playerpref_setting_noads, true);
}
void GlobalData::SetIsNoAds(bool value) {
    SetBool(VariablesDefine::playerpref_setting_noads, value);
}

// Reading does not clear the flag; it stays true until false is stored through the setter.
bool GlobalData::IsFirstOpen() {
    return GetBool(VariablesDefine::playerpref_firstopen, true);
}
void GlobalData::SetIsFirstOpen(bool value) {
    SetBool(VariablesDefine::playerpref_firstopen, value);
}
