/*
 * Draws a prize by weight, then turns the wheel so that it stops with that prize under the
 * pointer. Spin settles the result and the final angle at the start; Update merely plays the turn,
 * and Finish lands it and reports the piece. Changing the order or number of pieces during a spin
 * would therefore make the stored index and angle disagree with the wheel.
 */
#include "engine/ui/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace

std::optional<size_t> SpinWheel::PickWeighted(const std::vector<SpinWheelPiece>& pieces,
                                              std::mt19937& generator) {
    double total = 0;
    for (const SpinWheelPiece& p : pieces)
        if (p.Chance > 0) total += p.Chance;
    if (!(total > 0)) return std::nullopt;
    std::uniform_real_distribution<double> draw(0.0, total);
    double point = draw(generator);
    std::optional<size_t> last;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!(pieces[i].Chance > 0)) continue;
        last = i;
        // With chances 1, 0 and 3 and a point of 2.5, the first piece leaves 1.5, the second is
        // skipped and the third wins, as 1.5 < 3.
        if (point < pieces[i].Chance) return i;
        point -= pieces[i].Chance;
    }
    // Rounding at the very top of the range lands on the last piece that can win.
    return last;
}

float SpinWheel::PieceSweep() const {
    return Pieces.empty() ? 360.0f : 360.0f / static_cast<float>(Pieces.size());
}

float SpinWheel::PieceAngle(size_t index) const {
    return PieceSweep() * static_cast<float>(index);
}

float SpinWheel::ContainerTurn() const {
    RectTransform* container = PieceContainer.Get();
    return container ? container->GetLocalEulerAngles().z : 0.0f;
}

void SpinWheel::SetContainerTurn(float degrees) const {
    if (RectTransform* container = PieceContainer.Get())
        container->SetLocalEulerAngles({0, 0, Wrap360(degrees)});
}

std::optional<size_t> SpinWheel::PieceUnderPointer() const {
    if (Pieces.empty()) return std::nullopt;
    // A counter-clockwise turn of t brings the piece centred t degrees clockwise from the top under it.
    const float sweep = PieceSweep();
    // Half a sweep is added because slices are centred on their angles. With four pieces, a turn
    // of 50 gives (50 + 45) / 90, so piece 1.
    const auto index = static_cast<size_t>(std::floor(Wrap360(ContainerTurn() + sweep * 0.5f) / sweep));
    return index % Pieces.size();
}

bool SpinWheel::Spin() {
    if (spinning_) return false;
    const std::optional<size_t> pick = PickWeighted(Pieces, Random::Generator());
    if (!pick) {
        Log::Error("The spin wheel '" + GetGameObject()->GetName() +
                   "' has no piece with a positive chance.");
        return false;
    }
    chosen_ = *pick;
    spinning_ = true;
    elapsed_ = 0;
    fromTurn_ = ContainerTurn();
    // The forward distance to the piece: from 90 to a piece at 0 it is 270, so the wheel never
    // turns back.
    const float rest = Wrap360(PieceAngle(chosen_) - fromTurn_);
    toTurn_ = fromTurn_ + static_cast<float>(std::max(0, FullTurns)) * 360.0f + rest;
    // Invoked with spinning_ already set, so a listener that calls Spin gets false.
    onSpinStart_.Invoke();
    return true;
}

void SpinWheel::Update() {
    if (!spinning_) return;
    elapsed_ += Time::DeltaTime();
    // A duration of zero or less ends the spin on the first update.
    const float t = SpinDuration > 0 ? std::min(1.0f, elapsed_ / SpinDuration) : 1.0f;
    SetContainerTurn(fromTurn_ + (toTurn_ - fromTurn_) * Easing::Evaluate(Ease::OutQuart, t));
    if (t >= 1.0f) Finish();
}

void SpinWheel::Finish() {
    spinning_ = false;
    SetContainerTurn(toTurn_);
    // Cleared before the call, so that a listener may set up and start the next spin.
    UiEvent<const SpinWheelPiece&> end = std::move(onSpinEnd_);
    onSpinEnd_ = {};
    onSpinStart_ = {};
    // Passes a copy, so the listener may change Pieces while using its argument. If the list has
    // shrunk past the chosen index, the end event is not invoked.
    if (chosen_ < Pieces.size()) end.Invoke(SpinWheelPiece(Pieces[chosen_]));
}

}  // namespace engine
