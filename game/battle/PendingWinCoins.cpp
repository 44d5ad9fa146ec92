/*
 * Keeps the coins of one win as a JSON record in the preferences, so that a run that stops before
 * payment can be settled at the next start. Owe writes the record, Pay adds the final total to it,
 * sets the player's coins and then clears it. SettleOnStart tells from the record and the saved
 * level how far the last run got, and finishes or drops the debt.
 */
#include "game/battle/PendingWinCoins.h"

#include <climits>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"
#include "game/framework/extensions/IntExtensions.h"

using com::zelk::extensions::ints::IntExtensions;
using engine::Json;
using engine::PlayerPrefs;

namespace {

// A whole number within the range of an int, or none.
std::optional<int> IntField(const Json& root, const char* name) {
    auto it = root.find(name);
    if (it == root.end() || !it->is_number_integer()) return std::nullopt;
    // Unsigned values are checked on their own, because one beyond the signed range would wrap
    // when read as long long: 18446744073709551615 would pass as -1.
    if (it->is_number_unsigned()) {
        const auto value = it->get<unsigned long long>();
        if (value > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = it->get<long long>();
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int LevelOf(ModeBattle mode) {
    return mode == ModeBattle::Challenge ? UserData::CurrentLevelChallenge() : UserData::CurrentLevel();
}

}  // namespace

std::string PendingWinCoins::Record::ToJson() const {
    Json record = Json::object();
    record["Mode"] = static_cast<int>(Mode);
    record["Level"] = Level;
    record["Coin"] = Coin;
    // Written only once Pay has fixed the total; its presence marks a payment that has begun.
    if (CoinTotal) record["CoinTotal"] = *CoinTotal;
    return record.dump();
}

std::optional<PendingWinCoins::Record> PendingWinCoins::Record::FromJson(std::string_view text,
                                                                         std::string* problem) {
    auto refuse = [problem](const char* why) -> std::optional<Record> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return refuse("not valid JSON");
    if (!root.is_object()) return refuse("not a record");
    Record record;
    const std::optional<int> mode = IntField(root, "Mode");
    // Checked before the cast, so the enum only receives a mode that LevelOf can look up; a boss
    // record is refused, just as Owe writes none.
    if (!mode ||
        (*mode != static_cast<int>(ModeBattle::Normal) && *mode != static_cast<int>(ModeBattle::Challenge)))
        return refuse("Mode is not a mode with levels");
    record.Mode = static_cast<ModeBattle>(*mode);
    const std::optional<int> level = IntField(root, "Level");
    if (!level) return refuse("Level is not a whole number");
    record.Level = *level;
    const std::optional<int> coin = IntField(root, "Coin");
    if (!coin || *coin < 0) return refuse("Coin is not a whole number of at least 0");
    record.Coin = *coin;
    if (root.contains("CoinTotal")) {
        record.CoinTotal = IntField(root, "CoinTotal");
        // A damaged total refuses the whole record. Treated as absent, it would look like an
        // unpaid win and could pay twice.
        if (!record.CoinTotal) return refuse("CoinTotal is not a whole number");
    }
    return record;
}

// An unreadable record is reported as none but stays stored; SettleOnStart is what clears it.
std::optional<PendingWinCoins::Record> PendingWinCoins::Find() {
    const std::string text = PlayerPrefs::GetString(VariablesDefine::playerpref_player_pending_win_coin, "");
    if (text.empty()) return std::nullopt;
    std::string why;
    std::optional<Record> record = Record::FromJson(text, &why);
    if (!record)
        engine::Log::Warning(std::string("The saved value under '") +
                             VariablesDefine::playerpref_player_pending_win_coin + "' cannot be read (" +
                             why + "); no coins of a win are owed.");
    return record;
}

void PendingWinCoins::Store(const Record& record) {
    PlayerPrefs::SetString(VariablesDefine::playerpref_player_pending_win_coin, record.ToJson());
}

void PendingWinCoins::End() {
    PlayerPrefs::SetString(VariablesDefine::playerpref_player_pending_win_coin, "");
}

void PendingWinCoins::Owe(ModeBattle mode, int levelAfter, int coin) {
    if (mode == ModeBattle::Boss) return;
    Record record;
    record.Mode = mode;
    record.Level = levelAfter;
    // A negative amount is stored as 0, because FromJson would refuse the record otherwise.
    record.Coin = coin < 0 ? 0 : coin;
    Store(record);
}

int PendingWinCoins::Pay(int amount) {
    const int total = IntExtensions::AddClamped(UserData::Coin(), amount, INT_MIN, INT_MAX);
    std::optional<Record> record = Find();
    if (record) {
        // The total is stored before the coins change, so repeating the payment is harmless. With
        // 500 coins and 200 won the record holds 700, and a stop on either side of SetCoin ends at
        // 700 after the next start, not 900.
        record->CoinTotal = total;
        Store(*record);
    }
    UserData::SetCoin(total);
    // Cleared last; ending the record before SetCoin could lose the coins if the run stopped
    // between the two.
    if (record) End();
    return total;
}

void PendingWinCoins::SettleOnStart() {
    std::optional<Record> record = Find();
    if (!record) {
        // An unreadable record owes nothing and is not read again.
        if (!PlayerPrefs::GetString(VariablesDefine::playerpref_player_pending_win_coin, "").empty()) End();
        return;
    }
    if (record->CoinTotal) {
        UserData::SetCoin(*record->CoinTotal);
        End();
        engine::Log::Info("The coins of the last win were paid before the game stopped; the total is " +
                          std::to_string(*record->CoinTotal) + ".");
        return;
    }
    // Owe runs before the level is raised. A record with level 5 while the saved level is still 4
    // means the win itself was not stored, so the level can be won again.
    if (LevelOf(record->Mode) != record->Level) {
        End();
        engine::Log::Info("The last win stopped before its level was stored; it owes no coins.");
        return;
    }
    // Here the level was stored but no payment had begun, so Pay finds this same record and takes
    // it through the usual steps.
    const int total = Pay(record->Coin);
    engine::Log::Info("Paid the " + std::to_string(record->Coin) +
                      " coins of a win whose screen never paid them; the total is " + std::to_string(total) +
                      ".");
}
