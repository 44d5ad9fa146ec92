#pragma once

#include <vector>

namespace engine {
class Transform;
}

namespace com::zelk::ui::runtime {
class PanelBase;
}

class BossFightPanel;
class CompletePanel;
class DailyChallengePanel;
class HomePanel;
class LevelRisePanel;
class LosePanel;
class NewCharacterPanel;
class PanelListCharacter;
class SettingsPanel;

// The screens around the levels in the canvas of a game scene: the home screen with its popups
// (settings, boss fights, daily challenge, level rewards; the scene "Game" only) beneath every other
// screen, and over what the canvas already holds the
// new-fighter card, the collection and the two result screens. Each starts hidden; the scene's
// panel registry takes them from Panels().
class ScreensContent {
public:
    struct Screens {
        HomePanel* home = nullptr;
        SettingsPanel* settings = nullptr;
        BossFightPanel* bossFight = nullptr;
        DailyChallengePanel* dailyChallenge = nullptr;
        LevelRisePanel* levelRise = nullptr;
        NewCharacterPanel* newCharacter = nullptr;
        PanelListCharacter* collection = nullptr;
        CompletePanel* complete = nullptr;
        LosePanel* lose = nullptr;

        // Those built, in the order above.
        std::vector<com::zelk::ui::runtime::PanelBase*> Panels() const;
    };

    // Whether the home screen carries the development level field: in debug builds unless changed.
    static bool WithLevelField() { return _withLevelField; }
    static void SetWithLevelField(bool with) { _withLevelField = with; }

    static Screens Build(engine::Transform* canvas, bool withHome, bool withLevelField = WithLevelField());

private:
#ifdef NDEBUG
    static inline bool _withLevelField = false;
#else
    static inline bool _withLevelField = true;
#endif
};
