#pragma once

namespace engine {

class PointerEventData;

// A component that wants the pointer's click on its object (or on a child that has no handler).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
