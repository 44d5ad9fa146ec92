#pragma once

#include <string>

#include "engine/core/Component.h"

namespace app {

// Development aid for pictures of the screens: once the game's screens are registered and have
// settled, opens the named one as the game would (the collection with the cards reached so far, the
// win screen with the coins of the current level, the new-fighter card with the last melee kind
// reached, the interstitial asked for when a level is won, once one is loaded, the backfill's native
// interstitial once its ad is loaded), then goes away.
// "home" opens nothing: the game starts on it.
class ScreenOpener : public engine::Component {
public:
    static bool IsKnown(const std::string& name);
    static std::string KnownNames();
    // Makes the opener, kept across scene loads until it has opened its screen.
    static void Create(const std::string& screen);

    void Update() override;

private:
    bool Open();

    std::string _screen;
    int _settledFrames = 0;
};

}  // namespace app
