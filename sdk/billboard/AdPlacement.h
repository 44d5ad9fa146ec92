#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/common/SdkEvent.h"

namespace engine {
class Text;
}

namespace sdk::billboard {

// A billboard placement in the scene: a world picture (a SpriteRenderer on its object) or a screen
// picture (an Image on its object). Once the platform runs it asks to be filled; when filled it
// paints the platform's picture (the colour, alpha included, stays the game's) and raises its
// activation event. Main thread only.
class AdPlacement : public engine::Component {
public:
    static constexpr const char* kSimulatedSprite = "billboard_simulated";
    static constexpr const char* kSimulatedCaption = "Billboard ad (simulated)";

    // Returns the token that removes the listener.
    int SubscribeActivated(std::function<void(AdPlacement&)> listener) {
        return activated_.Add(std::move(listener));
    }
    void UnsubscribeActivated(int token) { activated_.Remove(token); }
    size_t ActivatedSubscribers() const { return activated_.Count(); }
    bool IsActivated() const { return activated_flag_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Activate();
    void Paint();

    SdkEvent<AdPlacement&> activated_;
    bool requested_ = false;
    bool activated_flag_ = false;
    engine::Ref<engine::Text> uiCaption_;
};

}  // namespace sdk::billboard
