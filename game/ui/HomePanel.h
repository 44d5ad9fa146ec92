#pragma once

#include "game/framework/ui/PanelBase.h"

// The hub of the scene "Game" between levels. The level flow shows it when the scene starts and
// hides it when play starts; its buttons, badges, popups and the touch that starts play come with
// the home screen's own work.
class HomePanel : public com::zelk::ui::runtime::PanelBase {};
