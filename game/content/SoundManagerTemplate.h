#pragma once

#include "engine/core/GameObject.h"
#include "game/content/SoundSettings.h"

// The object template "SoundManager": the sound manager with its music, one-shot, loop and voice
// sources, its clips taken from the registered clips by the names the settings give.
class SoundManagerTemplate {
public:
    static constexpr const char* kName = "SoundManager";

    static void Register(const SoundSettings& settings);
    static engine::GameObject* Build(engine::Transform* parent, const SoundSettings& settings);
};
