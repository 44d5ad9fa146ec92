#pragma once

namespace engine {
class Transform;
}

class SettingsPanel;

// The settings popup: music, sound and vibration rows with an on/off switch each, and a close button.
class SettingsPanelBuilder {
public:
    static SettingsPanel* Build(engine::Transform* canvas);
};
