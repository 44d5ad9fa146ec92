#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/common/ScriptedAnswers.h"
#include "sdk/consent/IConsent.h"

namespace sdk::consent {

// How a simulated consent-information update ends.
enum class UpdateOutcome { Success = 0, Error = 1, Silent = 2 };

struct UpdateAnswer {
    UpdateOutcome Outcome = UpdateOutcome::Success;
    double Delay = 0;  // seconds of real time
    bool operator==(const UpdateAnswer&) const = default;
};

// How a simulated form ends: the user chose (consent obtained), an error, no answer at all, or
// whatever the person at the screen does with the viewer's form.
enum class FormOutcome { Consent = 0, Error = 1, Silent = 2, Viewer = 3 };

struct FormAnswer {
    FormOutcome Outcome = FormOutcome::Viewer;
    double Delay = 0;  // seconds of real time
    bool operator==(const FormAnswer&) const = default;
};

enum class ConsentForm { Consent = 0, PrivacyOptions = 1 };

// The consent platform simulated on this machine. Whether the user's place requires consent (and a
// privacy-options entry) is scripted; an update then sets the status to Required or NotRequired
// (an obtained consent stays), and the consent form obtains it. Answers come through
// engine::MainThreadQueue after their real-time delays. The status is kept in a state file between
// runs. Main thread only.
class LocalConsent : public IConsent {
public:
    static constexpr const char* kDefaultFileName = "consent.json";
    static constexpr const char* kStateFileName = "consent_state.json";
    static constexpr int kUpdateErrorCode = 1;
    static constexpr int kFormErrorCode = 2;
    static constexpr int kNotRequiredErrorCode = 3;

    // Reads the kept status from stateFile (none: nothing is kept).
    explicit LocalConsent(std::string stateFile = "");
    ~LocalConsent() override;

    // The simulator scripted by a file: {"form_required": bool, "privacy_options_required": bool,
    // "update": [answer...], "update_default": answer, "consent_form": [...], "consent_form_default",
    // "privacy_form": [...], "privacy_form_default"}, every field optional. An update answer is
    // "success", "error" or "silent", a form answer "consent", "error", "silent" or "viewer", or an
    // object {"answer": name, "delay": seconds}. A bad file: an error in the log naming the file,
    // the field and the reason, and the defaults.
    static std::shared_ptr<LocalConsent> FromFile(const std::string& scriptPath,
                                                  const std::string& stateFile);

    bool CanRequestAds() const override;
    ConsentStatus GetConsentStatus() const override { return status_; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return privacy_; }
    void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;
    void Reset() override;

    // Scripting. With nothing scripted, updates succeed at once and forms go to the viewer.
    ScriptedAnswers<UpdateAnswer> Updates{UpdateAnswer{}};
    ScriptedAnswers<FormAnswer> ConsentForms{FormAnswer{}};
    ScriptedAnswers<FormAnswer> PrivacyForms{FormAnswer{}};
    // The user's place requires consent (debug geography EEA says yes, NotEEA no, whatever this is).
    void SetFormRequired(bool required) { formRequired_ = required; }
    void SetPrivacyOptionsRequired(bool required) { privacyOptionsRequired_ = required; }
    // Shows a form to the person at the screen and calls done once they have chosen (at most once).
    // Without a presenter the viewer's form is answered as a choice made at once.
    using FormPresenter = std::function<void(ConsentForm form, std::function<void()> done)>;
    void SetFormPresenter(FormPresenter presenter) { presenter_ = std::move(presenter); }

    // What the simulator was asked, for tests.
    const std::vector<ConsentRequestParameters>& UpdateRequests() const { return requests_; }
    int FormsShown(ConsentForm form) const { return formsShown_[static_cast<int>(form)]; }
    const std::string& StateFile() const { return stateFile_; }

private:
    void Answer(double delay, std::function<void()> action);
    void ShowForm(ConsentForm form, FormAnswer answer, ConsentCallback onDismissed);
    void SetStatus(ConsentStatus status, PrivacyOptionsRequirementStatus privacy);
    void ReadState();
    void WriteState() const;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string stateFile_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    bool formRequired_ = false;
    bool privacyOptionsRequired_ = false;
    FormPresenter presenter_;
    std::vector<ConsentRequestParameters> requests_;
    std::array<int, 2> formsShown_{};
};

}  // namespace sdk::consent
