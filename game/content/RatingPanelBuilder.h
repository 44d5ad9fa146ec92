#pragma once

namespace engine {
class Transform;
}

class PanelNoInternet;
class RatingPanel;

// The rating prompt (five stars, rate and close, its review client on an object of its own) and the
// offline screen (a Wi-Fi sign and two buttons that open the Wi-Fi settings).
class RatingPanelBuilder {
public:
    static RatingPanel* Build(engine::Transform* canvas);
    static PanelNoInternet* BuildNoInternet(engine::Transform* canvas);
};
