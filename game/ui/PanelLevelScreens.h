/*
 * Lets level code drive the home, game, arena and result screens through the LevelScreens
 * interface without naming a panel class. It adds no fields, so what the screens show is kept by
 * the panels.
 */
#pragma once

#include "game/battle/LevelScreens.h"

// The level's screens through the panels the UI manager holds.
class PanelLevelScreens : public LevelScreens {
public:
    void ShowHome() override;
    void HideHome() override;
    void ShowGame() override;
    void HideGame() override;
    void SetActiveAdverty(bool isActive) override;
    void SetActiveNativeAds(bool isActiveT, bool isActiveB) override;
    void ShowArena() override;
    void SetActiveButtonFight(bool isActive) override;
    void SetAnimButtonFightTutorial() override;
    void ShowComplete(int coinWin) override;
    void ShowLose() override;
    void ShowNewCharacter(CharacterID id) override;
};
