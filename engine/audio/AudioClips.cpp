/*
 * Keeps the playable clips in a map from name to shared, immutable clip, fetched through the
 * current World on each call. Register builds a clip and puts it in the map. LoadList reads a JSON
 * asset and hands it to RegisterFromJson, which checks the whole list before passing each entry to
 * Register.
 */
#include "engine/audio/AudioClips.h"

#include <cmath>
#include <map>

#include "engine/core/World.h"

namespace engine {
namespace {
// A clip plays to its end (music loops); ten minutes is far beyond any the game has.
constexpr double kMaxClipSeconds = 600;
constexpr size_t kMaxClips = 1000;

struct ClipRegistry {
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};
std::map<std::string, std::shared_ptr<const AudioClip>>& Registry() {
    return World::Current().GetState<ClipRegistry>().clips;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Register(const std::string& name, float length,
                                                      std::string file) {
    // AudioSource::Step ends a play once its time is >= the length. A NaN would make that test
    // false forever, while 0 ends the play at its first step.
    if (!std::isfinite(length) || length < 0) length = 0;
    auto clip = std::make_shared<const AudioClip>(name, length, std::move(file));
    // Replacing a name only swaps the map's pointer; a source that already holds the old clip
    // keeps it alive and goes on with it.
    Registry()[name] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// The clips come out sorted by name, the order of the map.
std::vector<std::shared_ptr<const AudioClip>> AudioClips::All() {
    std::vector<std::shared_ptr<const AudioClip>> out;
    for (auto& [name, clip] : Registry()) out.push_back(clip);
    return out;
}

void AudioClips::Clear() {
    Registry().clear();
}

// Errors name the entry by its index: a third clip without a length is reported at "[2].length".
void AudioClips::RegisterFromJson(const Json& json, const std::string& file) {
    if (!json.is_array()) throw DataError(file, "", "must be a list of clips");
    if (json.size() > kMaxClips)
        throw DataError(
            file, "",
            "lists " + std::to_string(json.size()) + " clips, more than " + std::to_string(kMaxClips));
    // Entries collect here first, so a throw halfway through the list leaves the registry as it
    // was.
    std::vector<AudioClip> parsed;
    for (size_t i = 0; i < json.size(); ++i) {
        std::string entry = "[";
        entry += std::to_string(i);
        entry += ']';
        const Json& j = json[i];
        if (!j.is_object()) throw DataError(file, entry, "must be an object");
        AssetFiles::RefuseUnknownFields(j, {"name", "length", "file"}, file, entry);
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            throw DataError(file, entry + ".name", "must be a non-empty text");
        const std::string name = j["name"].get<std::string>();
        // Only names within this list may not repeat; a name that is already registered is
        // replaced.
        for (const auto& other : parsed)
            if (other.GetName() == name)
                throw DataError(file, entry, "the clip \"" + name + "\" is listed twice");
        if (!j.contains("length") || !j["length"].is_number())
            throw DataError(file, entry + ".length", "must be a number of seconds");
        const double length = j["length"].get<double>();
        if (!std::isfinite(length) || length <= 0)
            throw DataError(file, entry + ".length", "must be more than 0 seconds");
        if (length > kMaxClipSeconds)
            throw DataError(
                file, entry + ".length",
                "must be at most " + std::to_string(static_cast<int>(kMaxClipSeconds)) + " seconds");
        std::string path;
        if (j.contains("file")) {
            if (!j["file"].is_string()) throw DataError(file, entry + ".file", "must be a text");
            path = j["file"].get<std::string>();
        }
        parsed.emplace_back(name, static_cast<float>(length), path);
    }
    for (const auto& c : parsed) Register(c.GetName(), c.GetLength(), c.GetFile());
}

void AudioClips::LoadList(const std::string& relative) {
    RegisterFromJson(AssetFiles::ReadJson(relative), relative);
}

}  // namespace engine
