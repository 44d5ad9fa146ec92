#include "game/framework/observer/DisableUnsubscriber.h"

namespace com::zelk::pattern::observer {

void DisableUnsubscriber::OnDisable() {
    // An action that throws leaves the list as it is; the rest run next time.
    for (size_t i = 0; i < _onDisableActions.size(); ++i)
        if (_onDisableActions[i]) _onDisableActions[i]();
    _onDisableActions.clear();
}

}  // namespace com::zelk::pattern::observer
