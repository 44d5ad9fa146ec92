/*
 * Keeps the player's progress in the preferences store and turns what is stored there into values
 * the game can use. The accessors hold no state of their own: a getter reads its key, mostly
 * through a helper in the anonymous namespace that clamps or checks the value and falls back to a
 * default, and the matching setter writes the same key. Numbers, 0/1 flags and small JSON texts
 * share the one store. Adding to a list or marking a boss reads the stored text, changes it and
 * writes it back whole. The boss check and the last coin time also write from their getter when
 * nothing usable is stored.
 */
#include "game/battle/UserData.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/core/AssetFiles.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BossSaveData.h"
#include "game/battle/VariablesDefine.h"

using engine::Json;
using engine::PlayerPrefs;

namespace {

// The default counts when the key is missing. A stored number other than 1, such as 2 or -1, reads
// as false even where the default is true.
bool GetBool(const char* key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(const char* key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// Every stored number is read and written through these two: a value edited outside the game (or
// left by an older build) is brought into its meaningful range, so the game's arithmetic on it
// starts from a sane value. Sums on them saturate (IntExtensions::AddClamped).
int GetInRange(const char* key, int defaultValue, int min, int max) {
    // The default passes through the clamp too, so it has to lie within min..max to come back
    // unchanged. The store is not corrected by a read: 7 stored for the keys comes back as 3,
    // while the 7 stays until the next write.
    return std::clamp(PlayerPrefs::GetInt(key, defaultValue), min, max);
}
void SetInRange(const char* key, int value, int min, int max) {
    PlayerPrefs::SetInt(key, std::clamp(value, min, max));
}

// The upper bound for values that have a meaningful minimum but no limit of their own, such as
// coins and levels.
constexpr int kIntMax = std::numeric_limits<int>::max();

// The fallback is a phrase that ends the logged sentence, so it is written without a full stop:
// "using an empty list".
void WarnUnreadable(const std::string& key, const std::string& why, const char* fallback) {
    engine::Log::Warning("The saved value under '" + key + "' cannot be read (" + why + "); " + fallback +
                         ".");
}

// Nothing is put between the two parts, so a separator has to be in the key itself:
// "playerpref_player_items_" with type 2 gives "playerpref_player_items_2", while the claimed-coin
// key with type 1 ends in "coin1".
std::string TypedKey(const char* key, int type) {
    return key + std::to_string(type);
}

// Reads a JSON list such as [1,4,7]. A missing key reads as "[]" and so gives an empty list
// without a warning; text of the wrong shape gives an empty list with one.
std::vector<int> ReadIntList(const std::string& key) {
    const std::string text = PlayerPrefs::GetString(key, "[]");
    // The last argument turns exceptions off: bad text comes back as a discarded value, which the
    // next check catches, instead of a throw that would reach the accessor's caller.
    const Json root = Json::parse(text, nullptr, false);
    std::string why;
    if (root.is_discarded()) {
        why = "not valid JSON";
    } else if (!root.is_array()) {
        why = "not a list";
    } else {
        std::vector<int> out;
        out.reserve(root.size());
        for (const Json& item : root) {
            // A number written with a fraction is refused even when it is whole: [1,2.0] fails at
            // 2.0. The range is checked in the wider type first, because converting straight to
            // int would silently change a number that does not fit.
            if (!item.is_number_integer() || item.get<long long>() < std::numeric_limits<int>::min() ||
                item.get<long long>() > std::numeric_limits<int>::max()) {
                why = "the list holds something other than whole numbers";
                // One bad item refuses the whole list; the items already collected are dropped
                // rather than returned as a partial list.
                break;
            }
            out.push_back(item.get<int>());
        }
        // An empty reason is the sign of success here; with a reason set, control falls through to
        // the warning below.
        if (why.empty()) return out;
    }
    WarnUnreadable(key, why, "using an empty list");
    return {};
}

bool ListContains(const std::string& key, int value) {
    const std::vector<int> list = ReadIntList(key);
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Adds value as a set would: with [1,3] stored, adding 3 keeps [1,3] and adding 5 gives [1,3,5].
// The text is rewritten either way. An unreadable list counts as empty, so this write replaces it
// with a list of just the new value.
void AddToIntList(const std::string& key, int value) {
    std::vector<int> list = ReadIntList(key);
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
    Json out = Json::array();
    for (int v : list) out.push_back(v);
    PlayerPrefs::SetString(key, out.dump());
}

// Checked before a claim key is built, so that a wrong type cannot create a further list in the
// store.
bool IsClaimType(int type) {
    return type == 0 || type == 1;
}
bool IsItemType(int type) {
    return type >= 0 && type <= 2;
}

// The stored record, or none when absent, empty or unreadable.
std::optional<BossSaveData> ReadBossRecord() {
    const std::string text = PlayerPrefs::GetString(VariablesDefine::playerpref_player_attack_boss, "");
    if (text.empty()) return std::nullopt;
    std::string why;
    std::optional<BossSaveData> record = BossSaveData::FromJson(text, &why);
    if (!record) WarnUnreadable(VariablesDefine::playerpref_player_attack_boss, why, "starting a new record");
    return record;
}

void StoreBossRecord(const BossSaveData& record) {
    PlayerPrefs::SetString(VariablesDefine::playerpref_player_attack_boss, record.ToJson());
}

// The record carries the day of the year as well as the full date, but it is the full date that
// IsTodaysRecord compares.
BossSaveData NewBossRecord(const engine::Date& today) {
    BossSaveData record;
    record.LastestDaySave = today.DayOfYear();
    record.LastestDateSave = today.ToCompactString();
    return record;
}

// A record kept before the full date was stored cannot be proven to be today's: its day of the
// year matches the same day of every other year. It counts as a new day, so the player keeps the
// day's free fights rather than finding the bosses locked.
bool IsTodaysRecord(const BossSaveData& record, const engine::Date& today) {
    return !record.LastestDateSave.empty() && record.LastestDateSave == today.ToCompactString();
}

// Has to hold before an index is used on the flags: a negative number cast to size_t would turn
// into a huge subscript.
bool IsBossIndex(int idBoss) {
    return idBoss >= 0 && idBoss < BossSaveData::kBossCount;
}

// The general date-time pattern of the invariant culture, the one the game's texts use.
std::string FormatDateTime(const engine::DateTime& t) {
    char buf[32];
    // Month comes before day, and each part is padded with zeros, so the text has a fixed 19
    // characters for a four-digit year and fits the buffer with room to spare. ParseDateTime reads
    // the same order.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.date.month, t.date.day, t.date.year,
                  t.hour, t.minute, t.second);
    return buf;
}

// The counterpart of FormatDateTime. It is a little more lenient, as the widths are maximums:
// 9:05:00 is accepted as well as 09:05:00.
std::optional<engine::DateTime> ParseDateTime(const std::string& text) {
    engine::DateTime t;
    int used = 0;
    // The %n stores how many characters were consumed and is not part of the returned count, hence
    // 6 for seven targets. Comparing it with the text's length refuses anything left over after
    // the seconds.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.date.month, &t.date.day, &t.date.year,
                    &t.hour, &t.minute, &t.second, &used) != 6 ||
        static_cast<size_t>(used) != text.size())
        return std::nullopt;
    // The month is tested first, so DaysInMonth is asked about months 1 to 12 and no others. The
    // year goes with it because the length of February depends on it.
    if (t.date.month < 1 || t.date.month > 12 || t.date.day < 1 ||
        t.date.day > engine::Date::DaysInMonth(t.date.year, t.date.month) || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

}  // namespace

// Read through SavedLevel, whose key is the one the setter below writes; the two have to stay on
// the same key.
int UserData::CurrentLevel() {
    return Zelk::Service::SavedLevel::Current();
}
void UserData::SetCurrentLevel(int value) {
    SetInRange(VariablesDefine::playerpref_player_level, value, 1, kIntMax);
}

int UserData::CurrentLevelChallenge() {
    return GetInRange(VariablesDefine::playerpref_player_level_challenge, 1, 1, kIntMax);
}
void UserData::SetCurrentLevelChallenge(int value) {
    SetInRange(VariablesDefine::playerpref_player_level_challenge, value, 1, kIntMax);
}

// With nothing stored the answer is index 1, not 0, although 0 is a valid boss.
int UserData::CurrentBoss() {
    return GetInRange(VariablesDefine::playerpref_player_current_boss, 1, 0, BossSaveData::kBossCount - 1);
}
void UserData::SetCurrentBoss(int value) {
    SetInRange(VariablesDefine::playerpref_player_current_boss, value, 0, BossSaveData::kBossCount - 1);
}

// An index, not a level number: 0 is the first level of the family and 9 the last, so a stored 12
// reads as 9.
int UserData::MeleeUnitUnlockLastest() {
    return GetInRange(VariablesDefine::playerpref_player_melee_unlock_lastest, 0, 0, kLastUnitIndex);
}
void UserData::SetMeleeUnitUnlockLastest(int value) {
    SetInRange(VariablesDefine::playerpref_player_melee_unlock_lastest, value, 0, kLastUnitIndex);
}

int UserData::RangeUnitUnlockLastest() {
    return GetInRange(VariablesDefine::playerpref_player_range_unlock_lastest, 0, 0, kLastUnitIndex);
}
void UserData::SetRangeUnitUnlockLastest(int value) {
    SetInRange(VariablesDefine::playerpref_player_range_unlock_lastest, value, 0, kLastUnitIndex);
}

// A player with no stored amount starts with 200 coins. A negative amount is raised to 0 on both
// reading and writing, so a purchase that costs more than is held cannot leave a debt.
int UserData::Coin() {
    return GetInRange(VariablesDefine::playerpref_player_coin, 200, 0, kIntMax);
}
void UserData::SetCoin(int value) {
    SetInRange(VariablesDefine::playerpref_player_coin, value, 0, kIntMax);
}

int UserData::KeyClaimedNum() {
    return GetInRange(VariablesDefine::playerpref_player_key_claimed_num, 0, 0, kMaxKeys);
}
void UserData::SetKeyClaimedNum(int value) {
    // Below 0 the player would owe keys and lose the next one picked up.
    SetInRange(VariablesDefine::playerpref_player_key_claimed_num, value, 0, kMaxKeys);
}

int UserData::CountBuyMeleeUnit() {
    return GetInRange(VariablesDefine::playerpref_player_buy_melee, 0, 0, kIntMax);
}
void UserData::SetCountBuyMeleeUnit(int value) {
    SetInRange(VariablesDefine::playerpref_player_buy_melee, value, 0, kIntMax);
}

int UserData::CountBuyRangeUnit() {
    return GetInRange(VariablesDefine::playerpref_player_buy_range, 0, 0, kIntMax);
}
void UserData::SetCountBuyRangeUnit(int value) {
    SetInRange(VariablesDefine::playerpref_player_buy_range, value, 0, kIntMax);
}

// A count above the limit is cut without notice: setting 1005 stores 999.
int UserData::CountFreeMeleeUnit() {
    return GetInRange(VariablesDefine::playerpref_player_free_melee, 0, 0, kMaxFreeCards);
}
void UserData::SetCountFreeMeleeUnit(int value) {
    SetInRange(VariablesDefine::playerpref_player_free_melee, value, 0, kMaxFreeCards);
}

int UserData::CountFreeRangeUnit() {
    return GetInRange(VariablesDefine::playerpref_player_free_range, 0, 0, kMaxFreeCards);
}
void UserData::SetCountFreeRangeUnit(int value) {
    SetInRange(VariablesDefine::playerpref_player_free_range, value, 0, kMaxFreeCards);
}

// True until the flag is set to false, unlike the unlock flags below, which start out false.
bool UserData::IsFirstMergeUnit() {
    return GetBool(VariablesDefine::playerpref_player_first_merge_unit, true);
}
void UserData::SetIsFirstMergeUnit(bool value) {
    SetBool(VariablesDefine::playerpref_player_first_merge_unit, value);
}

bool UserData::IsUnlockChallengeMode() {
    return GetBool(VariablesDefine::playerpref_player_unlock_challenge, false);
}
void UserData::SetIsUnlockChallengeMode(bool value) {
    SetBool(VariablesDefine::playerpref_player_unlock_challenge, value);
}

bool UserData::IsOpenedRating() {
    return GetBool(VariablesDefine::playerpref_rating, false);
}
void UserData::SetIsOpenedRating(bool value) {
    SetBool(VariablesDefine::playerpref_rating, value);
}

// The text is passed through without a check in either direction, and is empty before the first
// write; the caller does the comparing of dates.
std::string UserData::LastPlayDate() {
    return PlayerPrefs::GetString(VariablesDefine::LastPlayDate, "");
}
void UserData::SetLastPlayDate(const std::string& value) {
    PlayerPrefs::SetString(VariablesDefine::LastPlayDate, value);
}

int UserData::PlayChallangeCount() {
    return GetInRange(VariablesDefine::PlayChallangeCount, 0, 0, kIntMax);
}
void UserData::SetPlayChallangeCount(int value) {
    SetInRange(VariablesDefine::PlayChallangeCount, value, 0, kIntMax);
}

// There are three outcomes: no text gives an empty board quietly, a refused text gives an empty
// board with a warning, and a readable board with some dropped cells is used with a warning that
// names them.
UnitSaveGrid UserData::LoadMatrixUnitData() {
    const std::string text = PlayerPrefs::GetString(VariablesDefine::playerpref_player_matrix_unit, "");
    if (text.empty()) return UnitSaveGrid{};
    UnitSaveGridReading reading = UnitSaveGridFromJson(text);
    if (!reading.grid) {
        WarnUnreadable(VariablesDefine::playerpref_player_matrix_unit, reading.problem,
                       "starting from an empty board");
        return UnitSaveGrid{};
    }
    // A problem beside a valid grid is not a failure: the remaining cells are kept, so one unknown
    // fighter does not cost the player the board.
    if (!reading.problem.empty())
        engine::Log::Warning(std::string("The saved board under '") +
                             VariablesDefine::playerpref_player_matrix_unit + "': " + reading.problem + ".");
    return *reading.grid;
}

void UserData::SaveMatrixUnitData(const UnitSaveGrid& grid) {
    PlayerPrefs::SetString(VariablesDefine::playerpref_player_matrix_unit, UnitSaveGridToJson(grid));
}

// Not a pure query: when there is no record for today it stores a new one, even for an index that
// is no boss. With today's record in place an index outside the range just answers false.
bool UserData::IsAttackBossToday(int idBoss) {
    // The date is taken once and used for both the comparison and the new record, so the two agree
    // even if midnight passes during the call.
    const engine::Date today = engine::Calendar::Today();
    std::optional<BossSaveData> record = ReadBossRecord();
    if (record && IsTodaysRecord(*record, today))
        return IsBossIndex(idBoss) && record->HasAttackBossToday[static_cast<size_t>(idBoss)];
    StoreBossRecord(NewBossRecord(today));
    return false;
}

// The index is refused before the store is touched, so a bad call neither writes a flag nor starts
// a new day's record.
void UserData::SetAttackBossToday(int idBoss) {
    if (!IsBossIndex(idBoss)) {
        engine::Log::Warning("There is no boss " + std::to_string(idBoss) + " in the daily boss record.");
        return;
    }
    const engine::Date today = engine::Calendar::Today();
    std::optional<BossSaveData> record = ReadBossRecord();
    // Replacing a stale record also drops its flags: if bosses 0 and 2 were marked yesterday and 4
    // is marked today, the marks for 0 and 2 do not carry over. Without this they would stay
    // locked under the new date.
    if (!record || !IsTodaysRecord(*record, today)) record = NewBossRecord(today);
    record->LastestDateSave = today.ToCompactString();
    record->HasAttackBossToday[static_cast<size_t>(idBoss)] = true;
    StoreBossRecord(*record);
}

bool UserData::ThisLevelIsOpenedBossFightPanel(int level) {
    return ListContains(VariablesDefine::playerpref_player_level_is_opened_boss_fight_panel, level);
}
std::vector<int> UserData::GetListLevelIsOpenedBossFightPanel() {
    return ReadIntList(VariablesDefine::playerpref_player_level_is_opened_boss_fight_panel);
}
void UserData::SetThisLevelIsOpenedBossFightPanel(int level) {
    AddToIntList(VariablesDefine::playerpref_player_level_is_opened_boss_fight_panel, level);
}

// The type test comes first and short-circuits, so a wrong type answers false without reading the
// store or logging.
bool UserData::IsClaimedCoin(int type, int id) {
    return IsClaimType(type) &&
           ListContains(TypedKey(VariablesDefine::playerpref_player_level_rise_isClaimed_coin, type), id);
}
std::vector<int> UserData::GetListLevelRiseIsClaimedCoin(int type) {
    if (!IsClaimType(type)) return {};
    return ReadIntList(TypedKey(VariablesDefine::playerpref_player_level_rise_isClaimed_coin, type));
}
// A wrong type is logged here, whereas the two readers above quietly answer false or an empty
// list: a lost claim matters more than a question about nothing.
void UserData::SetIsClaimedCoinInLevelRise(int type, int id) {
    if (!IsClaimType(type)) {
        engine::Log::Warning("There is no level-reward claim of type " + std::to_string(type) + ".");
        return;
    }
    AddToIntList(TypedKey(VariablesDefine::playerpref_player_level_rise_isClaimed_coin, type), id);
}

bool UserData::IsDoneTutorial() {
    return GetBool(VariablesDefine::playerpref_player_tutorial, false);
}
void UserData::SetIsDoneTutorial(bool value) {
    SetBool(VariablesDefine::playerpref_player_tutorial, value);
}

bool UserData::canOpenPanelRating() {
    return GetBool(VariablesDefine::playerpref_player_can_open_panel_rating, false);
}
void UserData::SetCanOpenPanelRating(bool value) {
    SetBool(VariablesDefine::playerpref_player_can_open_panel_rating, value);
}

bool UserData::IsFirstOpenGame() {
    return GetBool(VariablesDefine::playerpref_player_first_open_game, true);
}
void UserData::SetIsFirstOpenGame(bool value) {
    SetBool(VariablesDefine::playerpref_player_first_open_game, value);
}

bool UserData::IsUnlockBossMode() {
    return GetBool(VariablesDefine::playerpref_player_unlock_boss, false);
}
void UserData::SetIsUnlockBossMode(bool value) {
    SetBool(VariablesDefine::playerpref_player_unlock_boss, value);
}

// Items follow the same scheme as the claimed coins, with one list per type and ids in the order
// they were first added.
bool UserData::IsUnlockItem(int type, int id) {
    return IsItemType(type) && ListContains(TypedKey(VariablesDefine::playerpref_player_items, type), id);
}
std::vector<int> UserData::GetListItemUnlock(int type) {
    if (!IsItemType(type)) return {};
    return ReadIntList(TypedKey(VariablesDefine::playerpref_player_items, type));
}
void UserData::SetUnlockItem(int type, int id) {
    if (!IsItemType(type)) {
        engine::Log::Warning("There is no item type " + std::to_string(type) + ".");
        return;
    }
    AddToIntList(TypedKey(VariablesDefine::playerpref_player_items, type), id);
}

// Skin 1 is the answer for a type that has no stored choice. The id is returned as stored and is
// not compared with the unlocked items.
int UserData::GetSkinIdUsed(int type) {
    return PlayerPrefs::GetInt(TypedKey(VariablesDefine::playerpref_player_skin, type), 1);
}
void UserData::SetSkinIdUsed(int type, int id) {
    PlayerPrefs::SetInt(TypedKey(VariablesDefine::playerpref_player_skin, type), id);
}

engine::DateTime UserData::LastTimeGetCoin() {
    const char* key = VariablesDefine::playerpref_last_time_get_coin;
    // Separates a missing key, which is normal and goes unlogged, from a stored text that does not
    // parse, which earns a warning before both end in the same fallback.
    if (PlayerPrefs::HasKey(key)) {
        const std::string text = PlayerPrefs::GetString(key, "");
        if (std::optional<engine::DateTime> stored = ParseDateTime(text)) return *stored;
        WarnUnreadable(key, "not a date and time", "taking a day ago");
    }
    const engine::DateTime dayAgo = engine::Calendar::Now().AddDays(-1);
    // Stored at once so that later calls give the same moment; otherwise the answer would move
    // along with the clock and the time since the last coins would stay at one day. It also
    // replaces an unreadable text, so the warning does not repeat.
    SetLastTimeGetCoin(dayAgo);
    return dayAgo;
}
void UserData::SetLastTimeGetCoin(const engine::DateTime& value) {
    PlayerPrefs::SetString(VariablesDefine::playerpref_last_time_get_coin, FormatDateTime(value));
}
