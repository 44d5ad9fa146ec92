#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace com::zelk::pattern::observer {

// Ends the listenings of its object when the object is deactivated or destroyed.
class DisableUnsubscriber : public engine::Component {
public:
    void Add(std::function<void()> onDisable) { _onDisableActions.push_back(std::move(onDisable)); }
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
    size_t ActionCount() const { return _onDisableActions.size(); }

private:
    std::vector<std::function<void()>> _onDisableActions;
};

}  // namespace com::zelk::pattern::observer
