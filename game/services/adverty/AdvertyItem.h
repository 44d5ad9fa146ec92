#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "sdk/billboard/AdPlacement.h"
#include "sdk/billboard/ClickablePlacement.h"
#include "sdk/billboard/ClickableUIPlacement.h"

// One billboard ad placement in the scene: hidden from its first frame, shown when the platform
// fills it (when _isShowWhenLoaded) or when the game panel shows it. Showing and hiding are instant:
// the pictures' alpha goes to 1 or 0 (their tint stays) and the click components switch on or off.
class AdvertyItem : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<sdk::billboard::AdPlacement> _adPlacement;
    engine::Ref<sdk::billboard::ClickablePlacement> _clickablePlacement;
    engine::Ref<sdk::billboard::ClickableUIPlacement> _clickableUIPlacement;
    std::vector<engine::Ref<engine::SpriteRenderer>> _srViews;
    std::vector<engine::Ref<engine::Graphic>> _imageViews;
    bool _isShowWhenLoaded = true;

    void ShowAd();
    void HideAd();
    // What the placement shows now: its pictures opaque and its click components on. An item with
    // neither shows nothing.
    bool IsShowingAd() const;
    void OnAdPlacementActivated(sdk::billboard::AdPlacement& placement);

    void Start() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return true; }

private:
    void SetShown(bool shown);

    // The placement whose activation event this item listens to, and the subscription's token.
    engine::Ref<sdk::billboard::AdPlacement> _subscribedPlacement;
    int _activationToken = 0;
};
