// The daily boss record, read directly and through the player's data on a fixed day.
#include "engine/core/Calendar.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "game/battle/BossSaveData.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    // A record that could be read must be readable again from its own ToJson; the contents are not
    // compared.
    if (auto record = BossSaveData::FromJson(text))
        if (!BossSaveData::FromJson(record->ToJson())) __builtin_trap();
    // With the day fixed, the same input gives the same answer on any date the fuzzer runs.
    engine::Calendar::SetFixed({2026, 2, 14});
    engine::PlayerPrefs::UseMemoryStore();
    engine::PlayerPrefs::SetString(VariablesDefine::playerpref_player_attack_boss, std::string(text));
    // Takes in -1 and kBossCount themselves, so the edges of the range are asked too.
    for (int boss = -1; boss <= BossSaveData::kBossCount; ++boss) UserData::IsAttackBossToday(boss);
    UserData::SetAttackBossToday(2);
    if (!UserData::IsAttackBossToday(2)) __builtin_trap();
    return 0;
}
