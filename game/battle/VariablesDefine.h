/*
 * Gathers the string constants under which game values are stored, together with the scene names,
 * so that code refers to a constant instead of repeating a text. UserData passes many of them
 * straight to PlayerPrefs; a few are beginnings of keys, to which it appends a type number. A
 * constant may be renamed freely in code, but its text may not change, since a new text would find
 * nothing stored and the value would read as its default.
 */
#pragma once

#include "game/services/core/SavedLevel.h"

// The names of every stored key of the game and of the three game scenes. The texts are what is on
// players' devices: never change one.
struct VariablesDefine {
    // Settings.
    static constexpr const char* playerpref_setting_music = "playerpref_setting_music";
    static constexpr const char* playerpref_setting_sound = "playerpref_setting_sound";
    static constexpr const char* playerpref_setting_vibrate = "playerpref_setting_vibrate";
    static constexpr const char* playerpref_setting_noads = "playerpref_setting_noads";
    static constexpr const char* playerpref_firstopen = "playerpref_firstopen";

    // Progress.
    static constexpr const char* playerpref_player_level = Zelk::Service::SavedLevel::kKey;
    static constexpr const char* playerpref_player_level_challenge = "playerpref_player_level_challenge";
    // Holds a zero-based index. Not to be confused with playerpref_current_boss further down,
    // which is a different key.
    static constexpr const char* playerpref_player_current_boss = "playerpref_player_current_boss";
    // One key per fighter family, each holding an index from 0 to 9.
    static constexpr const char* playerpref_player_melee_unlock_lastest =
        "playerpref_player_melee_unlock_lastest";
    static constexpr const char* playerpref_player_range_unlock_lastest =
        "playerpref_player_range_unlock_lastest";
    static constexpr const char* playerpref_player_coin = "playerpref_player_coin";
    static constexpr const char* playerpref_player_key_claimed_num = "playerpref_player_key_claimed_num";
    // Bought fighters and free cards are counted apart, and each has a key for either family, so a
    // free card does not change the bought count by itself.
    static constexpr const char* playerpref_player_buy_melee = "playerpref_player_buy_melee";
    static constexpr const char* playerpref_player_buy_range = "playerpref_player_buy_range";
    static constexpr const char* playerpref_player_free_melee = "playerpref_player_free_melee";
    static constexpr const char* playerpref_player_free_range = "playerpref_player_free_range";
    // Stored as 1 or 0, as the other flags are; a missing value reads as true.
    static constexpr const char* playerpref_player_first_merge_unit = "playerpref_player_first_merge_unit";
    static constexpr const char* playerpref_player_unlock_challenge = "playerpref_player_unlock_challenge";
    static constexpr const char* playerpref_rating = "playerpref_rating";
    // JSON text of the board, three rows of five cells with null for an empty one.
    static constexpr const char* playerpref_player_matrix_unit = "playerpref_player_matrix_unit";
    // JSON text with the date it belongs to and a flag for each boss; a record from another day is
    // replaced.
    static constexpr const char* playerpref_player_attack_boss = "playerpref_player_attack_boss";
    // A JSON list of level numbers such as [5,10], in which a level is added once.
    static constexpr const char* playerpref_player_level_is_opened_boss_fight_panel =
        "playerpref_player_level_is_opened_boss_fight_panel";
    // Followed by the claim type: 0 free, 1 by rewarded ad.
    static constexpr const char* playerpref_player_level_rise_isClaimed_coin =
        "playerpref_player_level_rise_isClaimed_coin";
    // This text and the two after it lack the prefix that the keys around them carry. Adding it
    // for the sake of order would lose the stored values.
    static constexpr const char* LastPlayDate = "LastPlayDate";
    static constexpr const char* PlayChallangeCount = "PlayChallangeCount";
    static constexpr const char* IsShowUI = "IsShowUI";
    // The coins of a won level until its win screen pays them (see PendingWinCoins).
    static constexpr const char* playerpref_player_pending_win_coin = "playerpref_player_pending_win_coin";

    // Kept for their accessors; nothing in the game calls them.
    static constexpr const char* playerpref_player_tutorial = "playerpref_player_tutorial";
    static constexpr const char* playerpref_player_can_open_panel_rating =
        "playerpref_player_can_open_panel_rating";
    // A missing value reads as true, so the flag has to be set to false once the first opening is
    // over.
    static constexpr const char* playerpref_player_first_open_game = "playerpref_player_first_open_game";
    static constexpr const char* playerpref_player_unlock_boss = "playerpref_player_unlock_boss";
    // Followed by the item type 0, 1 or 2.
    static constexpr const char* playerpref_player_items = "playerpref_player_items_";
    // Followed by the item type.
    static constexpr const char* playerpref_player_skin = "playerpref_player_skin_";
    // Holds month/day/year and a 24-hour time as text, not a number of seconds.
    static constexpr const char* playerpref_last_time_get_coin = "playerpref_last_time_get_coin";

    // Declared and never read.
    static constexpr const char* default_list_zero = "[0]";
    static constexpr const char* default_string = "default";
    static constexpr const char* name_sound = "Sound_";
    static constexpr const char* playerpref_remoteconfig_prefix = "playerpref_remote_config_";
    static constexpr const char* playerpref_player_level_save_data = "playerpref_player_level_save_data_";
    static constexpr const char* playerpref_current_boss = "playerpref_current_boss";
    static constexpr const char* playerpref_win_battle_boss = "playerpref_win_battle_boss";
    // Here the constant's own name ends in an underscore as well, unlike the prefixes above, where
    // just the text does.
    static constexpr const char* playerpref_unlock_beat_ = "playerpref_unlock_beat_";
    static constexpr const char* playerpref_player_start_wumbrel_unit_num =
        "playerpref_player_start_wumbrel_unit_num";
    static constexpr const char* playerpref_player_income = "playerpref_player_income";
    static constexpr const char* playerpref_player_income_index = "playerpref_player_income_index";
    static constexpr const char* playerpref_player_current_language = "playerpref_player_current_language";

    // Scenes.
    static constexpr const char* scene_challenge = "Challenge";
    static constexpr const char* scene_game = "Game";
    static constexpr const char* scene_boss = "Boss";
};
