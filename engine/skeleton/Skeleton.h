#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct SlotState {
    std::string name;
    std::string attachment;
    Color color;
};

// One animation's share of the current pose, as the animation state last applied it.
struct PoseEntry {
    int track = 0;
    std::string animation;
    float time = 0;   // seconds into the animation
    float alpha = 1;  // its weight while mixing in or out
};

// One posed instance of skeleton data: its skin, its slots and its current pose.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& GetData() const { return data_; }

    // Throws std::invalid_argument when the data has no skin of that name. Takes effect on the slots
    // at the next SetSlotsToSetupPose.
    void SetSkin(const std::string& name);
    const std::string& GetSkinName() const { return skin_; }
    // Each slot gets the skin's attachment for it (else its setup attachment) and its setup colour.
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    const std::vector<SlotState>& Slots() const { return slots_; }
    // Empty when the slot is absent.
    std::string AttachmentOf(const std::string& slot) const;

    const std::vector<PoseEntry>& Pose() const { return pose_; }
    void SetPose(std::vector<PoseEntry> pose) { pose_ = std::move(pose); }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = "default";
    std::vector<SlotState> slots_;
    std::vector<PoseEntry> pose_;
    Color color_ = Color::White();
};

}  // namespace engine::skeleton
