/*
 * Turns JSON files into UIAnimationSo assets and checks the data on the way. RegisterFolder lists
 * the .json files and passes each to LoadFile, which reads it and names the asset; Parse splits
 * the object into three records, and ParseRecord fills each through a RecordReader. The role of a
 * record decides its loop and length limits, because a panel waits for shows and hides but not for
 * loops. Bad data ends the call with a DataError, so files sorted before a bad one stay
 * registered.
 */
#include "game/framework/ui/UIAnimationLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/tween/Easing.h"

namespace com::zelk::ui::runtime {

using engine::DataError;
using engine::Json;

namespace {

using AnimationType = UIDotweenAnimation::AnimationType;

// Reads the fields of one record and turns a bad value into a DataError that names its place. It
// holds references, so the JSON, the file name and the entry must outlive it; ParseRecord keeps
// one only for the length of its own call.
struct RecordReader {
    const Json& json;
    const std::string& file;
    const std::string& entry;

    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        // The place reads entry.field, such as _animationShow.Delay; an empty field blames the
        // record as a whole.
        throw DataError(file, field.empty() ? entry : entry + "." + field, reason);
    }

    float Seconds(const char* field, float fallback) const {
        if (!json.contains(field)) return fallback;
        const Json& v = json.at(field);
        if (!v.is_number()) Fail(field, "must be a number of seconds");
        // The value stays a double until it has passed the limits, so the range is tested before
        // the narrowing to float. The isfinite test is needed because NaN would pass both
        // comparisons.
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < 0) Fail(field, "must be a finite number of seconds, at least 0");
        if (d > UIAnimationLoader::kMaxSeconds)
            Fail(field, "must be at most " +
                            std::to_string(static_cast<int>(UIAnimationLoader::kMaxSeconds)) +
                            " seconds (it is " + v.dump() + ")");
        return static_cast<float>(d);
    }

    engine::Vector2 Vec(const char* field) const {
        // A missing field gives the same empty vector that From and To start with.
        if (!json.contains(field)) return {};
        const Json& v = json.at(field);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(field, "must be an array of two numbers [x, y]");
        const double x = v[0].get<double>(), y = v[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) Fail(field, "must hold finite numbers");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // An enumeration written as its name or its number.
    template <typename E>
    E Enum(const char* field, E fallback, const std::vector<std::pair<std::string, E>>& names) const {
        if (!json.contains(field)) return fallback;
        const Json& v = json.at(field);
        if (v.is_string()) {
            for (auto& [name, value] : names)
                if (name == v.get<std::string>()) return value;
            Fail(field, "unknown value \"" + v.get<std::string>() + "\"");
        }
        // A number must equal one of the listed values: for animationType, 2 gives Move and 4
        // fails. A number written as 2.0 is not an integer to the JSON library and ends in the
        // last failure.
        if (v.is_number_integer()) {
            const auto n = v.get<long long>();
            for (auto& [name, value] : names)
                if (static_cast<long long>(value) == n) return value;
            Fail(field, "unknown value " + std::to_string(n));
        }
        Fail(field, "must be a name or a number");
    }
};

// Pairs each easing from Unset to InOutBounce with the engine's own name for it. The loop relies
// on the values between those two having no gaps.
std::vector<std::pair<std::string, engine::Ease>> EaseNames() {
    std::vector<std::pair<std::string, engine::Ease>> out;
    for (int i = static_cast<int>(engine::Ease::Unset); i <= static_cast<int>(engine::Ease::InOutBounce);
         ++i) {
        const auto e = static_cast<engine::Ease>(i);
        out.emplace_back(std::string(engine::Easing::Name(e)), e);
    }
    return out;
}

}  // namespace

