#pragma once

#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "game/battle/UnitSave.h"

// The player's progress in the preferences store. Every accessor reads or writes the store at once and
// nothing is cached, so two readers always agree. Main thread only.
//
// A stored number is read and written within its meaningful range (levels from 1, indexes to the kinds
// and bosses that exist, counts from 0 up to their limit below), whatever the store holds.
//
// A stored text that cannot be read (not JSON, or the wrong shape) counts as absent: the reader gives
// the default and logs a warning, so one bad value never blocks a level.
class UserData {
public:
    // 1-based normal level.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // 1-based challenge level.
    static int CurrentLevelChallenge();
    static void SetCurrentLevelChallenge(int value);
    // Index (0..5) of the boss fight to play.
    static int CurrentBoss();
    static void SetCurrentBoss(int value);
    // Highest level index reached by merging, per family.
    static int MeleeUnitUnlockLastest();
    static void SetMeleeUnitUnlockLastest(int value);
    static int RangeUnitUnlockLastest();
    static void SetRangeUnitUnlockLastest(int value);
    static int Coin();
    static void SetCoin(int value);
    // Keys for the lucky box: stored within 0..3.
    static int KeyClaimedNum();
    static void SetKeyClaimedNum(int value);
    // Fighters bought so far per family; they set the next price.
    static int CountBuyMeleeUnit();
    static void SetCountBuyMeleeUnit(int value);
    static int CountBuyRangeUnit();
    static void SetCountBuyRangeUnit(int value);
    // Free cards held per family.
    static int CountFreeMeleeUnit();
    static void SetCountFreeMeleeUnit(int value);
    static int CountFreeRangeUnit();
    static void SetCountFreeRangeUnit(int value);

    static bool IsFirstMergeUnit();
    static void SetIsFirstMergeUnit(bool value);
    static bool IsUnlockChallengeMode();
    static void SetIsUnlockChallengeMode(bool value);
    static bool IsOpenedRating();
    static void SetIsOpenedRating(bool value);

    // Daily challenge: the local date ("yyyyMMdd") of the last reset of the count, and the starts since.
    static std::string LastPlayDate();
    static void SetLastPlayDate(const std::string& value);
    static int PlayChallangeCount();
    static void SetPlayChallangeCount(int value);

    // The saved board; a grid of empty cells when nothing (readable) is stored.
    static UnitSaveGrid LoadMatrixUnitData();
    static void SaveMatrixUnitData(const UnitSaveGrid& grid);

    // Whether boss idBoss (0..5) was fought today; starts a fresh record on a new local date.
    static bool IsAttackBossToday(int idBoss);
    // Marks boss idBoss as fought today (also starting a fresh record on a new date).
    static void SetAttackBossToday(int idBoss);

    // Levels at which the boss panel opened by itself.
    static bool ThisLevelIsOpenedBossFightPanel(int level);
    static std::vector<int> GetListLevelIsOpenedBossFightPanel();
    static void SetThisLevelIsOpenedBossFightPanel(int level);

    // Claimed rungs of the level-reward ladder; type 0 the free claim, 1 the claim by rewarded ad.
    // Another type has no list.
    static bool IsClaimedCoin(int type, int id);
    static std::vector<int> GetListLevelRiseIsClaimedCoin(int type);
    static void SetIsClaimedCoinInLevelRise(int type, int id);

    // Accessors that nothing in the game calls.
    static bool IsDoneTutorial();
    static void SetIsDoneTutorial(bool value);
    static bool canOpenPanelRating();
    static void SetCanOpenPanelRating(bool value);
    static bool IsFirstOpenGame();
    static void SetIsFirstOpenGame(bool value);
    static bool IsUnlockBossMode();
    static void SetIsUnlockBossMode(bool value);
    // Unlocked items per type 0..2.
    static bool IsUnlockItem(int type, int id);
    static std::vector<int> GetListItemUnlock(int type);
    static void SetUnlockItem(int type, int id);
    static int GetSkinIdUsed(int type);
    static void SetSkinIdUsed(int type, int id);
    // Stored as the general date-time text "MM/dd/yyyy HH:mm:ss". When absent (or unreadable) the
    // getter takes the current local time minus one day and stores it.
    static engine::DateTime LastTimeGetCoin();
    static void SetLastTimeGetCoin(const engine::DateTime& value);

    static inline int Inter_natives_count = 0;
    static inline int native_fake_couter = 0;

    static constexpr int kMaxKeys = 3;
    // Free cards held per family; more than a player could ever spend.
    static constexpr int kMaxFreeCards = 999;
    // The index of a family's highest level (M10, R10).
    static constexpr int kLastUnitIndex = 9;
};
