#include "game/ui/RatingPanel.h"

void RatingPanel::Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    PanelBase::Show();
}
