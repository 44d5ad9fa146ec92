#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace sdk::adnetwork {

// The page a clicked native ad opens, on the stand-in layer over everything: "Advertiser page
// (simulated)" with a "Back to game" button, which closes it and tells its owner.
class SimulatedAdvertiserPage : public engine::Component {
public:
    static constexpr const char* kObjectName = "[SimulatedAdvertiserPage]";
    static constexpr const char* kTitle = "Advertiser page (simulated)";
    static constexpr const char* kBackButtonName = "AdvertiserPageBack";

    static SimulatedAdvertiserPage* Open(const std::string& advertiser, std::function<void()> onBack);
    // The page up now, or none.
    static SimulatedAdvertiserPage* Current();

    bool WantsFrameCallbacks() const override { return false; }
    // As the button does.
    void Back();

private:
    std::function<void()> onBack_;
    static inline engine::Ref<SimulatedAdvertiserPage> current_;
};

}  // namespace sdk::adnetwork
