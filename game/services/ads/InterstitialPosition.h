#pragma once

namespace Zelk::Service {

// Where an interstitial is asked for; it selects the level gate.
enum class InterstitialPosition { EndLevel = 0, ClosePopup = 1, NewCharacter = 2 };

}  // namespace Zelk::Service
