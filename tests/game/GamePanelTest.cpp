// The heads-up screen: level and coins on show, the key notice, ad slots, billboards and the
// hide-interface toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/adverty/AdvertyItem.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/CoinUI.h"
#include "game/ui/GamePanel.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using testing_support::UiBuilder;
using testing_support::UiDriver;
using Key = Zelk::Service::RCParameterKey;

namespace {

// The panel and its arena counterpart are put together from bare objects, and their public fields
// are assigned directly. A field that GamePanel or CoinUI starts to use therefore has to be wired
// in SetUp as well, or every test here runs with it unset.
class GamePanelTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        CreateServices();
        // Debug mode keeps ad slots and billboards hidden, so every test starts with it off and
        // the two that need it switch it on themselves.
        Settings().IsDebugMode = false;
        UiBuilder::MakeEventSystem();
        engine::Canvas* canvas = UiBuilder::MakeCanvas();
        RectTransform* root = RectTransform::Create("GamePanel", canvas->GetTransform());
        panel_ = root->GetGameObject()->AddComponent<GamePanel>();
        RectTransform* hud = RectTransform::Create("HUD", root);
        panel_->_gbUIHiden = hud->GetGameObject();
        panel_->_tmpLevel =
            RectTransform::Create("Level", hud)->GetGameObject()->AddComponent<engine::Text>();
        RectTransform* coins = RectTransform::Create("Coins", hud);
        panel_->_coinUI = coins->GetGameObject()->AddComponent<CoinUI>();
        panel_->_coinUI->_tmpCoin =
            RectTransform::Create("Amount", coins)->GetGameObject()->AddComponent<engine::Text>();
        panel_->_keyBoard = RectTransform::Create("KeyBoard", hud);
        // Icon and effect lists run in parallel, three of each. A claimed count n lights icons 0
        // to n - 1 but only effect n - 1.
        for (int i = 0; i < 3; ++i) {
            panel_->_keyOn.emplace_back(
                RectTransform::Create("KeyOn", panel_->_keyBoard.Get())->GetGameObject());
            GameObject* effect = RectTransform::Create("KeyEffect", panel_->_keyBoard.Get())->GetGameObject();
            // Effects start inactive, so one found active later can only have been lit by
            // OnActionGet1Key.
            effect->SetActive(false);
            panel_->_particlesKey.emplace_back(effect);
        }
        panel_->_objNativeAdsTop = RectTransform::Create("NativeTop", root)->GetGameObject();
        panel_->_objNativeAdsBottom = RectTransform::Create("NativeBottom", root)->GetGameObject();
        // The button hangs under the root and not under the HUD. The HUD is what it switches off,
        // and the second tap of the toggle test still has to reach it.
        panel_->_btnHiddenUi = UiBuilder::MakeButton("BtnHiddenUi", root, {-450, 850}, {120, 120});

        RectTransform* arenaRoot = RectTransform::Create("ArenaPanel", canvas->GetTransform());
        arena_ = arenaRoot->GetGameObject()->AddComponent<ArenaPanel>();
        // The toggle switches this child object, not the arena panel itself, so the two can be
        // checked apart.
        arena_->UI = RectTransform::Create("ArenaUI", arenaRoot)->GetGameObject();

        // Both panels are handed to the manager, though no test here shows the arena panel. Its
        // interface still has to follow the hide button.
        auto* manager = GameObject::Create("UIManager")->AddComponent<com::zelk::ui::runtime::UIManager>();
        manager->SetPanels({panel_, arena_});
        UiDriver::RunFrames(1);
    }

    bool Active(const engine::Ref<GameObject>& object) const { return object->ActiveSelf(); }

    GamePanel* panel_ = nullptr;
    ArenaPanel* arena_ = nullptr;
};

TEST_F(GamePanelTest, ShowingSetsLevelCoinsKeyBoardAndTheTopAdSlot) {
    UserData::SetCurrentLevel(12);
    UserData::SetCoin(4321);
    // The board is put at x 0, in view, so that finding it at 400 afterwards proves that Show
    // moved it to its resting place at the side.
    panel_->_keyBoard->SetAnchoredPosition({0, 0});
    panel_->Show();
    EXPECT_EQ(panel_->_tmpLevel->GetText(), "Level 12");
    EXPECT_EQ(panel_->_coinUI->_tmpCoin->GetText(), "4321");
    EXPECT_EQ(panel_->_keyBoard->GetAnchoredPosition(), (Vector2{400, 0}));
    EXPECT_TRUE(Active(panel_->_objNativeAdsTop));
    EXPECT_FALSE(Active(panel_->_objNativeAdsBottom));

    // The stored total and the argument differ on purpose. After the update has run, the text must
    // read the stored 4000, not the 4321 passed in.
    UserData::SetCoin(4000);
    panel_->UpdateCoin(4321);
    UiDriver::RunSeconds(0.6);
    EXPECT_EQ(panel_->_coinUI->_tmpCoin->GetText(), "4000");

    panel_->Hide();
    EXPECT_FALSE(Active(panel_->_objNativeAdsTop));
    EXPECT_FALSE(Active(panel_->_objNativeAdsBottom));
}

