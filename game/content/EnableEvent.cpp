/*
 * Runs the actions in list order, skipping empty ones, whose call would throw.
 */
#include "game/content/EnableEvent.h"

void EnableEvent::OnEnable() {
    for (const auto& action : Actions)
        if (action) action();
}
