#pragma once

#include <functional>

#include "game/framework/ui/PanelBase.h"

// The rating prompt; the home screen opens it once ever. The stars, the review request and closing
// come with the prompt's own work.
class RatingPanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Show;
    // onClose (may be empty) runs when the prompt hides.
    void Show(std::function<void()> onClose);

private:
    std::function<void()> _onClose;
};
