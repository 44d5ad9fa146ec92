#pragma once

namespace engine {
class Transform;
}

class PanelListCharacter;

// The fighter collection popup: a frame with the melee and ranged tabs, a grid of cards per tab and a
// close button. Its cards are made by the panel from the card template when the scene starts.
class CollectionPanelBuilder {
public:
    static constexpr const char* kTabOn = "btn_tab_on";
    static constexpr const char* kTabOff = "tab_off";

    static PanelListCharacter* Build(engine::Transform* canvas);
};
