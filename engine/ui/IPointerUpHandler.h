#pragma once

namespace engine {

class PointerEventData;

// A component that wants the pointer's up on its object (or on a child that has no handler).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
