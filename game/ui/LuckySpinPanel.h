#pragma once

#include "game/framework/ui/PanelBase.h"

// The prize wheel, opened from the home screen; the wheel and its prizes come with its own work.
class LuckySpinPanel : public com::zelk::ui::runtime::PanelBase {};
