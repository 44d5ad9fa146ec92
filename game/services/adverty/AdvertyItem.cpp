/*
 * Ties a billboard's pictures and click components to its placement's activation event. Start
 * hides everything and then subscribes; an activation shows the item if it is set to do so, and
 * destruction unsubscribes. No shown flag is stored: IsShowingAd reads the state back from the
 * components, so changes made to them elsewhere count too.
 */
#include "game/services/adverty/AdvertyItem.h"

#include "game/framework/extensions/ColorExtensions.h"

using com::zelk::extensions::colors::ColorExtensions;

// Hiding comes before subscribing, so it cannot undo an activation.
void AdvertyItem::Start() {
    HideAd();
    if (auto* placement = _adPlacement.Get()) {
        // Remembered separately because the public field may be reassigned later, while the token
        // belongs to this placement.
        _subscribedPlacement = _adPlacement;
        _activationToken = placement->SubscribeActivated(
            [this](sdk::billboard::AdPlacement& activated) { OnAdPlacementActivated(activated); });
    }
}

void AdvertyItem::OnDestroy() {
    // The placement may outlive the item; a listener left behind would call a dead item.
    if (auto* placement = _subscribedPlacement.Get()) placement->UnsubscribeActivated(_activationToken);
    _subscribedPlacement = nullptr;
}

void AdvertyItem::ShowAd() {
    SetShown(true);
}

void AdvertyItem::HideAd() {
    SetShown(false);
}

void AdvertyItem::SetShown(bool shown) {
    if (auto* click = _clickablePlacement.Get()) click->SetEnabled(shown);
    if (auto* click = _clickableUIPlacement.Get()) click->SetEnabled(shown);
    const float alpha = shown ? 1.0f : 0.0f;
    for (const auto& view : _srViews)
        if (auto* sr = view.Get()) sr->SetColor(ColorExtensions::WithA(sr->GetColor(), alpha));
    for (const auto& view : _imageViews)
        if (auto* graphic = view.Get()) graphic->SetColor(ColorExtensions::WithA(graphic->GetColor(), alpha));
}

bool AdvertyItem::IsShowingAd() const {
    bool any = false;
    auto check = [&any](bool on) {
        any = true;
        return on;
    };
    if (auto* click = _clickablePlacement.Get(); click && !check(click->IsEnabled())) return false;
    if (auto* click = _clickableUIPlacement.Get(); click && !check(click->IsEnabled())) return false;
    for (const auto& view : _srViews)
        if (auto* sr = view.Get(); sr && !check(sr->GetColor().a >= 1)) return false;
    for (const auto& view : _imageViews)
        if (auto* graphic = view.Get(); graphic && !check(graphic->GetColor().a >= 1)) return false;
    return any;
}

void AdvertyItem::OnAdPlacementActivated(sdk::billboard::AdPlacement&) {
    if (_isShowWhenLoaded) ShowAd();
}
