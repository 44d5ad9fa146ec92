#pragma once

#include "game/framework/ui/PanelBase.h"

// The screen after a won level, opened by the level flow with the coins of the win. Paying them, the
// bonus arrow and moving on come with the result screens' own work.
class CompletePanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Show;
    void Show(int coinWin) {
        _coinWin = coinWin;
        PanelBase::Show();
    }

    // The coins of the win last shown.
    int CoinWin() const { return _coinWin; }

private:
    int _coinWin = 0;
};