// Starts from a default UIDotweenAnimation and passes its values as fallbacks, so a field left out
// keeps its default. Delay, Duration and Loop must be read before the role checks, which combine
// them.
std::optional<UIDotweenAnimation> UIAnimationLoader::ParseRecord(const Json& json, Role role,
                                                                 const std::string& file,
                                                                 const std::string& entry) {
    if (json.is_null()) return std::nullopt;
    RecordReader r{json, file, entry};
    if (!json.is_object()) r.Fail("", "must be an object or null");
    static const char* kFields[] = {"animationType", "Ease", "Delay", "Duration",  "Loop",
                                    "LoopType",      "From", "To",    "IsRelative"};
    // The comparison is case-sensitive, so a misspelt "duration" fails here instead of silently
    // leaving Duration at 0.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (std::none_of(std::begin(kFields), std::end(kFields),
                         [&](const char* f) { return it.key() == f; }))
            r.Fail(it.key(), "is not a field of an animation record");

    UIDotweenAnimation a;
    a.animationType = r.Enum<AnimationType>("animationType", a.animationType,
                                            {{"None", AnimationType::None},
                                             {"Scale", AnimationType::Scale},
                                             {"Move", AnimationType::Move},
                                             {"Rotate", AnimationType::Rotate}});
    a.Ease = r.Enum<engine::Ease>("Ease", a.Ease, EaseNames());
    a.Delay = r.Seconds("Delay", a.Delay);
    a.Duration = r.Seconds("Duration", a.Duration);
    if (json.contains("Loop")) {
        const Json& v = json.at("Loop");
        if (!v.is_number_integer()) r.Fail("Loop", "must be a whole number of passes, or -1");
        // Read as a long long and range-checked before the cast, so a huge count is refused
        // instead of being cut down to some other int.
        const auto loops = v.get<long long>();
        if (loops == 0 || loops < -1) r.Fail("Loop", "must be at least 1, or -1 for endless");
        if (loops > kMaxLoops) r.Fail("Loop", "must be at most " + std::to_string(kMaxLoops) + " passes");
        a.Loop = static_cast<int>(loops);
    }
    // This must come before the length check: a Loop of -1 would make the sum there smaller and
    // let an endless record through.
    if (a.Loop == -1 && role != Role::Loop)
        r.Fail("Loop", std::string(role == Role::Show ? "a show" : "a hide") +
                           " may not loop without end: its panel would wait for it forever");
    // The delay counts once and the duration once per pass. With Delay 0.5 and Duration 1.5, a
    // Loop of 3 gives 0.5 + 4.5 = 5 and passes, while a Loop of 4 gives 6.5 and is refused.
    if (role != Role::Loop && a.Delay + a.Duration * static_cast<double>(a.Loop) > kMaxSeconds)
        r.Fail("Loop", std::string(role == Role::Show ? "a show" : "a hide") + " may last at most " +
                           std::to_string(static_cast<int>(kMaxSeconds)) +
                           " seconds in all: its panel waits for it");
    a.LoopType = r.Enum<engine::LoopType>("LoopType", a.LoopType,
                                          {{"Restart", engine::LoopType::Restart},
                                           {"Yoyo", engine::LoopType::Yoyo},
                                           {"Incremental", engine::LoopType::Incremental}});
    a.From = r.Vec("From");
    a.To = r.Vec("To");
    if (json.contains("IsRelative")) {
        if (!json.at("IsRelative").is_boolean()) r.Fail("IsRelative", "must be true or false");
        a.IsRelative = json.at("IsRelative").get<bool>();
    }
    return a;
}

std::shared_ptr<UIAnimationSo> UIAnimationLoader::Parse(const Json& json, const std::string& file) {
    if (!json.is_object())
        throw DataError(file, "",
                        "must be an object with _animationShow, _animationLoop and "
                        "_animationHide");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "_animationShow" && it.key() != "_animationLoop" && it.key() != "_animationHide")
            throw DataError(file, it.key(), "is not a field of a UI animation asset");
    auto record = [&](const char* key, Role role) -> std::optional<UIDotweenAnimation> {
        return json.contains(key) ? ParseRecord(json.at(key), role, file, key) : std::nullopt;
    };
    auto show = record("_animationShow", Role::Show);
    auto loop = record("_animationLoop", Role::Loop);
    auto hide = record("_animationHide", Role::Hide);
    // A missing key and a null both came out as no record above, so presence is tested on the JSON
    // itself. As this runs after the parsing, a bad value in a record is reported before a missing
    // record.
    for (const char* key : {"_animationShow", "_animationLoop", "_animationHide"})
        if (!json.contains(key)) throw DataError(file, key, "is missing (null for no animation)");
    return std::make_shared<UIAnimationSo>(std::move(show), std::move(loop), std::move(hide));
}

std::shared_ptr<UIAnimationSo> UIAnimationLoader::LoadFile(const std::string& relativePath) {
    auto asset = Parse(engine::AssetFiles::ReadJson(relativePath), relativePath);
    // RegisterFolder uses this name as the asset's key in the resources.
    asset->SetName(std::filesystem::path(relativePath).stem().string());
    return asset;
}

std::vector<std::string> UIAnimationLoader::RegisterFolder(const std::string& relativeFolder) {
    namespace fs = std::filesystem;
    const fs::path dir = engine::AssetFiles::PathOf(relativeFolder);
    std::error_code ec;
    // With an error code the test returns false instead of throwing, so a folder that cannot be
    // examined ends in the same DataError.
    if (!fs::is_directory(dir, ec))
        throw DataError(relativeFolder, "", "the folder of UI animations is missing");
    std::vector<std::string> files;
    // Subfolders are not entered, and the extension must match in case: a file ending in .JSON is
    // passed over.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting fixes the order of registration and which bad file
    // is reported first.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const std::string& f : files) {
        // Built from relativeFolder, not dir, because LoadFile takes a path relative to the assets
        // folder and repeats it in its error messages.
        auto asset = LoadFile((fs::path(relativeFolder) / f).string());
        engine::Resources::RegisterAsset(asset->GetName(), asset);
        names.push_back(asset->GetName());
    }
    return names;
}

}  // namespace com::zelk::ui::runtime
