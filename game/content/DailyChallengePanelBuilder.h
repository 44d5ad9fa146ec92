#pragma once

namespace engine {
class Transform;
}

class DailyChallengePanel;

// The daily challenge popup: the open state (crossed swords, the free starts left, the start button
// with its ad mark) or the locked one (a padlock), and a close button.
class DailyChallengePanelBuilder {
public:
    static DailyChallengePanel* Build(engine::Transform* canvas, int maxFreePlays);
};
