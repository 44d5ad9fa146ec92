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

const std::map<std::string, ConsentAnswer>& AnswerNames() {
    static const std::map<std::string, ConsentAnswer> names = {{"none", ConsentAnswer::None},
                                                               {"accepted", ConsentAnswer::Accepted},
                                                               {"declined", ConsentAnswer::Declined}};
    return names;
}

}  // namespace

LocalConsent::LocalConsent(std::string stateFile) : stateFile_(std::move(stateFile)) {
    ReadState();
}

LocalConsent::~LocalConsent() {
    *alive_ = false;
}

std::shared_ptr<LocalConsent> LocalConsent::FromFile(const std::string& scriptPath,
                                                     const std::string& stateFile) {
    try {
        bool exists = false;
        const engine::Json json = script::ReadScriptFile(scriptPath, exists);
        auto read = std::make_shared<LocalConsent>(stateFile);
        // On this machine the player is where consent is required, unless the script says not.
        read->formRequired_ = true;
        if (!exists) return read;
        const script::Field at{scriptPath, ""};
        read->formRequired_ = script::ReadBool(json, "form_required", at, true);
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
    auto fallback = std::make_shared<LocalConsent>(stateFile);
    fallback->formRequired_ = true;
    return fallback;
}

bool LocalConsent::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void LocalConsent::Answer(double delay, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    StandInLayer::After(delay, [alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void LocalConsent::Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) {
    requests_.push_back(parameters);
    const UpdateAnswer answer = Updates.Next();
    if (answer.Outcome == UpdateOutcome::Silent) return;
    bool required = formRequired_;
    if (parameters.DebugSettings.Geography == DebugGeography::EEA) required = true;
    if (parameters.DebugSettings.Geography == DebugGeography::NotEEA) required = false;
    Answer(answer.Delay, [this, answer, required, onUpdated = std::move(onUpdated)] {
        if (answer.Outcome == UpdateOutcome::Error) {
            if (onUpdated)
                onUpdated(FormError{kUpdateErrorCode, "Consent information update failed (simulated)."});
            return;
        }
        const ConsentStatus status = status_ == ConsentStatus::Obtained && required
                                         ? ConsentStatus::Obtained
                                         : (required ? ConsentStatus::Required : ConsentStatus::NotRequired);
        SetStatus(status, required && privacyOptionsRequired_ ? PrivacyOptionsRequirementStatus::Required
                                                              : PrivacyOptionsRequirementStatus::NotRequired);
        if (onUpdated) onUpdated(std::nullopt);
    });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    if (status_ != ConsentStatus::Required) {
        Answer(0, [onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(std::nullopt);
        });
        return;
    }
    ShowForm(ConsentForm::Consent, ConsentForms.Next(), std::move(onDismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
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
    ++formsShown_[static_cast<int>(form)];
    if (answer.Outcome == FormOutcome::Silent) return;
    // Any choice in either form leaves the consent obtained; the answer says which.
    auto chosen = [this, onDismissed](ConsentAnswer choice) {
        Choose(choice);
        if (onDismissed) onDismissed(std::nullopt);
    };
    Answer(answer.Delay, [this, form, answer, onDismissed, chosen] {
        if (answer.Outcome == FormOutcome::Error) {
            if (onDismissed)
                onDismissed(FormError{kFormErrorCode, "The consent form failed to show (simulated)."});
            return;
        }
        if (answer.Outcome == FormOutcome::Consent || !presenter_ || answerInAdvance_ != ConsentAnswer::None) {
            chosen(answer.Outcome == FormOutcome::Viewer && answerInAdvance_ != ConsentAnswer::None
                       ? answerInAdvance_
                       : ConsentAnswer::Accepted);
            return;
        }
        std::weak_ptr<bool> alive = alive_;
        auto done = std::make_shared<bool>(false);
        presenter_(form, [this, alive, done, chosen](ConsentAnswer choice) {
            if (*done) return;
            *done = true;
            // The person's choice is an answer like any other: on the main thread, after the call.
            if (auto a = alive.lock(); a && *a) Answer(0, [chosen, choice] { chosen(choice); });
        });
    });
}

void LocalConsent::Reset() {
    answer_ = ConsentAnswer::None;
    SetStatus(ConsentStatus::Unknown, PrivacyOptionsRequirementStatus::Unknown);
}

void LocalConsent::Choose(ConsentAnswer answer) {
    answer_ = answer == ConsentAnswer::None ? ConsentAnswer::Declined : answer;
    SetStatus(ConsentStatus::Obtained, privacy_);
}

void LocalConsent::SetStatus(ConsentStatus status, PrivacyOptionsRequirementStatus privacy) {
    status_ = status;
    privacy_ = privacy;
    WriteState();
}

void LocalConsent::ReadState() {
    if (stateFile_.empty()) return;
    std::string reason;
    try {
        bool exists = false;
        const engine::Json json = script::ReadScriptFile(stateFile_, exists);
        if (!exists) return;
        auto read = [&json, &reason](const char* field, const auto& names, auto& into) {
            if (!json.contains(field)) return;
            auto it = json[field].is_string() ? names.find(json[field].template get<std::string>()) : names.end();
            if (it == names.end())
                reason = std::string("'") + field + "' is not a known value";
            else
                into = it->second;
        };
        ConsentStatus status = ConsentStatus::Unknown;
        PrivacyOptionsRequirementStatus privacy = PrivacyOptionsRequirementStatus::Unknown;
        ConsentAnswer answer = ConsentAnswer::None;
        read("status", StatusNames(), status);
        read("privacy_options", PrivacyNames(), privacy);
        read("answer", AnswerNames(), answer);
        if (reason.empty()) {
            status_ = status;
            privacy_ = privacy;
            answer_ = answer;
            return;
        }
    } catch (const engine::DataError& e) {
        reason = e.what();
    }
    // A damaged file is no answer: the form asks again.
    engine::Log::Error("The kept consent in " + stateFile_ + " cannot be read (" + reason +
                       "); consent is asked for again.");
}

void LocalConsent::WriteState() const {
    if (stateFile_.empty()) return;
    std::error_code ec;
    const std::filesystem::path target(stateFile_);
    if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path(), ec);
    engine::Json json = engine::Json::object();
    json["status"] = ConsentStatusName(status_);
    json["privacy_options"] = PrivacyOptionsRequirementStatusName(privacy_);
    json["answer"] = ConsentAnswerName(answer_);
    // Written beside the file and renamed over it, so a crash leaves the old answer or the new one.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << '\n';
        out.flush();
        if (!out) {
            engine::Log::Error("Cannot write the kept consent to " + temporary.string() + ".");
            return;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) engine::Log::Error("Cannot write the kept consent to " + stateFile_ + " (" + ec.message() + ").");
}

}  // namespace sdk::consent
