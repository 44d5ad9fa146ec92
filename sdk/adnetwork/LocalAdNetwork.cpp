/*
 * Simulates an ad network that answers from a script, either read whole from a JSON file by
 * FromFile or set up through the scripting accessors. A full-screen load is counted, takes the
 * next scripted answer of its format, and delivers it after that answer's delay as a new
 * LocalFullScreenAd or as a no-fill error. Delayed work goes through Later, which drops the action
 * once the network is gone; the same alive_ flag is handed to ads and loaders through Alive().
 * Native loads are left to a LocalAdLoader that works on this network's script.
 */
#include "sdk/adnetwork/LocalAdNetwork.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/adnetwork/LocalAdLoader.h"
#include "sdk/adnetwork/LocalFullScreenAd.h"
#include "sdk/common/ScriptReading.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::adnetwork {
namespace {

// Tells three cases apart: a missing field keeps the fallback, null clears the name, and a text
// replaces it. So "ad_source": null gives an ad without a source name, while leaving the field out
// keeps "Local network".
std::optional<std::string> ReadOptionalText(const engine::Json& json, const char* name,
                                            const script::Field& at, std::optional<std::string> fallback) {
    if (!json.contains(name)) return fallback;
    const engine::Json& v = json[name];
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) throw engine::DataError(at.file, at.path + name, "must be a text or null");
    return v.get<std::string>();
}

// Null is a valid answer and gives an absent picture. A picture must have a name, while a missing
// width or height becomes 0.
std::optional<Texture> ReadTexture(const engine::Json& json, const script::Field& at) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string())
        throw engine::DataError(at.file, at.path, "must be null or a picture with a name");
    Texture texture;
    texture.Name = json["name"].get<std::string>();
    texture.Width = json.value("width", 0);
    texture.Height = json.value("height", 0);
    if (json.contains("color")) {
        const engine::Json& c = json["color"];
        // The count is checked before indexing, because reading c[3] of a shorter constant array
        // is undefined.
        if (!c.is_array() || c.size() != 4)
            throw engine::DataError(at.file, at.path + ".color",
                                    "must be four numbers: red, green, blue, alpha");
        texture.Tint = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
    }
    return texture;
}

// Changes only the fields present in the script, so the defaults already in the content stand for
// the rest. A null icon or ad_choices removes that picture.
void ReadNative(const engine::Json& json, const script::Field& at, NativeContent& into) {
    auto text = [&](const char* name, std::string& field) {
        if (!json.contains(name)) return;
        if (!json[name].is_string()) throw engine::DataError(at.file, at.path + name, "must be a text");
        field = json[name].get<std::string>();
    };
    text("headline", into.Headline);
    text("advertiser", into.Advertiser);
    text("call_to_action", into.CallToAction);
    if (json.contains("icon")) into.Icon = ReadTexture(json["icon"], {at.file, at.path + "icon"});
    if (json.contains("ad_choices"))
        into.AdChoicesLogo = ReadTexture(json["ad_choices"], {at.file, at.path + "ad_choices"});
    if (json.contains("images")) {
        const engine::Json& list = json["images"];
        if (!list.is_array())
            throw engine::DataError(at.file, at.path + "images", "must be a list of pictures");
        // A scripted list replaces the default pictures instead of adding to them, so an empty
        // list leaves the ad with none. Null entries keep their place as absent pictures.
        into.Images.clear();
        for (size_t i = 0; i < list.size(); ++i)
            into.Images.push_back(
                ReadTexture(list[i], {at.file, at.path + "images[" + std::to_string(i) + "]"}));
    }
}

}  // namespace

LocalAdNetwork::LocalAdNetwork() = default;

// Lowers the flag as well as letting it go, so a holder that has it locked at this moment still
// sees that the network is gone.
LocalAdNetwork::~LocalAdNetwork() {
    *alive_ = false;
}

// Fills a new network and returns it only when the whole script was read. Any data or JSON error
// abandons the half-filled one, so a bad last field also undoes the good ones before it. A missing
// file is no error and logs nothing.
std::shared_ptr<LocalAdNetwork> LocalAdNetwork::FromFile(const std::string& path) {
    try {
        bool exists = false;
        const engine::Json json = script::ReadScriptFile(path, exists);
        auto read = std::make_shared<LocalAdNetwork>();
        if (!exists) return read;
        const script::Field top{path, ""};
        if (json.contains("initialize")) {
            // The values are what initializeFails_ receives, so "success" maps to false.
            static const std::map<std::string, bool> names = {{"success", false}, {"failure", true}};
            read->initializeFails_ = script::ReadOutcome(json["initialize"], {path, "initialize"}, names);
        }
        read->initializeDelay_ = script::ReadSeconds(json, "initialize_delay", top);
        // The enum value is also the index into scripts_. A format that the file leaves out keeps
        // its default script.
        for (int i = 0; i < kAdNetworkFormatCount; ++i) {
            const char* field = AdNetworkFormatField(static_cast<AdNetworkFormat>(i));
            if (!json.contains(field)) continue;
            const engine::Json& format = json[field];
            FormatScript& script = read->scripts_[i];
            script.Ads = AdScript::FromJson(format, path, field);
            // The trailing dot lets the readers append a field name, so an error names, for
            // example, "rewarded.paid_micros" or "native.images[1].color".
            const script::Field at{path, std::string(field) + "."};
            if (format.contains("paid_micros")) {
                // The type is tested before the value is converted: 0 passes, while 1.5, "500" and
                // -1 are refused.
                if (!format["paid_micros"].is_number_integer() || format["paid_micros"].get<int64_t>() < 0)
                    throw engine::DataError(path, at.path + "paid_micros",
                                            "must be a whole number, 0 or more");
                script.PaidMicros = format["paid_micros"].get<int64_t>();
            }
            script.AdSourceName = ReadOptionalText(format, "ad_source", at, script.AdSourceName);
            script.AdSourceInstanceName =
                ReadOptionalText(format, "ad_source_instance", at, script.AdSourceInstanceName);
            script.MediationGroupName =
                ReadOptionalText(format, "mediation_group_name", at, script.MediationGroupName);
            if (static_cast<AdNetworkFormat>(i) == AdNetworkFormat::Native)
                ReadNative(format, at, read->native_);
        }
        return read;
    } catch (const engine::DataError& e) {
        engine::Log::Error(std::string("The ad network stand-in ignores its script: ") + e.what());
    } catch (const engine::Json::exception& e) {
        // The JSON library's exception does not know the file, so the path is added here.
        engine::Log::Error(std::string("The ad network stand-in ignores its script ") + path + ": " +
                           e.what());
    }
    return std::make_shared<LocalAdNetwork>();
}

