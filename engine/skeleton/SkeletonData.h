#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/math/Color.h"

namespace engine::skeleton {

struct AnimationDef {
    std::string name;
    float duration = 0;  // seconds of one pass
};

struct SlotDef {
    std::string name;
    std::string attachment;  // setup pose; empty shows nothing
    Color color = Color::White();
};

struct SkinDef {
    std::string name;
    std::map<std::string, std::string> attachments;  // slot name -> attachment
};

// A skeleton's parsed data, shared read-only by every skeleton made from it. The JSON of
// assets/skeleton/<name>.json:
//   { "slots": [{"name": "body", "attachment": "body", "color": [1, 1, 1, 1]}],
//     "skins": [{"name": "gold", "attachments": {"body": "body_gold"}}],
//     "animations": [{"name": "idle", "duration": 1.0}] }
// The skin "default" always exists (added empty when not listed).
class SkeletonData {
  public:
    // Throws DataError naming the file, the entry and the reason.
    static std::shared_ptr<const SkeletonData> FromJson(const Json& json, const std::string& file);

    const std::string& GetName() const { return name_; }
    const std::vector<AnimationDef>& Animations() const { return animations_; }
    const std::vector<SlotDef>& Slots() const { return slots_; }
    const std::vector<SkinDef>& Skins() const { return skins_; }
    // Null when absent.
    const AnimationDef* FindAnimation(std::string_view name) const;
    const SkinDef* FindSkin(std::string_view name) const;

  private:
    std::string name_;
    std::vector<AnimationDef> animations_;
    std::vector<SlotDef> slots_;
    std::vector<SkinDef> skins_;
};

}  // namespace engine::skeleton
