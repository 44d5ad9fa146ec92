// The sound files: the clip list, and the sound manager's settings over the shipped clips.
#include "engine/audio/AudioClips.h"
#include "fuzz/FuzzInput.h"
#include "game/content/SoundSettingsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const engine::Json json = fuzz::ParseJson(fuzz::AsText(data, size));
    engine::AudioClips::Clear();
    fuzz::Refusable(
        json, [](const engine::Json& j) { engine::AudioClips::RegisterFromJson(j, "sound/clips.json"); });
    engine::AudioClips::Clear();
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    engine::AudioClips::LoadList("sound/clips.json");
    fuzz::Refusable(json,
                    [](const engine::Json& j) { SoundSettingsLoader::Read(j, "sound/sound_manager.json"); });
    return 0;
}
