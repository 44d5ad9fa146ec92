/*
 * Turns a set of format flags into readable text by walking a fixed table of bits in ascending
 * order, so the names come out in that order however the flags were combined.
 */
#include "game/services/ads/IaaFormatType.h"

#include <array>
#include <utility>

namespace Zelk::Service {

std::string IaaFormatTypeName(IaaFormatType format) {
    static const std::array<std::pair<int, const char*>, 11> names{{
        {1, "Banner"},
        {2, "Interstitial"},
        {4, "Reward"},
        {8, "MRec"},
        {16, "Aoa"},
        {32, "Native"},
        {64, "NativeInterstitial"},
        {128, "InterstitialImage"},
        {256, "MRecCollapsible"},
        {512, "InterstitialAoa"},
        {1024, "Immersive"},
    }};
    const int bits = static_cast<int>(format);
    if (bits == 0) return "None";
    // One unnamed bit turns the whole value into a number: 2049 gives "2049", not "Banner", while
    // 6 passes and gives "Interstitial, Reward".
    if ((bits & ~kIaaFormatTypeAllBits) != 0) return std::to_string(bits);
    std::string out;
    for (const auto& [bit, name] : names) {
        if ((bits & bit) == 0) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

}  // namespace Zelk::Service