// The weak flag is what allows actions to capture this: it is checked before the action runs, and
// waiting work does not keep the network alive.
void LocalAdNetwork::Later(double seconds, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    StandInLayer::After(seconds, [alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

// Failure is told by a null status. On success the pointer leads to a local object, so the
// receiver must copy what it wants to keep after the callback. The outcome is fixed at the call; a
// later SetInitializeFails does not change an answer already on its way.
void LocalAdNetwork::Initialize(std::function<void(const InitializationStatus* status)> onComplete) {
    ++initializeCalls_;
    const bool fails = initializeFails_;
    Later(initializeDelay_, [fails, onComplete = std::move(onComplete)] {
        if (!onComplete) return;
        if (fails) {
            onComplete(nullptr);
            return;
        }
        InitializationStatus status;
        status.AdapterStatusMap["LocalAdapter"] = {AdapterState::Ready, "Simulated on this machine.", 0};
        onComplete(&status);
    });
}

// Answers with an error whatever the script says.
void LocalAdNetwork::OpenAdInspector(std::function<void(const std::optional<AdError>& error)> onClosed) {
    Later(0, [onClosed = std::move(onClosed)] {
        if (onClosed) onClosed(AdError{0, "The ad inspector is not available on this machine."});
    });
}

// One sequence runs across the formats, so their calls can be ordered even at equal times:
// rewarded, interstitial, rewarded gives 0 and 2 in the rewarded list and 1 in the interstitial
// list.
void LocalAdNetwork::CountLoad(AdNetworkFormat format, const std::string& unitId) {
    loadCalls_[static_cast<int>(format)].push_back({engine::Time::RealTime(), unitId, loadSequence_++});
}

AdValue LocalAdNetwork::PaidValue(AdNetworkFormat format) const {
    return {Script(format).PaidMicros, "USD", PrecisionType::Estimated};
}

// Takes a new response id at each call, even though it is const: "local-1", then "local-2". One
// source name is enough for the adapter information to be present; it is absent only when both
// are.
ResponseInfo LocalAdNetwork::ResponseInfoOf(AdNetworkFormat format) const {
    const FormatScript& script = scripts_[static_cast<int>(format)];
    ResponseInfo info;
    info.ResponseId = "local-" + std::to_string(++responses_);
    if (script.AdSourceName || script.AdSourceInstanceName)
        info.LoadedAdapterResponseInfo =
            AdapterResponseInfo{"LocalAdapter", script.AdSourceName, script.AdSourceInstanceName};
    if (script.MediationGroupName) info.ResponseExtras["mediation_group_name"] = *script.MediationGroupName;
    return info;
}

// Counts the load and uses up a scripted answer at the call, even if the answer is Silent or the
// callback is empty. With delays of 3 and then 1 second, the second load is answered first, and it
// also gets the lower response id, since that is taken on delivery.
template <typename Ad>
void LocalAdNetwork::Load(AdNetworkFormat format, const std::string& unitId, LoadCallback<Ad> onLoaded) {
    CountLoad(format, unitId);
    const LoadAnswer answer = Script(format).Ads.Loads.Next();
    // The callback is dropped here, so the caller hears nothing.
    if (answer.Outcome == LoadOutcome::Silent) return;
    Later(answer.Delay, [this, format, unitId, answer, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        if (answer.Outcome == LoadOutcome::NoFill) {
            onLoaded(nullptr, kNoFill);
            return;
        }
        onLoaded(std::make_shared<LocalFullScreenAd<Ad>>(*this, format, unitId, ResponseInfoOf(format)),
                 std::nullopt);
    });
}

// The request is left unnamed because the answer depends on the script alone.
void LocalAdNetwork::LoadAppOpenAd(const std::string& unitId, const AdRequest&,
                                   LoadCallback<AppOpenAd> onLoaded) {
    Load(AdNetworkFormat::AppOpen, unitId, std::move(onLoaded));
}

void LocalAdNetwork::LoadInterstitialAd(const std::string& unitId, const AdRequest&,
                                        LoadCallback<InterstitialAd> onLoaded) {
    Load(AdNetworkFormat::Interstitial, unitId, std::move(onLoaded));
}

void LocalAdNetwork::LoadRewardedAd(const std::string& unitId, const AdRequest&,
                                    LoadCallback<RewardedAd> onLoaded) {
    Load(AdNetworkFormat::Rewarded, unitId, std::move(onLoaded));
}

// Creating a loader neither counts as a load nor uses up a scripted answer.
std::shared_ptr<AdLoader> LocalAdNetwork::CreateNativeAdLoader(const std::string& unitId) {
    return std::make_shared<LocalAdLoader>(*this, unitId);
}

}  // namespace sdk::adnetwork
