#pragma once

#include "game/framework/ui/PanelBase.h"

// The nine chests opened with keys; the home screen opens it by itself when the player holds three
// keys. The chests and their rewards come with the lucky box's own work.
class LuckyBoxPanel : public com::zelk::ui::runtime::PanelBase {};
