// The offline screen in the scene "Game": it follows the device's reachability frame by frame, only a
// connection closes it, and its buttons ask the platform for the Wi-Fi settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/observer/Observer.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/PanelNoInternet.h"
#include "sdk/platform/LocalPlatformBridge.h"
#include "sdk/platform/PlatformBridge.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::pattern::observer::Listener;
using com::zelk::pattern::observer::Observer;
using com::zelk::pattern::observer::ObserverEvent;
using com::zelk::ui::runtime::PanelBase;
using com::zelk::ui::runtime::UIManager;
using engine::NetworkReachability;
using testing_support::UiDriver;

// Counts the offline screen's shows on the bus.
class ShowCounter : public engine::Component {
public:
    // The bus reports shows of any panel, so the name picks out the one that counts.
    void OnShow(PanelBase* p) {
        if (p->GetName() == "PanelNoInternet") ++shows;
    }
    int shows = 0;
};

class PanelNoInternetTest : public screens_test::ScreensTest {
protected:
    // The bridge and the reachability source go in before the scene loads, so the screen starts on
    // a connected device. The counter subscribes only after the scene has settled, so shows during
    // start-up are not counted.
    void SetUp() override {
        ScreensTest::SetUp();
        bridge_ = std::make_shared<sdk::platform::LocalPlatformBridge>();
        sdk::platform::PlatformBridge::Install(bridge_);
        // The source reads source_ on each query, so a test changes the network by assigning that
        // field.
        engine::Application::SetReachabilitySource([this] { return source_; });
        LoadGame();
        Settle();
        engine::GameObject* ear = engine::GameObject::Create("Ear");
        counter_ = ear->AddComponent<ShowCounter>();
        Observer::Subscribe(*ear, ObserverEvent::ShowPanel, Listener::Of(counter_, &ShowCounter::OnShow));
    }
    void TearDown() override {
        sdk::platform::PlatformBridge::Install(nullptr);
        ScreensTest::TearDown();
    }
    static PanelNoInternet& Offline() { return *UIManager::GetPanel<PanelNoInternet>(); }

    NetworkReachability source_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::shared_ptr<sdk::platform::LocalPlatformBridge> bridge_;
    ShowCounter* counter_ = nullptr;
};

// The shows column is a running total: the second loss of connection brings it to 2, and the last
// step repeats the connected state to prove that nothing is shown or counted again.
TEST_F(PanelNoInternetTest, TheScreenFollowsTheReachabilityWithinAFrame) {
    EXPECT_FALSE(Offline().IsShow);
    struct Step {
        NetworkReachability source;
        bool shown;
        int shows;
    };
    const std::vector<Step> steps = {
        {NetworkReachability::NotReachable, true, 1},
        {NetworkReachability::ReachableViaCarrierDataNetwork, false, 1},
        {NetworkReachability::NotReachable, true, 2},
        {NetworkReachability::ReachableViaLocalAreaNetwork, false, 2},
        {NetworkReachability::ReachableViaLocalAreaNetwork, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.source));
        source_ = s.source;
        // One frame is enough for IsShow to change; IsShowing is checked after the further second
        // that lets the show or hide run out.
        UiDriver::RunFrames(1);
        EXPECT_EQ(Offline().IsShow, s.shown);
        // Offline for a while: shown once.
        Settle(1);
        EXPECT_EQ(Offline().IsShowing(), s.shown);
        EXPECT_EQ(counter_->shows, s.shows);
    }
}

TEST_F(PanelNoInternetTest, ItLiesOverEveryOtherScreen) {
    engine::Transform* canvas = Offline().GetTransform()->GetParent();
    // A later sibling draws over the earlier ones, so the last place under the canvas puts the
    // screen on top.
    EXPECT_EQ(Offline().GetTransform()->GetSiblingIndex(), canvas->GetChildCount() - 1);
}

TEST_F(PanelNoInternetTest, ItsButtonsAskForTheWifiSettingsAndAFailureIsLoggedOnly) {
    source_ = NetworkReachability::NotReachable;
    Settle(1);
    ASSERT_TRUE(Offline().IsShowing());
    for (const char* button : {"BtnOk", "BtnClose"}) {
        SCOPED_TRACE(button);
        // Cleared for each button, so the second cannot pass on the error the first one logged.
        LogSink().Clear();
        const int sounds = PlaysOf(kButtonClip);
        ASSERT_TRUE(TapIn(&Offline(), button));
        Settle(0.5);
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "not available"));
        EXPECT_TRUE(Offline().IsShowing());
        EXPECT_EQ(PlaysOf(kButtonClip) - sounds, 1);
    }
    // Both taps reached the bridge as an action, in order, although neither could be carried out.
    EXPECT_EQ(bridge_->StartedActions(), (std::vector<std::string>{PanelNoInternet::kWifiSettingsAction,
                                                                   PanelNoInternet::kWifiSettingsAction}));

    // Where the platform has the settings, nothing is logged.
    bridge_->SetAvailable(true);
    // The loop left its errors in the log; without this the check below would find them.
    LogSink().Clear();
    ASSERT_TRUE(TapIn(&Offline(), "BtnOk"));
    EXPECT_FALSE(LogSink().Contains(engine::LogLevel::Error, "not available"));
    // Asking for the settings with success does not close the screen either, as the device is
    // still offline.
    EXPECT_TRUE(Offline().IsShow);
}

}  // namespace
