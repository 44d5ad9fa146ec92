#pragma once

#include "game/framework/ui/PanelBase.h"

// The entry to the challenge ladder, a popup over the home screen. The home screen opens it, by a
// button and by itself once; its start, daily count and ads come with the challenge screen's own work.
class DailyChallengePanel : public com::zelk::ui::runtime::PanelBase {
public:
    // Starts a day that cost no ad.
    int _maxFreePlays = 2;

    // A free start is left today and the challenges have opened (from level 7).
    bool IsFreeToStartChallange() const;
};
