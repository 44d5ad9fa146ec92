#pragma once

#include <string>

namespace Zelk::Service {

// Ad formats as a flag set; a configuration record enables formats by setting their bits.
enum class IaaFormatType : int {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Reward = 4,
    MRec = 8,
    Aoa = 16,
    Native = 32,
    NativeInterstitial = 64,
    InterstitialImage = 128,
    MRecCollapsible = 256,
    InterstitialAoa = 512,
    Immersive = 1024,
};

constexpr int kIaaFormatTypeAllBits = 2047;

constexpr IaaFormatType operator|(IaaFormatType a, IaaFormatType b) {
    return static_cast<IaaFormatType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr IaaFormatType operator&(IaaFormatType a, IaaFormatType b) {
    return static_cast<IaaFormatType>(static_cast<int>(a) & static_cast<int>(b));
}
// Every bit of format is set in formats.
constexpr bool HasAllFormats(IaaFormatType formats, IaaFormatType format) {
    return (static_cast<int>(format) & ~static_cast<int>(formats)) == 0;
}

// "Interstitial", or "Banner, Interstitial" for several bits; the number for unnamed bits.
std::string IaaFormatTypeName(IaaFormatType format);

}  // namespace Zelk::Service
