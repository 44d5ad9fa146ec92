/*
 * Numbers listeners made from function objects, starting at 1 because id 0 marks a listener
 * compared by target and method.
 */
#include "game/framework/observer/Listener.h"

namespace com::zelk::pattern::observer {

uint64_t Listener::NextId() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace com::zelk::pattern::observer