// A slot shows only when three things agree: the caller asks for it, the remote switch is on and
// debug mode is off. The slots are checked straight after the call, with no frame run, so the
// change has to be immediate.
TEST_F(GamePanelTest, AdSlotsNeedTheAskTheRemoteSwitchAndNoDebugMode) {
    struct Case {
        const char* name;
        bool debug;
        const char* remote;
        bool top, bottom;
    };
    const Case cases[] = {
        {"allowed", false, "True", true, true},
        {"debug mode", true, "True", false, false},
        {"switched off", false, "False", false, false},
    };
    for (const Case& c : cases) {
        Settings().IsDebugMode = c.debug;
        SetRemote(Key::native_ad_on_off, c.remote);
        panel_->SetActiveNativeAds(true, true);
        EXPECT_EQ(Active(panel_->_objNativeAdsTop), c.top) << c.name;
        EXPECT_EQ(Active(panel_->_objNativeAdsBottom), c.bottom) << c.name;
        // Only the top slot is withdrawn here. In the "allowed" row that turns off a slot that was
        // showing, and in the other rows it was off already.
        panel_->SetActiveNativeAds(false, true);
        EXPECT_FALSE(Active(panel_->_objNativeAdsTop)) << c.name;
    }
}

TEST_F(GamePanelTest, BillboardsFollowTheAskButStayHiddenInDebugMode) {
    panel_->SetActiveAdverty(true);  // no placements: nothing to do
    std::vector<AdvertyItem*> items;
    for (int i = 0; i < 2; ++i) {
        GameObject* board = GameObject::Create("Billboard");
        items.push_back(board->AddComponent<AdvertyItem>());
        items.back()->_srViews.emplace_back(board->AddComponent<engine::SpriteRenderer>());
        panel_->_advertyItems.emplace_back(items.back());
    }
    panel_->SetActiveAdverty(true);
    for (AdvertyItem* item : items) EXPECT_TRUE(item->IsShowingAd());
    panel_->SetActiveAdverty(false);
    for (AdvertyItem* item : items) EXPECT_FALSE(item->IsShowingAd());
    // The boards are already off when debug mode comes on, so this covers refusing a new ask, not
    // hiding a board that is showing.
    Settings().IsDebugMode = true;
    panel_->SetActiveAdverty(true);
    for (AdvertyItem* item : items) EXPECT_FALSE(item->IsShowingAd());
}

TEST_F(GamePanelTest, AKeyLightsItsIconsAndTheBoardSlidesInAndOut) {
    panel_->Show();
    UiDriver::RunFrames(1);
    // OnActionGet1Key takes no count and reads the stored one, so the count must be set first.
    // With 2 claimed, icons 0 and 1 light and icon 2 stays dark.
    UserData::SetKeyClaimedNum(2);
    panel_->OnActionGet1Key();
    EXPECT_TRUE(Active(panel_->_keyOn[0]));
    EXPECT_TRUE(Active(panel_->_keyOn[1]));
    EXPECT_FALSE(Active(panel_->_keyOn[2]));
    // The slide from 400 to 0 takes half a second, so halfway through the board is near 200. The
    // tolerance of 10 absorbs the size of a frame step.
    UiDriver::RunSeconds(0.25);
    EXPECT_NEAR(panel_->_keyBoard->GetAnchoredPosition().x, 200, 10);
    // The effect waits for the board to arrive. It is still off at 0.25 s and on at 0.55 s.
    EXPECT_FALSE(Active(panel_->_particlesKey[1]));
    UiDriver::RunSeconds(0.3);
    EXPECT_EQ(panel_->_keyBoard->GetAnchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(Active(panel_->_particlesKey[1]));
    // Only the newest key gets an effect: with 2 claimed that is index 1, and index 0 stays off.
    EXPECT_FALSE(Active(panel_->_particlesKey[0]));
    // It rests 2 s, then slides back in 1 s.
    UiDriver::RunSeconds(1.9);
    // This is 2.45 s after the key: 0.5 s of slide plus 2 s of rest end at 2.5 s, so the board has
    // not moved yet. At 3.65 s it is past the end of the way back, 3.5 s.
    EXPECT_EQ(panel_->_keyBoard->GetAnchoredPosition(), (Vector2{0, 0}));
    UiDriver::RunSeconds(1.2);
    EXPECT_EQ(panel_->_keyBoard->GetAnchoredPosition(), (Vector2{400, 0}));
}

// Key counts with no effect of their own light no effect and break nothing.
TEST_F(GamePanelTest, KeyCountsOutsideTheEffectsLightNoEffect) {
    // Zero keys would point at index -1 and five keys at index 4, so both ends of the range are
    // tried.
    for (const int keys : {0, 5}) {
        UserData::SetKeyClaimedNum(keys);
        // Shortening the effects to one while the icons stay at three makes the two lists differ
        // in length, so neither may be indexed by the other's size.
        if (keys == 5) panel_->_particlesKey.resize(1);
        panel_->OnActionGet1Key();
        // The run goes past the half-second slide, since an effect would light only on arrival.
        // The second round starts while the board of the first is still resting in view.
        UiDriver::RunSeconds(0.6);
        for (const auto& effect : panel_->_particlesKey) EXPECT_FALSE(Active(effect)) << keys;
    }
}

TEST_F(GamePanelTest, TheHideButtonTogglesBothInterfacesAndRemembersIt) {
    // The preference already reads 1 before the panel is shown or the button is tapped, so visible
    // is the stored starting state.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsShowUI"), 1);
    panel_->Show();
    UiDriver::RunFrames(2);
    ASSERT_TRUE(UiDriver::Tap("BtnHiddenUi"));
    EXPECT_FALSE(Active(panel_->_gbUIHiden));
    EXPECT_FALSE(arena_->UI->ActiveSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsShowUI"), 0);
    // The second tap must undo all three results of the first: the HUD, the arena interface and
    // the saved value.
    ASSERT_TRUE(UiDriver::Tap("BtnHiddenUi"));
    EXPECT_TRUE(Active(panel_->_gbUIHiden));
    EXPECT_TRUE(arena_->UI->ActiveSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsShowUI"), 1);
}

}  // namespace
