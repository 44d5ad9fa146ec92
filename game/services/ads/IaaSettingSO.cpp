/*
 * Builds the ads configuration from JSON and refuses bad data with an error that names the file
 * and field. FromJson checks the top level, then reads each network's record through a Reader of
 * its own, whose prefix puts the record's name into error messages. The loaded asset is returned
 * only after every check has passed, so a failure never yields a half-filled one. Afterwards the
 * format queries answer from the flags stored in the records.
 */
#include "game/services/ads/IaaSettingSO.h"

#include <climits>
#include <string_view>
#include <type_traits>

namespace Zelk::Service {
namespace {

// Native ads held ready at once; each holds memory and an ad request.
constexpr int kMaxNativeAdsPreload = 10;

// Typed access to one JSON object. It keeps a reference to that object, so the JSON must outlive
// the reader; the file name and prefix are its own copies.
class Reader {
public:
    Reader(const engine::Json& json, std::string file, std::string prefix)
        : json_(json), file_(std::move(file)), prefix_(std::move(prefix)) {}

    // Returns null for a field that is absent but optional, and for an explicit null even when the
    // field is required. Callers turn that into their default: empty text, false, 0 or an empty
    // record. A required field that is absent, or a value of the wrong type, throws.
    const engine::Json* Field(const char* name, bool (engine::Json::*isType)() const noexcept,
                              const char* kind) const {
        if (!json_.contains(name)) {
            if (IsRequired(name)) throw engine::DataError(file_, prefix_ + name, "is missing");
            return nullptr;
        }
        if (json_[name].is_null()) return nullptr;
        const engine::Json& v = json_[name];
        if (!(v.*isType)()) throw engine::DataError(file_, prefix_ + name, std::string("must be ") + kind);
        return &v;
    }
    std::string Text(const char* name) const {
        const auto* v = Field(name, &engine::Json::is_string, "a text");
        return v ? v->get<std::string>() : std::string();
    }
    bool Bool(const char* name) const {
        const auto* v = Field(name, &engine::Json::is_boolean, "true or false");
        return v && v->get<bool>();
    }
    // A whole number from 0 to max. Past the range of a 32-bit integer it would wrap into another value
    // (4294967297 into 1) and pass every later check.
    int Int(const char* name, int max = INT_MAX) const {
        const auto* v = Field(name, &engine::Json::is_number_integer, "an integer");
        if (!v) return 0;
        // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed number
        // would become -1 and seem to fit.
        const bool fits = v->is_number_unsigned()
                              ? v->get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                              : v->get<long long>() >= INT_MIN && v->get<long long>() <= INT_MAX;
        if (!fits)
            throw engine::DataError(file_, prefix_ + name,
                                    v->dump() + " is outside the range of a 32-bit integer");
        const int value = v->get<int>();
        // Runs after the 32-bit test, so the conversion above has kept the number intact. With max
        // 10, both 11 and -1 are refused here.
        if (value < 0 || value > max)
            throw engine::DataError(file_, prefix_ + name,
                                    std::to_string(value) + " is not between 0 and " + std::to_string(max));
        return value;
    }
    const std::string& File() const { return file_; }
    const std::string& Prefix() const { return prefix_; }

private:
    // The unit ids of a record may be left out; everything else an asset always holds.
    bool IsRequired(const char* name) const {
        // An empty prefix marks the top level, where every field must be present. Inside a record
        // only IaaFormats must be, so a GmaAndroid record without it fails as
        // "GmaAndroid.IaaFormats".
        return prefix_.empty() || std::string_view(name) == "IaaFormats";
    }

