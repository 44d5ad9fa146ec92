/*
 * Forwards each call of the level's screen interface to the panel that the UI manager returns for
 * it. The panel is looked up anew every time, and a call does nothing when there is none. No order
 * is kept here: ShowGame leaves the home screen as it is, so the caller pairs each show with its
 * hide.
 */
#include "game/ui/PanelLevelScreens.h"

#include "game/framework/ui/UIManager.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/GamePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/NewCharacterPanel.h"

using com::zelk::ui::runtime::UIManager;

void PanelLevelScreens::ShowHome() {
    if (auto* home = UIManager::GetPanel<HomePanel>()) home->Show();
}
void PanelLevelScreens::HideHome() {
    if (auto* home = UIManager::GetPanel<HomePanel>()) home->Hide();
}
void PanelLevelScreens::ShowGame() {
    if (auto* game = UIManager::GetPanel<GamePanel>()) game->Show();
}
void PanelLevelScreens::HideGame() {
    if (auto* game = UIManager::GetPanel<GamePanel>()) game->Hide();
}
void PanelLevelScreens::SetActiveAdverty(bool isActive) {
    if (auto* game = UIManager::GetPanel<GamePanel>()) game->SetActiveAdverty(isActive);
}
void PanelLevelScreens::SetActiveNativeAds(bool isActiveT, bool isActiveB) {
    if (auto* game = UIManager::GetPanel<GamePanel>()) game->SetActiveNativeAds(isActiveT, isActiveB);
}
void PanelLevelScreens::ShowArena() {
    if (auto* arena = UIManager::GetPanel<ArenaPanel>()) arena->Show();
}
// The arena panel need not be showing for this: the only condition tested here is that the UI
// manager returns it.
void PanelLevelScreens::SetActiveButtonFight(bool isActive) {
    if (auto* arena = UIManager::GetPanel<ArenaPanel>()) arena->SetActiveButtonFight(isActive);
}
void PanelLevelScreens::SetAnimButtonFightTutorial() {
    if (auto* arena = UIManager::GetPanel<ArenaPanel>()) arena->SetAnimButtonFightTutorial();
}
void PanelLevelScreens::ShowComplete(int coinWin) {
    if (auto* complete = UIManager::GetPanel<CompletePanel>()) complete->Show(coinWin);
}
void PanelLevelScreens::ShowLose() {
    if (auto* lose = UIManager::GetPanel<LosePanel>()) lose->Show();
}
// Takes the overload with an ID, since the plain Show would raise the card without filling in a
// fighter.
void PanelLevelScreens::ShowNewCharacter(CharacterID id) {
    if (auto* card = UIManager::GetPanel<NewCharacterPanel>()) card->Show(id);
}
