/*
 * Reports a click on a screen placement under its object's name, ignoring clicks while inactive or
 * disabled.
 */
#include "sdk/billboard/ClickableUIPlacement.h"

#include "engine/core/GameObject.h"
#include "sdk/billboard/BillboardSdk.h"

namespace sdk::billboard {

void ClickableUIPlacement::OnPointerClick(engine::PointerEventData&) {
    if (IsActiveAndEnabled()) BillboardSdk::Get().ReportClick(GetGameObject()->GetName());
}

}  // namespace sdk::billboard