    const engine::Json& json_;
    std::string file_;
    std::string prefix_;
};

// Fills the fields both record types share; the larger record is passed as its base. The flags are
// checked before the cast: 6 is accepted as Interstitial and Reward, while 2050 is refused because
// its bit 2048 lies outside the known 2047.
void ReadUnitID(const Reader& r, IaaUnitID& out) {
    int formats = r.Int("IaaFormats");
    if ((formats & ~kIaaFormatTypeAllBits) != 0)
        throw engine::DataError(r.File(), r.Prefix() + "IaaFormats",
                                std::to_string(formats) + " sets bits that name no ad format");
    out.IaaFormats = static_cast<IaaFormatType>(formats);
    out.AppID = r.Text("AppID");
    out.InterstitialUnitID = r.Text("InterstitialUnitID");
    out.RewardUnitID = r.Text("RewardUnitID");
    out.BannerUnitID = r.Text("BannerUnitID");
    out.MRecUnitID = r.Text("MRecUnitID");
    out.AoaUnitID = r.Text("AoaUnitID");
}

// Reads one network's record. A null record comes back with default values, meaning no formats
// enabled and empty unit ids.
template <typename Record>
Record ReadRecord(const Reader& parent, const char* name) {
    Record record;
    const auto* v = parent.Field(name, &engine::Json::is_object, "an object");
    if (!v) return record;
    Reader r(*v, parent.File(), std::string(name) + ".");
    // The accepted names must match the fields read below. A field added to only one of the two
    // places would either be refused when present or be accepted and ignored. The compile-time
    // branch lets each record type have its own list.
    if constexpr (std::is_same_v<Record, IaaGmaUnitID>)
        engine::AssetFiles::RefuseUnknownFields(
            *v,
            {"IaaFormats", "AppID", "InterstitialUnitID", "RewardUnitID", "BannerUnitID", "MRecUnitID",
             "AoaUnitID", "InterstitialImageUnitID", "NativeUnitID", "NativeInterstitialUnitID",
             "InterstitialAoaUnitID", "ImmersiveUnitID"},
            parent.File(), name);
    else
        engine::AssetFiles::RefuseUnknownFields(*v,
                                                {"IaaFormats", "AppID", "InterstitialUnitID", "RewardUnitID",
                                                 "BannerUnitID", "MRecUnitID", "AoaUnitID"},
                                                parent.File(), name);
    ReadUnitID(r, record);
    // This has to be decided at compile time, because the smaller record has no such members and
    // an ordinary condition would not compile for it.
    if constexpr (std::is_same_v<Record, IaaGmaUnitID>) {
        record.InterstitialImageUnitID = r.Text("InterstitialImageUnitID");
        record.NativeUnitID = r.Text("NativeUnitID");
        record.NativeInterstitialUnitID = r.Text("NativeInterstitialUnitID");
        record.InterstitialAoaUnitID = r.Text("InterstitialAoaUnitID");
        record.ImmersiveUnitID = r.Text("ImmersiveUnitID");
    }
    return record;
}

// The upper limit of 4 turns away 5 and above, but 3 still gets through that range check and is
// refused here, since the value must be a single network and not a combination.
IAAMediationFlag ReadMediation(const Reader& r, const char* name) {
    int v = r.Int(name, 4);
    if (v != 0 && v != 1 && v != 2 && v != 4)
        throw engine::DataError(
            r.File(), name, std::to_string(v) + " is not a mediation (0 none, 1 Max, 2 GMA, 4 IronSource)");
    return static_cast<IAAMediationFlag>(v);
}

}  // namespace

// Several flags must all be enabled: asking for Banner and Reward (5) when only Banner (1) is set
// leaves bit 4 over and gives false. None asks for no bits, so it is true whatever the record
// holds. The two queries below work the same way.
bool IaaSettingSO::IsUsingFormatMax(IaaFormatType formatType) const {
    return HasAllFormats(MaxAndroid.IaaFormats, formatType);
}
bool IaaSettingSO::IsUsingFormatGMA(IaaFormatType formatType) const {
    return HasAllFormats(GmaAndroid.IaaFormats, formatType);
}
bool IaaSettingSO::IsUsingFormatIronsource(IaaFormatType formatType) const {
    return HasAllFormats(IronAndroid.IaaFormats, formatType);
}

std::shared_ptr<IaaSettingSO> IaaSettingSO::FromJson(const engine::Json& json, const std::string& file) {
    if (!json.is_object()) throw engine::DataError(file, "", "must be one JSON object");
    // Unknown names are refused before anything is read, so a misspelt field is reported under the
    // name it was given. A new top-level field must be added here as well as read below.
    engine::AssetFiles::RefuseUnknownFields(
        json,
        {"MaxAndroid", "MaxIos", "IronAndroid", "IronIos", "GmaAndroid", "GmaIos", "IsDebugMode",
         "MaxNativeAdsPreload", "MainMediation", "BackfillMediation"},
        file, "");
    Reader r(json, file, "");
    auto asset = std::make_shared<IaaSettingSO>();
    asset->MaxAndroid = ReadRecord<IaaUnitID>(r, "MaxAndroid");
    asset->MaxIos = ReadRecord<IaaUnitID>(r, "MaxIos");
    asset->IronAndroid = ReadRecord<IaaUnitID>(r, "IronAndroid");
    asset->IronIos = ReadRecord<IaaUnitID>(r, "IronIos");
    asset->GmaAndroid = ReadRecord<IaaGmaUnitID>(r, "GmaAndroid");
    asset->GmaIos = ReadRecord<IaaGmaUnitID>(r, "GmaIos");
    asset->IsDebugMode = r.Bool("IsDebugMode");
    asset->MaxNativeAdsPreload = r.Int("MaxNativeAdsPreload", kMaxNativeAdsPreload);
    asset->MainMediation = ReadMediation(r, "MainMediation");
    asset->BackfillMediation = ReadMediation(r, "BackfillMediation");
    // That network's events are global per format: two of its mediations would both handle each.
    if (asset->MainMediation == IAAMediationFlag::Max && asset->BackfillMediation == IAAMediationFlag::Max)
        throw engine::DataError(
            file, "BackfillMediation",
            "names Max, which is already the main mediation; one network cannot serve both");
    return asset;
}

// The relative path also serves as the file name in any error FromJson raises.
std::shared_ptr<IaaSettingSO> IaaSettingSO::LoadFile(const std::string& relative) {
    return FromJson(engine::AssetFiles::ReadJson(relative), relative);
}

}  // namespace Zelk::Service
