#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace sdk {

// Where the stand-in SDKs show themselves in the world: a kept object "[SdkStandIn]" made on first
// use, with a canvas in screen pixels above every screen (what a phone SDK draws over the game),
// and the clock that answers scripted calls after seconds of real time, so answers come also
// while the game's time scale is 0. Main thread only.
class StandInLayer : public engine::Component {
public:
    static constexpr const char* kObjectName = "[SdkStandIn]";
    static constexpr int kSortingOrder = 32000;

    static StandInLayer& Get();
    // Posts action to engine::MainThreadQueue once seconds of real time have passed; actions due at
    // the same time keep the order in which they were scheduled.
    static void After(double seconds, std::function<void()> action);
    static engine::Transform* Root();

    // UI pieces in screen pixels (bottom-left origin) under parent, for the stand-ins' own views.
    static engine::GameObject* MakePanel(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 position, engine::Vector2 size, engine::Color color);
    static engine::Text* MakeLabel(const std::string& name, engine::Transform* parent,
                                   const std::string& text, engine::Vector2 position, engine::Vector2 size,
                                   float fontSize);

    void Update() override;
    size_t PendingAnswers() const { return due_.size(); }

private:
    std::multimap<double, std::function<void()>> due_;
    static inline engine::Ref<StandInLayer> instance_;
};

}  // namespace sdk
