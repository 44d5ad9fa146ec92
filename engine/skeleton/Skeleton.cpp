/*
 * Keeps the slots as copies of the setup data with the chosen skin laid over them, so they can
 * change without touching the shared data.
 */
#include "engine/skeleton/Skeleton.h"

#include <stdexcept>

namespace engine::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    SetSlotsToSetupPose();
}

// The check comes before the assignment, so a failed call keeps the old skin.
void Skeleton::SetSkin(const std::string& name) {
    if (!data_ || !data_->FindSkin(name)) throw std::invalid_argument("Skin not found: " + name);
    skin_ = name;
}

void Skeleton::SetSlotsToSetupPose() {
    slots_.clear();
    if (!data_) return;
    const SkinDef* skin = data_->FindSkin(skin_);
    for (const auto& def : data_->Slots()) {
        SlotState s{def.name, def.attachment, def.color};
        if (skin) {
            auto it = skin->attachments.find(def.name);
            // The skin's entry wins even when its text is empty, which hides the slot's setup
            // attachment.
            if (it != skin->attachments.end()) s.attachment = it->second;
        }
        slots_.push_back(std::move(s));
    }
}

void Skeleton::SetToSetupPose() {
    SetSlotsToSetupPose();
    pose_.clear();
}

std::string Skeleton::AttachmentOf(const std::string& slot) const {
    for (const auto& s : slots_)
        if (s.name == slot) return s.attachment;
    return {};
}

}  // namespace engine::skeleton
