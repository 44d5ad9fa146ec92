#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/battle/ModeBattle.h"

// The coins of a won normal level or challenge, from the moment the win raises the stored level until
// the win screen pays them. The level is stored at the win while the coins wait for the player's
// choice on that screen, so the coins owed are stored with it: a quit or crash in between never loses
// them, and the next start pays them.
//
// The store commits one key at a time, so every step leaves a record that says what to do next:
// owed (written before the level is raised; a record whose level was never reached is dropped), then
// paying (the coin total to reach, written before the coins), then gone. Replaying a paying record
// only sets that total again, so no kill pays twice.
class PendingWinCoins {
public:
    struct Record {
        ModeBattle Mode = ModeBattle::Normal;
        // The mode's stored level once the win has raised it.
        int Level = 0;
        // The plain amount of the win.
        int Coin = 0;
        // Set while paying: the saved coins once paid.
        std::optional<int> CoinTotal;

        // {"Mode":0,"Level":5,"Coin":1100} and, while paying, "CoinTotal":1300.
        std::string ToJson() const;
        static std::optional<Record> FromJson(std::string_view text, std::string* problem = nullptr);
    };

    // Stores the coins owed for the win that raises the mode's level to levelAfter; called just before
    // the level is raised. Wins without a level step (bosses) owe nothing here.
    static void Owe(ModeBattle mode, int levelAfter, int coin);
    // Adds amount to the saved coins (kept within the range of an int) and ends the owed win, if any.
    // Returns the new total.
    static int Pay(int amount);
    // At start-up: pays a win whose screen never paid it, finishes a payment cut short, and drops a
    // record whose level was never raised.
    static void SettleOnStart();

    // The stored record, or none (absent, ended or unreadable).
    static std::optional<Record> Find();

private:
    static void Store(const Record& record);
    static void End();
};
