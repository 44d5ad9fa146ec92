#pragma once

#include "engine/core/Component.h"

// Runs the billboard platform for as long as it lives: started when created, with the consent the
// player gave (none yet counts as not consented), and stopped when destroyed.
class AdvertyManager : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }

    void StartAdverty();

private:
    bool _started = false;
};
