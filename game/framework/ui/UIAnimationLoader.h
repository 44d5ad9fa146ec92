#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/framework/ui/UIAnimationSo.h"
#include "game/framework/ui/UIDotweenAnimation.h"

namespace com::zelk::ui::runtime {

// Reads the panel animation assets of assets/ui/. Each file holds one asset:
//   { "_animationShow": record or null, "_animationLoop": record or null, "_animationHide": record or null }
// and a record is
//   { "animationType": "Scale" | "Move" | "Rotate" | "None" (or 0 to 3), "Ease": "OutBack" (or its number),
//     "Delay": s, "Duration": s, "Loop": passes or -1, "LoopType": "Restart" | "Yoyo" | "Incremental"
//     (or 0 to 2), "From": [x, y], "To": [x, y], "IsRelative": bool }
// where a field left out takes its default; the asset's three records must all be there (null for
// none). Bad data throws engine::DataError naming the file, the entry and the reason: an unknown field,
// a wrong type, a negative or non-finite time, a delay or pass longer than kMaxSeconds, a loop count of
// 0 or below -1, and a show or hide that loops without end or lasts longer than kMaxSeconds in all (a
// panel takes input only once its show has ended).
class UIAnimationLoader {
public:
    static constexpr double kMaxSeconds = 5;
    static constexpr long long kMaxLoops = 1000;

    enum class Role { Show, Loop, Hide };

    // One file, relative to the assets folder ("ui/popup_scale.json").
    static std::shared_ptr<UIAnimationSo> LoadFile(const std::string& relativePath);
    static std::shared_ptr<UIAnimationSo> Parse(const engine::Json& json, const std::string& file);
    // A record, or none for null; entry names the place in the file for error messages.
    static std::optional<UIDotweenAnimation> ParseRecord(const engine::Json& json, Role role,
                                                         const std::string& file, const std::string& entry);

    // Every .json file of the folder (relative to the assets folder), registered in the resources
    // under its file name without extension ("ui/popup_scale.json" -> "popup_scale"). Returns the names
    // in file-name order. The first bad file throws.
    static std::vector<std::string> RegisterFolder(const std::string& relativeFolder = "ui");
};

}  // namespace com::zelk::ui::runtime
