#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFiles.h"

namespace engine {

// Every clip the game can play, by name. Registrations outlive worlds, like the resources.
class AudioClips {
  public:
    // Replaces a clip of the same name. A negative or non-finite length is taken as 0.
    static std::shared_ptr<const AudioClip> Register(const std::string& name, float length,
                                                     std::string file = {});
    // Null when there is no clip of that name.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    static std::vector<std::shared_ptr<const AudioClip>> All();
    static void Clear();

    // Registers [{"name": "sfx_button", "length": 0.2, "file": "sounds/sfx_button.wav"}]. The whole list
    // is checked first: bad data throws DataError (file, entry, reason) and registers nothing.
    static void RegisterFromJson(const Json& json, const std::string& file);
    static void LoadList(const std::string& relative);
};

}  // namespace engine
