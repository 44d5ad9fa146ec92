/*
 * Draws and runs the placeholder for a full-screen ad, with one registered as current at a time.
 * Open sets the fields and calls Build, which lays out the widgets; Update then compares real time
 * with openedAt_ and sets closable_ and rewardEarned_, each once. OnCloseClicked ends a viewer's
 * overlay and calls onClosed, while Close ends it silently. Callers attach their callbacks to the
 * pointer that Open returns.
 */
#include "sdk/common/SimulatedFullScreenAd.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/common/StandInLayer.h"

namespace sdk {

SimulatedFullScreenAd* SimulatedFullScreenAd::Open(const std::string& format, const std::string& placement,
                                                   bool rewarded, bool forViewer) {
    // The overlay being replaced loses its callbacks uncalled, so its opener is not told.
    if (current_) current_->Close();
    engine::RectTransform* rt = engine::RectTransform::Create(kObjectName, StandInLayer::Root());
    rt->Stretch();
    auto* ad = rt->GetGameObject()->AddComponent<SimulatedFullScreenAd>();
    ad->format_ = format;
    ad->placement_ = placement;
    ad->rewarded_ = rewarded;
    ad->forViewer_ = forViewer;
    // The fields have to be set before Build, which reads them and runs the first Update. With
    // openedAt_ still 0, elapsed would be the whole real time so far and could pass both
    // thresholds at once.
    ad->openedAt_ = engine::Time::RealTime();
    ad->Build();
    current_ = ad;
    return ad;
}

SimulatedFullScreenAd* SimulatedFullScreenAd::Current() {
    return current_.Get();
}

void SimulatedFullScreenAd::Build() {
    engine::Transform* root = GetGameObject()->GetTransform();
    // The dimmed backdrop takes the presses meant for the game below.
    auto* dim = GetGameObject()->AddComponent<engine::Image>();
    dim->SetColor({0.02f, 0.03f, 0.08f, 0.88f});
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Sizes follow the shorter side: on a 1080 by 1920 screen unit is 54, and the title's font
    // size about 97.
    const float unit = std::fmin(w, h) / 20.0f;
    StandInLayer::MakePanel("SimulatedAdCard", root, {w * 0.08f, h * 0.3f}, {w * 0.84f, h * 0.4f},
                            {0.16f, 0.2f, 0.34f, 1})
        ->GetComponent<engine::Image>()
        ->SetSprite("panel");
    StandInLayer::MakeLabel("SimulatedAdTitle", root, "SIMULATED AD", {0, h * 0.55f}, {w, unit * 2.4f},
                            unit * 1.8f);
    StandInLayer::MakeLabel("SimulatedAdFormat", root, format_ + " \xC2\xB7 " + placement_, {0, h * 0.47f},
                            {w, unit * 1.6f}, unit * 1.0f);
    countdown_ = StandInLayer::MakeLabel("SimulatedAdCountdown", root, "", {0, h * 0.4f}, {w, unit * 1.4f},
                                         unit * 0.8f);
    if (forViewer_) {
        engine::GameObject* close = StandInLayer::MakePanel(kCloseButtonName, root, {w * 0.3f, h * 0.32f},
                                                            {w * 0.4f, unit * 2.4f}, {0.98f, 0.76f, 0.2f, 1});
        close->GetComponent<engine::Image>()->SetSprite("btn");
        close->AddComponent<engine::Button>()->OnClick().AddListener(*this, [this] { OnCloseClicked(); });
        StandInLayer::MakeLabel("SimulatedAdCloseLabel", close->GetTransform(), "Close", {0, 0},
                                {w * 0.4f, unit * 2.4f}, unit * 1.0f)
            ->SetColor({0.12f, 0.1f, 0.2f, 1});
        close->SetActive(false);
        closeButton_ = close;
    }
    // Shows the first countdown text without waiting for a frame. Elapsed time is about 0 here, so
    // no reward falls due before the caller has set onReward.
    Update();
}

void SimulatedFullScreenAd::Update() {
    // A script's overlay stops here, so its IsClosable and RewardEarned stay false however long it
    // is up.
    if (!forViewer_) {
        if (countdown_) countdown_->SetText("");
        return;
    }
    const double elapsed = engine::Time::RealTime() - openedAt_;
    if (!closable_ && elapsed >= kClosableAfterSeconds) {
        closable_ = true;
        if (closeButton_) closeButton_->SetActive(true);
    }
    // The close button comes at 2 s and the reward at 5 s, so a viewer who closes at 3 s leaves
    // without it. The flag is set before the callback, which therefore sees RewardEarned as true.
    if (rewarded_ && !rewardEarned_ && elapsed >= kRewardCountdownSeconds) {
        rewardEarned_ = true;
        if (onReward) onReward();
    }
    std::string text;
    // Rounding up keeps the count from showing 0: at 3.2 s there are 1.8 s left, shown as 2, and
    // from 5 s on the next branch applies.
    if (rewarded_ && !rewardEarned_)
        text = "Reward in " + std::to_string(static_cast<int>(std::ceil(kRewardCountdownSeconds - elapsed)));
    else if (rewarded_)
        text = "Reward earned";
    else if (!closable_)
        text = "Close in " + std::to_string(static_cast<int>(std::ceil(kClosableAfterSeconds - elapsed)));
    if (countdown_) countdown_->SetText(text);
}

void SimulatedFullScreenAd::OnCloseClicked() {
    if (!closable_) return;
    // Close clears onClosed, so it is moved out first. It runs last, when this overlay is no
    // longer current, so a handler that opens another ad does not close this one again.
    auto closed = std::move(onClosed);
    Close();
    if (closed) closed();
}

void SimulatedFullScreenAd::Close() {
    onReward = nullptr;
    onClosed = nullptr;
    // Closing an overlay that is not the current one must leave the current one registered.
    if (current_.Get() == this) current_ = nullptr;
    engine::Destroy(GetGameObject());
}

}  // namespace sdk
