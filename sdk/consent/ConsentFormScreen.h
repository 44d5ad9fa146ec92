#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/consent/ConsentAnswer.h"
#include "sdk/consent/LocalConsent.h"

namespace sdk::consent {

// The consent platform's form as this machine shows it: a modal screen on a canvas of its own above
// everything (the stand-in layer included), kept across scene loads, labelled simulated, with
// Accept and Decline. Its full-screen veil takes every press, so nothing below it is reached. UI
// events need no game time, so it works while the time scale is 0. The privacy-options form is the
// same screen with another title. Main thread only.
class ConsentFormScreen : public engine::Component {
public:
    static constexpr const char* kObjectName = "[ConsentForm]";
    static constexpr const char* kAcceptButtonName = "ConsentAccept";
    static constexpr const char* kDeclineButtonName = "ConsentDecline";
    static constexpr const char* kVeilName = "ConsentVeil";
    static constexpr int kSortingOrder = 32100;

    // Opens the form (closing one already up without an answer); done gets the choice once.
    static ConsentFormScreen* Open(ConsentForm form, std::function<void(ConsentAnswer)> done);
    static ConsentFormScreen* Current();
    // The presenter LocalConsent shows its viewer's forms with.
    static LocalConsent::FormPresenter Presenter();

    ConsentForm Form() const { return form_; }
    void Choose(ConsentAnswer answer);

    bool WantsFrameCallbacks() const override { return false; }

private:
    void Build();

    ConsentForm form_ = ConsentForm::Consent;
    std::function<void(ConsentAnswer)> done_;
    static inline engine::Ref<ConsentFormScreen> current_;
};

}  // namespace sdk::consent
