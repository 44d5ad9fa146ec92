/*
 * Turns a JSON list into AnimationClip values, or throws DataError at the first entry that breaks
 * a rule, so a caller gets the whole list or nothing. LoadList reads the asset and hands its
 * relative path to ListFromJson, where it serves only to name the file in errors. Entries are
 * checked in list order, each against the clips already accepted.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace engine {

std::vector<AnimationClip> AnimationClip::ListFromJson(const Json& json, const std::string& file) {
    if (!json.is_array()) throw DataError(file, "", "must be a list of clips");
    std::vector<AnimationClip> out;
    for (size_t i = 0; i < json.size(); ++i) {
        // The place shown in errors: the third clip is "[2]", and a bad length there is reported
        // at "[2].length".
        std::string entry = "[";
        entry += std::to_string(i);
        entry += ']';
        const Json& j = json[i];
        if (!j.is_object()) throw DataError(file, entry, "must be an object");
        AnimationClip clip;
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            throw DataError(file, entry + ".name", "must be a non-empty text");
        clip.name = j["name"].get<std::string>();
        // Names must be unique within one list; the comparison is exact, so "Run" and "run" are
        // two clips.
        for (const auto& other : out)
            if (other.name == clip.name)
                throw DataError(file, entry, "the clip \"" + clip.name + "\" is listed twice");
        if (!j.contains("length") || !j["length"].is_number())
            throw DataError(file, entry + ".length", "must be a number");
        const double length = j["length"].get<double>();
        if (!std::isfinite(length) || length <= 0)
            throw DataError(file, entry + ".length", "must be more than 0 seconds");
        clip.length = static_cast<float>(length);
        // Without a wrapMode the clip keeps Once from its declaration. Default has no spelling
        // here, so a file cannot ask for it.
        if (j.contains("wrapMode")) {
            const Json& w = j["wrapMode"];
            const std::string mode = w.is_string() ? w.get<std::string>() : "";
            if (mode == "once")
                clip.wrapMode = WrapMode::Once;
            else if (mode == "loop")
                clip.wrapMode = WrapMode::Loop;
            else if (mode == "pingPong")
                clip.wrapMode = WrapMode::PingPong;
            else if (mode == "clampForever")
                clip.wrapMode = WrapMode::ClampForever;
            else
                throw DataError(file, entry + ".wrapMode", "must be once, loop, pingPong or clampForever");
        }
        out.push_back(std::move(clip));
    }
    return out;
}

std::vector<AnimationClip> AnimationClip::LoadList(const std::string& relative) {
    return ListFromJson(AssetFiles::ReadJson(relative), relative);
}

}  // namespace engine
