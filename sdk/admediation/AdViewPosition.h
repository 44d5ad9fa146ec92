#pragma once

namespace sdk::admediation {

// The named places of a banner or MREC on the screen.
enum class AdViewPosition { TopCenter = 0, Centered = 1, BottomCenter = 2 };

}  // namespace sdk::admediation
