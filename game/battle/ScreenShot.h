#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// A development aid: while it runs, each press of the primary pointer saves a picture of the screen
// into screenshotFolder as "Screenshot_yyyyMMdd_HHmmss.png" (local time). It touches no game state.
// The desktop front end adds it only when asked to on the command line.
class ScreenShot : public engine::Component {
public:
    // Set by whoever adds the aid; created when it starts if missing.
    std::string screenshotFolder;

    // "yyyyMMdd_HHmmss" of the local time; tests replace it.
    static inline std::function<std::string()> TimeStamp;

    void Start() override;
    void Update() override;

private:
    bool _ready = false;
};
