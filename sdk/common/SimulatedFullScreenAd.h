#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

// The placeholder a stand-in SDK shows for a full-screen ad: a dimmed overlay over the whole window
// on the stand-in layer, saying "SIMULATED AD" with the format and placement. It takes every
// pointer press, so nothing reaches the game while it is up. Shown for the viewer, it offers its
// close button after 2 s of real time, and a rewarded one earns its reward when its countdown
// completes; shown for a script, the script closes it.
class SimulatedFullScreenAd : public engine::Component {
public:
    static constexpr const char* kObjectName = "[SimulatedAd]";
    static constexpr const char* kCloseButtonName = "SimulatedAdClose";
    static constexpr double kClosableAfterSeconds = 2;
    static constexpr double kRewardCountdownSeconds = 5;

    static SimulatedFullScreenAd* Open(const std::string& format, const std::string& placement, bool rewarded,
                                       bool forViewer);
    // The overlay up now, or none.
    static SimulatedFullScreenAd* Current();

    // Called once each, by the viewer's countdown and close button (never for a script's overlay).
    std::function<void()> onReward;
    std::function<void()> onClosed;

    // Takes the overlay away without calling anything.
    void Close();
    bool IsClosable() const { return closable_; }
    bool RewardEarned() const { return rewardEarned_; }
    const std::string& Format() const { return format_; }
    const std::string& Placement() const { return placement_; }

    void Update() override;

private:
    void Build();
    void OnCloseClicked();

    std::string format_;
    std::string placement_;
    bool rewarded_ = false;
    bool forViewer_ = false;
    double openedAt_ = 0;
    bool closable_ = false;
    bool rewardEarned_ = false;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::GameObject> closeButton_;
    static inline engine::Ref<SimulatedFullScreenAd> current_;
};

}  // namespace sdk
