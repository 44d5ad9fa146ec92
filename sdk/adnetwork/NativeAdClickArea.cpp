/*
 * Passes a pointer click to onClick, or ignores it while that is empty.
 */
#include "sdk/adnetwork/NativeAdClickArea.h"

namespace sdk::adnetwork {

void NativeAdClickArea::OnPointerClick(engine::PointerEventData&) {
    if (onClick) onClick();
}

}  // namespace sdk::adnetwork
