#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "game/services/gma/GmaNativeView.h"

// The native-ad views of the screens and of the native interstitial: the ad's parts laid out to fit
// the slot they are built in.
class NativeAdViewBuilder {
public:
    // A wide block (a screen's slot): the slideshow at the left, the icon, headline and advertiser in
    // the middle, the call to action at the right, the AdChoices logo in the top-right corner. The
    // view's content starts hidden; placeholder, when given, is shown until an ad is.
    static Zelk::Service::GmaNativeView* BuildBlock(engine::GameObject* slot, engine::Vector2 size,
                                                    engine::GameObject* placeholder);
    // A tall card (the native interstitial): the slideshow on top, then icon, headline, advertiser and
    // a wide call to action; a click area covering the card.
    static Zelk::Service::GmaNativeView* BuildCard(engine::GameObject* card, engine::Vector2 size);
    // A block on a screen: the view and the native-ad component that loads its ad.
    static void AddNativeAds(engine::GameObject* slot, engine::Vector2 size, engine::GameObject* placeholder);
};
