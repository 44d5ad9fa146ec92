#pragma once

#include <map>
#include <string>
#include <vector>

// The sound configuration as its file gives it: clip names (empty: no clip) and the one-shot sources.
struct SoundSettings {
    float volumeMusic = 1.0f;
    std::vector<std::string> bgMusic;
    // One object with a one-shot source per name; never empty.
    std::vector<std::string> audioSourceSounds;
    // The single-clip fields by their names (sfxButtonUI, open_box, ...).
    std::map<std::string, std::string> clips;
    std::vector<std::string> sfxMergeUnits;
    std::vector<std::string> sfxMeleeUnits;
    std::vector<std::string> sfxRangeUnits;
};
