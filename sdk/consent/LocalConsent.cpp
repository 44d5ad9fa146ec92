/*
 * Simulates a consent platform from scripted answers and a small JSON state file. Each request
 * takes its next scripted answer, and the outcome is delivered later through Answer, which drops
 * it if the simulator has gone by then. Successful updates and completed forms go through
 * SetStatus, which changes the status pair in memory and writes it to disk; the constructor reads
 * it back. Update normally comes first, since it decides whether the two form calls have anything
 * to show.
 */
#include "sdk/consent/LocalConsent.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "sdk/common/ScriptReading.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::consent {
namespace {

// A new status needs an entry here as well as in ConsentStatusName; without it the status would be
// saved but ignored when read back.
const std::map<std::string, ConsentStatus>& StatusNames() {
    static const std::map<std::string, ConsentStatus> names = {{"Unknown", ConsentStatus::Unknown},
                                                               {"NotRequired", ConsentStatus::NotRequired},
                                                               {"Required", ConsentStatus::Required},
                                                               {"Obtained", ConsentStatus::Obtained}};
    return names;
}

const std::map<std::string, PrivacyOptionsRequirementStatus>& PrivacyNames() {
    static const std::map<std::string, PrivacyOptionsRequirementStatus> names = {
        {"Unknown", PrivacyOptionsRequirementStatus::Unknown},
        {"NotRequired", PrivacyOptionsRequirementStatus::NotRequired},
        {"Required", PrivacyOptionsRequirementStatus::Required}};
    return names;
}

}  // namespace

LocalConsent::LocalConsent(std::string stateFile) : stateFile_(std::move(stateFile)) {
    ReadState();
}

// Answers still waiting hold a weak pointer to this flag and do nothing once it is false or gone,
// so they never touch a destroyed simulator.
LocalConsent::~LocalConsent() {
    *alive_ = false;
}

std::shared_ptr<LocalConsent> LocalConsent::FromFile(const std::string& scriptPath,
                                                     const std::string& stateFile) {
    try {
        bool exists = false;
        const engine::Json json = script::ReadScriptFile(scriptPath, exists);
        auto read = std::make_shared<LocalConsent>(stateFile);
        // A missing script is not an error: the simulator keeps its defaults and nothing is
        // logged.
        if (!exists) return read;
        const script::Field at{scriptPath, ""};
        read->formRequired_ = script::ReadBool(json, "form_required", at, false);
        read->privacyOptionsRequired_ = script::ReadBool(json, "privacy_options_required", at, false);
        static const std::map<std::string, UpdateOutcome> updateNames = {{"success", UpdateOutcome::Success},
                                                                         {"error", UpdateOutcome::Error},
                                                                         {"silent", UpdateOutcome::Silent}};
        static const std::map<std::string, FormOutcome> formNames = {{"consent", FormOutcome::Consent},
                                                                     {"error", FormOutcome::Error},
                                                                     {"silent", FormOutcome::Silent},
                                                                     {"viewer", FormOutcome::Viewer}};
        script::ReadAnswers(json, at, "update", updateNames, read->Updates);
        script::ReadAnswers(json, at, "consent_form", formNames, read->ConsentForms);
        script::ReadAnswers(json, at, "privacy_form", formNames, read->PrivacyForms);
        return read;
    } catch (const engine::DataError& e) {
        engine::Log::Error(std::string("The consent stand-in ignores its script: ") + e.what());
    }
    // A fresh object replaces the partly filled one, so a bad script is never half applied. If
    // form_required was read as true and "update" then fails, the result still has formRequired_
    // false.
    return std::make_shared<LocalConsent>(stateFile);
}

