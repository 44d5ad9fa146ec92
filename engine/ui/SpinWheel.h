#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// One piece of a prize wheel: what it is, how much of it, and its weight in the draw.
struct SpinWheelPiece {
    std::string Label;
    int Amount = 0;
    float Chance = 0;
};

// A prize wheel. The pieces go clockwise from the top in wheel order; the piece container's children
// draw them in the same order (piece i centred at PieceAngle(i)) and the container turns under a
// pointer at the top. Spin picks a piece by the chances from the engine's generator, invokes the start
// event, turns the container on game time with an easing that slows to a stop with that piece under
// the pointer, invokes the end event with it and clears both events, so a caller sets them before each
// spin. A spin asked for while one runs is ignored.
class SpinWheel : public Component {
public:
    std::vector<SpinWheelPiece> Pieces;
    Ref<RectTransform> PieceContainer;
    float SpinDuration = 4.0f;
    int FullTurns = 5;

    UiEvent<>& OnSpinStart() { return onSpinStart_; }
    UiEvent<const SpinWheelPiece&>& OnSpinEnd() { return onSpinEnd_; }

    // False when ignored: a spin runs already, or no piece has a positive chance (logged).
    bool Spin();
    bool IsSpinning() const { return spinning_; }

    // Degrees clockwise from the top of the centre of piece i, and the sweep of one piece.
    float PieceAngle(size_t index) const;
    float PieceSweep() const;
    // The piece whose slice stands under the pointer at the container's present turn, or none.
    std::optional<size_t> PieceUnderPointer() const;

    // Index drawn by the chances (zero and negative ones never win); none without a positive chance.
    static std::optional<size_t> PickWeighted(const std::vector<SpinWheelPiece>& pieces,
                                              std::mt19937& generator);

    void Update() override;

private:
    float ContainerTurn() const;
    void SetContainerTurn(float degrees) const;
    void Finish();

    UiEvent<> onSpinStart_;
    UiEvent<const SpinWheelPiece&> onSpinEnd_;
    bool spinning_ = false;
    size_t chosen_ = 0;
    float elapsed_ = 0;
    float fromTurn_ = 0;
    float toTurn_ = 0;
};

}  // namespace engine
