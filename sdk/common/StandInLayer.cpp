#include "sdk/common/StandInLayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {
namespace {
// Position is the lower-left corner, counted from the parent's own: a panel at 0.08 of the width
// and 0.84 wide ends at 0.92, leaving equal margins.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    rt->SetLayout({0, 0}, {0, 0}, {0, 0}, position, size);
    return rt;
}
}  // namespace

StandInLayer& StandInLayer::Get() {
    if (!instance_) {
        engine::RectTransform* rt = engine::RectTransform::Create(kObjectName);
        rt->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
        auto* canvas = rt->GetGameObject()->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(kSortingOrder);
        canvas->Refresh();
        instance_ = rt->GetGameObject()->AddComponent<StandInLayer>();
        // Scheduled actions live in this component, so it has to survive a change of scene for
        // them to be answered.
        engine::DontDestroyOnLoad(rt->GetGameObject());
    }
    return *instance_.Get();
}

void StandInLayer::After(double seconds, std::function<void()> action) {
    StandInLayer& layer = Get();
    // A negative or NaN delay counts as 0, and even then the action waits for an Update. Two calls
    // with 2 s at real time 10 share the key 12, and the multimap keeps them in the order they
    // were added.
    layer.due_.emplace(engine::Time::RealTime() + (seconds > 0 ? seconds : 0), std::move(action));
}

engine::Transform* StandInLayer::Root() {
    return Get().GetGameObject()->GetTransform();
}

void StandInLayer::Update() {
    const double now = engine::Time::RealTime();
    std::vector<std::function<void()>> ready;
    // The map is sorted by deadline, so the loop can stop at the first action still in the future.
    // Each action is moved out before its entry is erased, and all are collected before the first
    // is posted.
    while (!due_.empty() && due_.begin()->first <= now) {
        ready.push_back(std::move(due_.begin()->second));
        due_.erase(due_.begin());
    }
    for (auto& action : ready) engine::MainThreadQueue::Post(std::move(action));
}

engine::GameObject* StandInLayer::MakePanel(const std::string& name, engine::Transform* parent,
                                            engine::Vector2 position, engine::Vector2 size,
                                            engine::Color color) {
    engine::RectTransform* rt = MakeRect(name, parent, position, size);
    rt->GetGameObject()->AddComponent<engine::Image>()->SetColor(color);
    return rt->GetGameObject();
}

engine::Text* StandInLayer::MakeLabel(const std::string& name, engine::Transform* parent,
                                      const std::string& text, engine::Vector2 position, engine::Vector2 size,
                                      float fontSize) {
    engine::RectTransform* rt = MakeRect(name, parent, position, size);
    auto* label = rt->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlignment::Center);
    label->SetColor(engine::Color::White());
    // Labels let presses through: the ad's Close label is as large as its button and would
    // otherwise lie in the way of the click.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace sdk
