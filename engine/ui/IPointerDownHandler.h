#pragma once

namespace engine {

class PointerEventData;

// A component that wants the pointer's down on its object (or on a child that has no handler).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
