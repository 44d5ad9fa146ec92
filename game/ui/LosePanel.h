#pragma once

#include "game/framework/ui/PanelBase.h"

// The screen after a lost level; the level flow shows it once the end-of-level interstitial is
// over. The retry comes with the result screens' own work.
class LosePanel : public com::zelk::ui::runtime::PanelBase {};
