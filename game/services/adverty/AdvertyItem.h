#pragma once

#include "engine/core/Component.h"

// One billboard ad placement in the scene, shown and hidden by the game panel. The billboard work
// ties it to the SDK's placement and its pictures; until then it only remembers whether it shows.
class AdvertyItem : public engine::Component {
public:
    void ShowAd() { _isShowing = true; }
    void HideAd() { _isShowing = false; }
    bool IsShowingAd() const { return _isShowing; }

    bool WantsFrameCallbacks() const override { return false; }

private:
    bool _isShowing = false;
};
