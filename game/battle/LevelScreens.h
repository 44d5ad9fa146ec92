#pragma once

#include "engine/core/Component.h"
#include "game/battle/CharacterID.h"

// The screens as the level flow and the board drive them. The screens (game/ui) implement it on the
// scene's UI manager object, so that the battle calls them without depending on them; every call does
// nothing when its screen is not in the scene.
class LevelScreens : public engine::Component {
public:
    // The scene's screens, or none.
    static LevelScreens* Find();

    virtual void ShowHome() = 0;
    virtual void HideHome() = 0;
    virtual void ShowGame() = 0;
    virtual void HideGame() = 0;
    virtual void SetActiveAdverty(bool isActive) = 0;
    virtual void SetActiveNativeAds(bool isActiveT, bool isActiveB) = 0;
    virtual void ShowArena() = 0;
    virtual void SetActiveButtonFight(bool isActive) = 0;
    virtual void SetAnimButtonFightTutorial() = 0;
    virtual void ShowComplete(int coinWin) = 0;
    virtual void ShowLose() = 0;
    virtual void ShowNewCharacter(CharacterID id) = 0;

    bool WantsFrameCallbacks() const override { return false; }
};
