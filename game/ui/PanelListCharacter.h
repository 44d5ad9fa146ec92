#pragma once

#include "game/framework/ui/PanelBase.h"

// The collection of unlocked fighters, opened from the arena screen. Its list and cards come with
// the collection's own work.
class PanelListCharacter : public com::zelk::ui::runtime::PanelBase {};
