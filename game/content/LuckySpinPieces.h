#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/SpinWheel.h"

// The pieces of the lucky spin's wheel in wheel order, clockwise from the top. The first four "Coin"
// pieces take their amounts from the price sum when the wheel shows; a "Card" piece gives its amount of
// free fighter cards. Registered as the asset kAssetName.
class LuckySpinPieces : public engine::Asset {
public:
    static constexpr const char* kAssetName = "LuckySpinPieces";

    std::vector<engine::SpinWheelPiece> Pieces;
};
