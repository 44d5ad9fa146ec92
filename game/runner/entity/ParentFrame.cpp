/*
 * Takes the snapshot of a parent's placement that ToWorld and ToLocal calculate with.
 */
#include "game/runner/entity/ParentFrame.h"

namespace Runner::Entity {

ParentFrame::ParentFrame(const engine::Transform* parent) : parent_(parent) {
    if (!parent) return;
    position_ = parent->GetPosition();
    rotation_ = parent->GetRotation();
    scale_ = parent->GetLossyScale();
    // w is not compared: without an axis part, 1 and -1 both mean no turn.
    unturned_ = rotation_.x == 0 && rotation_.y == 0 && rotation_.z == 0;
    unitScale_ = scale_.x == 1 && scale_.y == 1 && scale_.z == 1;
}

}  // namespace Runner::Entity
