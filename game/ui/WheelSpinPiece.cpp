/*
 * Copies prize amounts from a wheel's data onto its drawn pieces, pairing them by index alone. The
 * order of the container's children must therefore match the order of wheel.Pieces.
 */
#include "game/ui/WheelSpinPiece.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpinWheel.h"

void WheelSpinPiece::UpdateAmount(const engine::SpinWheel& wheel) {
    engine::RectTransform* container = wheel.PieceContainer.Get();
    if (!container) return;
    const auto children = static_cast<size_t>(container->GetChildCount());
    // A mismatch is only reported; the loop below still fills the pairs that exist.
    if (children != wheel.Pieces.size())
        engine::Log::Error("The spin wheel has " + std::to_string(wheel.Pieces.size()) +
                           " pieces but its container " + std::to_string(children) +
                           " children; only the first " +
                           std::to_string(std::min(children, wheel.Pieces.size())) + " show their amounts.");
    for (size_t i = 0; i < std::min(children, wheel.Pieces.size()); ++i) {
        auto* piece =
            container->GetChild(static_cast<int>(i))->GetGameObject()->GetComponent<WheelSpinPiece>();
        // A child without this component keeps its index, so the pieces after it still get their
        // own amounts.
        if (!piece) continue;
        if (engine::Text* amount = piece->amountTxt.Get())
            amount->SetText(std::to_string(wheel.Pieces[i].Amount));
    }
}
