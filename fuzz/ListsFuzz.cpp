// The stored lists of levels and claims, and the stored numbers beside them.
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(fuzz::AsText(data, size));
    engine::PlayerPrefs::UseMemoryStore();
    engine::PlayerPrefs::SetString(VariablesDefine::playerpref_player_level_is_opened_boss_fight_panel, text);
    engine::PlayerPrefs::SetString(
        std::string(VariablesDefine::playerpref_player_level_rise_isClaimed_coin) + "0", text);
    // The first two reads run over the raw input and their results are dropped. After the set,
    // level 7 must be found whatever text was stored before.
    UserData::GetListLevelIsOpenedBossFightPanel();
    UserData::ThisLevelIsOpenedBossFightPanel(7);
    UserData::SetThisLevelIsOpenedBossFightPanel(7);
    if (!UserData::ThisLevelIsOpenedBossFightPanel(7)) __builtin_trap();
    UserData::SetIsClaimedCoinInLevelRise(0, 3);
    if (!UserData::IsClaimedCoin(0, 3)) __builtin_trap();

    // The first bytes as stored numbers: every read is in range and a step on it saturates.
    int value = 0;
    // Packs up to four bytes, the first one highest: bytes 1 and 2 give 258, and an empty input
    // gives 0. The shift is done unsigned, so a large first byte can make the value negative
    // without signed overflow.
    for (size_t i = 0; i < sizeof value && i < size; ++i)
        value = static_cast<int>(static_cast<unsigned>(value) << 8 | data[i]);
    for (const char* key :
         {VariablesDefine::playerpref_player_level, VariablesDefine::playerpref_player_free_melee,
          VariablesDefine::playerpref_player_melee_unlock_lastest, VariablesDefine::playerpref_player_coin})
        engine::PlayerPrefs::SetInt(key, value);
    // The getters must bring a bad number into range: a stored -1 still has to read as level 1 or
    // more and as no fewer than 0 coins.
    if (UserData::CurrentLevel() < 1 || UserData::CountFreeMeleeUnit() > UserData::kMaxFreeCards ||
        UserData::MeleeUnitUnlockLastest() > UserData::kLastUnitIndex || UserData::Coin() < 0)
        __builtin_trap();
    return 0;
}
