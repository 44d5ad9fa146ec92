#pragma once

#include "game/battle/ModeBattle.h"

class GamePanel;

// The screens of a game scene on one canvas, with the scene's panel registry: the heads-up and arena
// screens, the new-fighter card, the fighter collection, the result screens and, in the scene "Game",
// the home screen with its settings (ScreensContent). Every panel starts hidden.
class GameUi {
public:
    static constexpr const char* kBtnBuyMelee = "BtnBuyMelee";
    static constexpr const char* kBtnBuyRanged = "BtnBuyRanged";
    static constexpr const char* kBtnFight = "BtnFight";
    static constexpr const char* kBtnCharacter = "BtnCharacter";
    static constexpr const char* kBtnBuyCoinByAds = "BtnBuyCoinByAds";
    static constexpr const char* kBtnHiddenUi = "BtnHiddenUi";
    static constexpr int kCoinIcons = 8;

    // Returns the heads-up screen.
    static GamePanel* Build(ModeBattle mode);
};
