/*
 * Turns the sound configuration from JSON into a SoundSettings and throws at the first thing
 * wrong. Load reads the file and passes it to Read, which checks the field names, then the volume,
 * the clip lists, the single clips and the source names. Clip names are checked against the
 * registered clips, so those have to be registered before Read is called. Since errors are thrown,
 * a caller gets complete settings or none.
 */
#include "game/content/SoundSettingsLoader.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioClips.h"

using engine::DataError;
using engine::Json;

namespace {

// A clip name must name a registered clip; null or "" leaves the clip unset.
std::string ClipName(const Json& value, const std::string& file, const std::string& entry) {
    // Null and "" both come back as an empty string, so later code has one form of "no clip" to
    // handle.
    if (value.is_null()) return {};
    if (!value.is_string()) throw DataError(file, entry, "must be the name of a clip or null");
    std::string name = value.get<std::string>();
    if (!name.empty() && !engine::AudioClips::Find(name))
        throw DataError(file, entry, "names the clip '" + name + "', which is not a registered clip");
    return name;
}

// The most clips a list holds: one per fighter level, or a handful of variants.
constexpr size_t kMaxListClips = 10;
// Bounds a list of object names rather than clips, which is why Read checks it apart from
// ClipList.
constexpr size_t kMaxSources = 16;

// The field itself is required, so "no clips" has to be written as an empty list. A null inside
// the list is accepted and keeps its place as an empty name, so the entries after it do not shift.
std::vector<std::string> ClipList(const Json& root, const char* field, const std::string& file) {
    std::vector<std::string> names;
    auto it = root.find(field);
    if (it == root.end()) throw DataError(file, field, "is missing (an empty list for none)");
    if (!it->is_array()) throw DataError(file, field, "must be a list of clip names");
    if (it->size() > kMaxListClips)
        throw DataError(file, field,
                        "holds " + std::to_string(it->size()) + " clips, more than the " +
                            std::to_string(kMaxListClips) + " it can use");
    // The index goes into the reported entry, so a bad second track is named as bgMusic[1].
    for (size_t i = 0; i < it->size(); ++i)
        names.push_back(ClipName((*it)[i], file, std::string(field) + "[" + std::to_string(i) + "]"));
    return names;
}

}  // namespace

// A name in this list is both allowed and required by Read. The same strings are the keys that
// SoundManagerTemplate looks up, so a new single clip needs an entry here and an assignment there.
const std::vector<std::string>& SoundSettingsLoader::ClipFields() {
    static const std::vector<std::string> fields = {
        "sfxButtonUI",    "sfxWin",   "sfxBattleWin", "sfxLose",  "sfxCoinFly",   "sfxBuyUnit",
        "sfxMergeUnit",   "sfxrun",   "sfxFight",     "sfxReady", "sfxLuckySpin", "sfxAttackRange",
        "sfxAttackMelee", "open_box", "claim_key",    "sfxJump",  "addUnit",      "death"};
    return fields;
}

SoundSettings SoundSettingsLoader::Read(const Json& root, const std::string& file) {
    if (!root.is_object()) throw DataError(file, "", "must be an object");
    std::set<std::string> known = {"volumeMusic",   "bgMusic",       "audioSourceSounds",
                                   "sfxMergeUnits", "sfxMeleeUnits", "sfxRangeUnits"};
    known.insert(ClipFields().begin(), ClipFields().end());
    // Runs before the checks for missing fields, so a misspelt "sfxwin" is reported under its own
    // name and not as a missing sfxWin.
    for (const auto& [name, value] : root.items())
        if (!known.count(name)) throw DataError(file, name, "is not a field of the sound configuration");

    SoundSettings settings;
    if (auto it = root.find("volumeMusic"); it == root.end()) {
        throw DataError(file, "volumeMusic", "is missing");
    } else {
        if (!it->is_number()) throw DataError(file, "volumeMusic", "must be a number");
        const double volume = it->get<double>();
        // The range is written as a negation so that a NaN, which fails both comparisons, is
        // refused too. Both ends, 0 and 1, are accepted.
        if (!(volume >= 0.0 && volume <= 1.0))
            throw DataError(file, "volumeMusic", "must lie between 0 and 1");
        settings.volumeMusic = static_cast<float>(volume);
    }

    settings.bgMusic = ClipList(root, "bgMusic", file);
    // The home track and the arena track, or no music at all.
    if (!settings.bgMusic.empty() && settings.bgMusic.size() != 2)
        throw DataError(file, "bgMusic", "must hold the home track and the arena track, or nothing");
    settings.sfxMergeUnits = ClipList(root, "sfxMergeUnits", file);
    settings.sfxMeleeUnits = ClipList(root, "sfxMeleeUnits", file);
    settings.sfxRangeUnits = ClipList(root, "sfxRangeUnits", file);
    // Afterwards clips has an entry for every single-clip field, with an empty name where the file
    // says null.
    for (const std::string& field : ClipFields()) {
        auto it = root.find(field);
        if (it == root.end()) throw DataError(file, field, "is missing (null for no clip)");
        settings.clips[field] = ClipName(*it, file, field);
    }

    // Every one-shot effect needs a source to play on.
    auto sources = root.find("audioSourceSounds");
    if (sources == root.end()) throw DataError(file, "audioSourceSounds", "is missing");
    if (!sources->is_array()) throw DataError(file, "audioSourceSounds", "must be a list of source names");
    if (sources->empty()) throw DataError(file, "audioSourceSounds", "must name at least one source");
    if (sources->size() > kMaxSources)
        throw DataError(file, "audioSourceSounds",
                        "names " + std::to_string(sources->size()) + " sources, more than " +
                            std::to_string(kMaxSources));
    // These names become the names of new objects, so unlike clip names they are not looked up,
    // and neither null nor "" is accepted.
    for (size_t i = 0; i < sources->size(); ++i) {
        const Json& name = (*sources)[i];
        const std::string entry = "audioSourceSounds[" + std::to_string(i) + "]";
        if (!name.is_string() || name.get<std::string>().empty())
            throw DataError(file, entry, "must be a non-empty name");
        settings.audioSourceSounds.push_back(name.get<std::string>());
    }
    return settings;
}

// The path also serves as the file name in the errors.
SoundSettings SoundSettingsLoader::Load(const std::string& relative) {
    return Read(engine::AssetFiles::ReadJson(relative), relative);
}
