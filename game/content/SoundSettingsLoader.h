#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "game/content/SoundSettings.h"

// Reads the sound configuration and refuses bad data with a DataError naming the file, the field and
// the reason: an unknown field, a clip name that is not a registered clip, a volume outside 0..1, or no
// one-shot source at all.
class SoundSettingsLoader {
public:
    static constexpr const char* kSoundManagerFile = "sound/sound_manager.json";
    static constexpr const char* kClipsFile = "sound/clips.json";

    // The names of the single-clip fields, in the order of the sound manager's fields.
    static const std::vector<std::string>& ClipFields();

    static SoundSettings Read(const engine::Json& root, const std::string& file);
    static SoundSettings Load(const std::string& relative = kSoundManagerFile);
};
