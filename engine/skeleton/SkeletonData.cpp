/*
 * Checks a skeleton's JSON and builds the shared data from it, throwing at the first fault so that
 * no half-read data gets out. Slots are read before skins, because a skin may only name slots
 * already stored. The object being built also serves to find duplicates: a new name is looked up
 * among the entries stored so far, then added.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

namespace engine::skeleton {
namespace {

// The limit itself is accepted: 10 passes, 10.5 is refused. The error text casts it to int, so a
// fractional limit would be shown cut off.
constexpr double kMaxAnimationSeconds = 10;

// Also settles that the entry is an object, so the caller may look up its other keys afterwards.
std::string NameOf(const Json& j, const std::string& file, const std::string& entry) {
    if (!j.is_object()) throw DataError(file, entry, "must be an object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        throw DataError(file, entry + ".name", "must be a non-empty text");
    return j["name"].get<std::string>();
}

const Json& ListOf(const Json& j, const char* key, const std::string& file, bool required) {
    // Static because a reference is returned: the empty list must outlive the call.
    static const Json empty = Json::array();
    if (!j.contains(key)) {
        if (required) throw DataError(file, key, "missing");
        return empty;
    }
    // Optional covers only absence; a key that is present with null or another type is still
    // refused.
    if (!j[key].is_array()) throw DataError(file, key, "must be a list");
    return j[key];
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& json, const std::string& file) {
    if (!json.is_object()) throw DataError(file, "", "must be an object");
    AssetFiles::RefuseUnknownFields(json, {"slots", "skins", "animations"}, file, "");
    auto data = std::make_shared<SkeletonData>();
    data->name_ = file;

    const Json& slots = ListOf(json, "slots", file, false);
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string entry = std::string("slots[") + std::to_string(i) + "]";
        SlotDef slot;
        slot.name = NameOf(slots[i], file, entry);
        // Compares with the earlier slots only, so the error points at the second of two equal
        // names.
        for (const auto& other : data->slots_)
            if (other.name == slot.name)
                throw DataError(file, entry, "the slot \"" + slot.name + "\" is listed twice");
        const Json& s = slots[i];
        AssetFiles::RefuseUnknownFields(s, {"name", "attachment", "color"}, file, entry);
        if (s.contains("attachment")) {
            if (!s["attachment"].is_string()) throw DataError(file, entry + ".attachment", "must be a text");
            slot.attachment = s["attachment"].get<std::string>();
        }
        if (s.contains("color")) {
            const Json& c = s["color"];
            bool ok = c.is_array() && (c.size() == 3 || c.size() == 4);
            // A wrong length leaves ok false and the loop unentered. For example, [1, 0.5, 0]
            // passes and gets alpha 1 below, while [1, 1] is refused.
            for (size_t k = 0; ok && k < c.size(); ++k)
                ok = c[k].is_number() && std::isfinite(c[k].get<double>());
            if (!ok) throw DataError(file, entry + ".color", "must be a list of 3 or 4 numbers");
            slot.color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                          c.size() == 4 ? c[3].get<float>() : 1};
        }
        data->slots_.push_back(std::move(slot));
    }

    const Json& skins = ListOf(json, "skins", file, false);
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string entry = std::string("skins[") + std::to_string(i) + "]";
        SkinDef skin;
        skin.name = NameOf(skins[i], file, entry);
        if (data->FindSkin(skin.name))
            throw DataError(file, entry, "the skin \"" + skin.name + "\" is listed twice");
        const Json& s = skins[i];
        AssetFiles::RefuseUnknownFields(s, {"name", "attachments"}, file, entry);
        if (s.contains("attachments")) {
            if (!s["attachments"].is_object())
                throw DataError(file, entry + ".attachments", "must be an object");
            for (auto it = s["attachments"].begin(); it != s["attachments"].end(); ++it) {
                bool known = false;
                // Setting up the slots looks attachments up by slot name, so a misspelt key would
                // otherwise be ignored without a word.
                for (const auto& slot : data->slots_) known = known || slot.name == it.key();
                if (!known)
                    throw DataError(file, entry + ".attachments", "no slot is named \"" + it.key() + "\"");
                if (!it.value().is_string())
                    throw DataError(file, entry + ".attachments." + it.key(), "must be a text");
                skin.attachments[it.key()] = it.value().get<std::string>();
            }
        }
        data->skins_.push_back(std::move(skin));
    }
    // Done after the loop so that a listed default keeps its attachments. Skeletons start on this
    // skin name; when added, it comes first, so a file listing only "gold" yields default, gold.
    if (!data->FindSkin("default")) data->skins_.insert(data->skins_.begin(), SkinDef{"default", {}});

    // The one list that must be present, though it may be empty.
    const Json& animations = ListOf(json, "animations", file, true);
    for (size_t i = 0; i < animations.size(); ++i) {
        const std::string entry = std::string("animations[") + std::to_string(i) + "]";
        AnimationDef anim;
        anim.name = NameOf(animations[i], file, entry);
        if (data->FindAnimation(anim.name))
            throw DataError(file, entry, "the animation \"" + anim.name + "\" is listed twice");
        const Json& a = animations[i];
        AssetFiles::RefuseUnknownFields(a, {"name", "duration"}, file, entry);
        if (!a.contains("duration") || !a["duration"].is_number())
            throw DataError(file, entry + ".duration", "must be a number of seconds");
        const double d = a["duration"].get<double>();
        // NaN compares false with both limits, so only the finite test keeps it out. Zero is
        // allowed.
        if (!std::isfinite(d) || d < 0) throw DataError(file, entry + ".duration", "must not be negative");
        // A fighter's attack or death waits for its animation to complete.
        if (d > kMaxAnimationSeconds)
            throw DataError(
                file, entry + ".duration",
                "must be at most " + std::to_string(static_cast<int>(kMaxAnimationSeconds)) + " seconds");
        anim.duration = static_cast<float>(d);
        data->animations_.push_back(std::move(anim));
    }
    return data;
}

// The pointer leads into the stored vector and is good only while the data lives, so a caller must
// hold on to the data as well.
const AnimationDef* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

// FromJson calls this while the list is still growing and uses only whether the result is null,
// since a later insertion may move the elements.
const SkinDef* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine::skeleton
