#pragma once

namespace Runner::Interfaces {

// Something that an interaction takes control from while it lasts and gives control back to after.
class IInteractor {
public:
    virtual ~IInteractor() = default;
    virtual void OnInteractionBegin() = 0;
    virtual void OnInteractionEnded() = 0;
};

}  // namespace Runner::Interfaces
