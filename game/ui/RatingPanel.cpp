#include "game/ui/RatingPanel.h"

#include "engine/core/Application.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/HomePopupCalls.h"

using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;

namespace {

// The fourth star (index 3) is the last that asks for no review.
constexpr int kReviewAbove = 3;

}  // namespace

void RatingPanel::Start() {
    for (size_t i = 0; i < _btnArray.size(); ++i)
        if (engine::Button* b = _btnArray[i].Get())
            b->OnClick().AddListener(*this, [this, i] { OnClickStar(static_cast<int>(i)); });
    if (engine::Button* b = _btnRate.Get()) b->OnClick().AddListener(*this, [this] { OnClickRate(); });
    if (engine::Button* b = _btnClose.Get()) b->OnClick().AddListener(*this, [this] { OnClickClose(); });
    _androidId = engine::Application::Identifier();
    // No hide here: the home screen may have opened the prompt earlier in this first frame, and a
    // hide would close it (running its close action) before the player saw it.
}

void RatingPanel::Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    _answered = false;
    _closed = false;
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
    PanelBase::Show();
    HomePopupCalls::SetHomeNativeObj(false);
    _rateCount = 5;
    for (const auto& image : _imgArray)
        if (engine::Image* img = image.Get()) img->SetSprite(_goldStar);
    if (engine::Button* b = _btnRate.Get()) b->SetInteractable(true);
}

void RatingPanel::Hide() {
    // The hide runs over a few frames with the panel still showing: the first call of a showing counts.
    if (!IsShowing() || _closed) return;
    _closed = true;
    if (_onClose) _onClose();
    PanelBase::Hide();
    HomePopupCalls::SetHomeNativeObj(true);
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void RatingPanel::OnChooseStar(int star) {
    _rateCount = star;
    StartCoroutine(FillStars());
}

void RatingPanel::RateForUs(int rateCount) {
    _rateCount = rateCount;
    StartCoroutine(Rate(rateCount));
}

void RatingPanel::OnClickStar(int index) {
    if (_answered) return;
    OnChooseStar(index);
}

void RatingPanel::OnClickRate() {
    if (_answered) return;
    _answered = true;
    HomePopupCalls::PlayButtonSound();
    StartCoroutine(Rate(_rateCount));
}

void RatingPanel::OnClickClose() {
    if (_answered) return;
    _answered = true;
    HomePopupCalls::PlayButtonSound();
    Hide();
}

engine::Routine RatingPanel::FillStars() {
    for (size_t i = 0; i < _imgArray.size(); ++i) {
        if (engine::Image* img = _imgArray[i].Get())
            img->SetSprite(static_cast<int>(i) <= _rateCount ? _goldStar : _silverStar);
        co_await engine::WaitForSeconds{0.1f};
    }
    if (engine::Button* b = _btnRate.Get()) b->SetInteractable(true);
}

engine::Routine RatingPanel::Rate(int rating) {
    if (rating > kReviewAbove)
        if (ReviewClient* client = _reviewClient.Get()) client->StartRequestReview();
    co_await engine::WaitForSeconds{0.5f + 0.1f * static_cast<float>(rating)};
    co_await engine::WaitForSeconds{0.15f};
    Hide();
}
