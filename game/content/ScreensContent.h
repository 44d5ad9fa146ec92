#pragma once

namespace engine {
class Transform;
}

namespace com::zelk::ui::runtime {
class UIManager;
}

class CompletePanel;
class HomePanel;
class LosePanel;
class NewCharacterPanel;
class PanelListCharacter;
class SettingsPanel;

// The screens around the levels in the canvas of the scene "Game": the home screen beneath every
// other screen, and over them the new-fighter card, the collection, the settings and the two result
// screens. Each starts hidden and is registered with the scene's panel registry.
class ScreensContent {
public:
    struct Screens {
        HomePanel* home = nullptr;
        NewCharacterPanel* newCharacter = nullptr;
        PanelListCharacter* collection = nullptr;
        SettingsPanel* settings = nullptr;
        CompletePanel* complete = nullptr;
        LosePanel* lose = nullptr;
    };

    // The development level field comes only where the build asks for it.
    static bool WithLevelField();

    static Screens Build(engine::Transform* canvas, com::zelk::ui::runtime::UIManager* registry,
                         bool withLevelField = WithLevelField());
};