bool LocalConsent::CanRequestAds() const {
    // Unknown counts as no, so ads stay off until an update or a kept status says otherwise.
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

// Completions go through here even with a delay of 0, which keeps them out of the call that asked
// for them.
void LocalConsent::Answer(double delay, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    StandInLayer::After(delay, [alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void LocalConsent::Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) {
    requests_.push_back(parameters);
    // The request is recorded and a scripted answer used up even when the outcome is silent, in
    // which case onUpdated is never called.
    const UpdateAnswer answer = Updates.Next();
    if (answer.Outcome == UpdateOutcome::Silent) return;
    // Decided at the time of the call and captured, so a later SetFormRequired does not change an
    // answer already under way. A debug geography of EEA or NotEEA overrides the scripted value.
    bool required = formRequired_;
    if (parameters.DebugSettings.Geography == DebugGeography::EEA) required = true;
    if (parameters.DebugSettings.Geography == DebugGeography::NotEEA) required = false;
    Answer(answer.Delay, [this, answer, required, onUpdated = std::move(onUpdated)] {
        // A failed update leaves the status and the state file as they were.
        if (answer.Outcome == UpdateOutcome::Error) {
            if (onUpdated)
                onUpdated(FormError{kUpdateErrorCode, "Consent information update failed (simulated)."});
            return;
        }
        // Obtained survives only while consent is required. Obtained with required true stays
        // Obtained, but with NotEEA it becomes NotRequired and is saved as such, so a later update
        // under EEA gives Required and the form is needed again.
        const ConsentStatus status = status_ == ConsentStatus::Obtained && required
                                         ? ConsentStatus::Obtained
                                         : (required ? ConsentStatus::Required : ConsentStatus::NotRequired);
        SetStatus(status, required && privacyOptionsRequired_ ? PrivacyOptionsRequirementStatus::Required
                                                              : PrivacyOptionsRequirementStatus::NotRequired);
        if (onUpdated) onUpdated(std::nullopt);
    });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    // Unknown also ends here: before any update or kept status, the call completes without an
    // error and without a form. No scripted form answer is used up.
    if (status_ != ConsentStatus::Required) {
        Answer(0, [onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(std::nullopt);
        });
        return;
    }
    ShowForm(ConsentForm::Consent, ConsentForms.Next(), std::move(onDismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    // The check uses the current status, which may come from the state file, so the form can open
    // before this run's first update.
    if (privacy_ != PrivacyOptionsRequirementStatus::Required) {
        Answer(0, [onDismissed = std::move(onDismissed)] {
            if (onDismissed)
                onDismissed(FormError{kNotRequiredErrorCode, "The privacy options form is not required."});
        });
        return;
    }
    ShowForm(ConsentForm::PrivacyOptions, PrivacyForms.Next(), std::move(onDismissed));
}

void LocalConsent::ShowForm(ConsentForm form, FormAnswer answer, ConsentCallback onDismissed) {
    // Counts requests that reach the form stage, including those that then fail or stay silent.
    ++formsShown_[static_cast<int>(form)];
    if (answer.Outcome == FormOutcome::Silent) return;
    // A choice in either form leaves the consent obtained.
    auto chosen = [this, onDismissed] {
        // privacy_ is read when the choice arrives and passed back unchanged, so answering a form
        // does not remove the privacy-options entry.
        SetStatus(ConsentStatus::Obtained, privacy_);
        if (onDismissed) onDismissed(std::nullopt);
    };
    Answer(answer.Delay, [this, form, answer, onDismissed, chosen] {
        if (answer.Outcome == FormOutcome::Error) {
            if (onDismissed)
                onDismissed(FormError{kFormErrorCode, "The consent form failed to show (simulated)."});
            return;
        }
        if (answer.Outcome == FormOutcome::Consent || !presenter_) {
            chosen();
            return;
        }
        // The presenter may hold its callback longer than this simulator lives, so the callback
        // checks the flag before it uses this.
        std::weak_ptr<bool> alive = alive_;
        // Shared between copies of the callback, so a choice reported twice, through whichever
        // copy, is answered once.
        auto done = std::make_shared<bool>(false);
        presenter_(form, [this, alive, done, chosen] {
            if (*done) return;
            *done = true;
            // The person's choice is an answer like any other: on the main thread, after the call.
            if (auto a = alive.lock(); a && *a) Answer(0, chosen);
        });
    });
}

void LocalConsent::Reset() {
    // Overwrites the state file with Unknown values rather than deleting it. Scripted answers,
    // recorded requests and form counts stay, and answers already waiting still arrive and can set
    // the status again.
    SetStatus(ConsentStatus::Unknown, PrivacyOptionsRequirementStatus::Unknown);
}

// Changes after construction go through here so that memory and file stay in step; ReadState sets
// the fields directly and so does not rewrite the file it is reading.
void LocalConsent::SetStatus(ConsentStatus status, PrivacyOptionsRequirementStatus privacy) {
    status_ = status;
    privacy_ = privacy;
    WriteState();
}

void LocalConsent::ReadState() {
    if (stateFile_.empty()) return;
    try {
        bool exists = false;
        const engine::Json json = script::ReadScriptFile(stateFile_, exists);
        if (!exists) return;
        // The two fields are read independently: a missing, non-string or unrecognised value
        // leaves that one at Unknown and does not affect the other.
        if (json.contains("status") && json["status"].is_string()) {
            auto it = StatusNames().find(json["status"].get<std::string>());
            if (it != StatusNames().end()) status_ = it->second;
        }
        if (json.contains("privacy_options") && json["privacy_options"].is_string()) {
            auto it = PrivacyNames().find(json["privacy_options"].get<std::string>());
            if (it != PrivacyNames().end()) privacy_ = it->second;
        }
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("The consent stand-in starts without its kept consent: ") +
                             e.what());
    }
}

void LocalConsent::WriteState() const {
    if (stateFile_.empty()) return;
    // The error code keeps create_directories from throwing. Its value is not examined, because a
    // folder that could not be made shows up as a failed stream below. A bare file name has an
    // empty parent and needs no folder.
    std::error_code ec;
    const auto parent = std::filesystem::path(stateFile_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    engine::Json json = engine::Json::object();
    json["status"] = ConsentStatusName(status_);
    json["privacy_options"] = PrivacyOptionsRequirementStatusName(privacy_);
    std::ofstream out(stateFile_, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    // A failed open also leaves the stream in a failed state, so this one test covers it. The new
    // status still holds in memory for this run.
    if (!out) engine::Log::Warning("Cannot write the consent stand-in's state file " + stateFile_ + ".");
}

}  // namespace sdk::consent
