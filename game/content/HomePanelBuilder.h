#pragma once

namespace engine {
class Transform;
}

class HomePanel;

// The home screen, laid over the world: level and coins at the top, the feature buttons down the
// sides with their badges, the invitation to touch, the native-ad slot at the bottom. Only the
// buttons take touches; a touch anywhere else starts the level. withLevelField adds the development
// field that jumps to a level.
class HomePanelBuilder {
public:
    static HomePanel* Build(engine::Transform* canvas, bool withLevelField);
};
