/*
 * Builds the parameter asset from JSON and refuses a file that disagrees with the key table.
 * FromJson() checks the outer shape, then walks the list once, matching each entry's key, data
 * type and default against what the game reads, and throws engine::DataError naming the file and
 * field at the first mistake. A last pass makes sure that the keys the game reads were all listed.
 * Empty slots stay in the list as null pointers, so code that walks Parameters must test each one.
 */
#include "game/services/remoteconfig/RCParametersSO.h"

#include <set>

#include "game/services/remoteconfig/RCParameterKey.h"

namespace Zelk::Service {
namespace {

// No read type maps to Double, so a Double entry passes only for a key whose read type is None.
// The String returned for None is not used, because the caller skips the comparison for such keys.
RCParameterDataType ExpectedType(RCReadType readType) {
    switch (readType) {
        case RCReadType::Bool:
            return RCParameterDataType::Boolean;
        case RCReadType::Int:
            return RCParameterDataType::Long;
        case RCReadType::Text:
        case RCReadType::None:
            break;
    }
    return RCParameterDataType::String;
}

}  // namespace

std::shared_ptr<RCParametersSO> RCParametersSO::FromJson(const engine::Json& json, const std::string& file) {
    if (!json.is_object() || !json.contains("Parameters") || !json["Parameters"].is_array())
        throw engine::DataError(file, "Parameters", "must be a list of parameters");
    engine::AssetFiles::RefuseUnknownFields(json, {"Parameters"}, file, "");
    auto asset = std::make_shared<RCParametersSO>();
    std::set<RCParameterKey> seen;
    // With 30 keys the limit is 60 entries, nulls included; a list of 61 is refused before any
    // entry is read.
    const auto& list = json["Parameters"];
    // Each key once, and a few empty slots an editor may leave.
    if (list.size() > 2 * static_cast<size_t>(kRCParameterKeyCount))
        throw engine::DataError(file, "Parameters",
                                "holds " + std::to_string(list.size()) + " entries for " +
                                    std::to_string(kRCParameterKeyCount) + " keys");
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const std::string entry = "Parameters[" + std::to_string(i) + "]";
        if (item.is_null()) {
            asset->Parameters.push_back(nullptr);
            continue;
        }
        if (!item.is_object()) throw engine::DataError(file, entry, "must be an object or null");
        engine::AssetFiles::RefuseUnknownFields(item, {"Key", "DataType", "DefaultValue", "Value"}, file,
                                                entry);
        // Fetches one text field of the current entry. A missing field throws if required and
        // otherwise gives an empty text; a field of another JSON type throws in both cases.
        auto text = [&](const char* field, bool required) -> std::string {
            if (!item.contains(field)) {
                if (required) throw engine::DataError(file, entry + "." + field, "is missing");
                return {};
            }
            if (!item[field].is_string())
                throw engine::DataError(file, entry + "." + field, "must be a text");
            return item[field].get<std::string>();
        };
        auto p = std::make_shared<RCParameterSO>();
        p->Key = text("Key", true);
        auto key = RCParameterKeyFromName(p->Key);
        if (!key)
            throw engine::DataError(file, entry + ".Key", "'" + p->Key + "' is not a remote parameter key");
        if (!seen.insert(*key).second)
            throw engine::DataError(file, entry + ".Key", "'" + p->Key + "' is listed twice");

        if (!item.contains("DataType") || !item["DataType"].is_number_integer())
            throw engine::DataError(file, entry + ".DataType",
                                    "must be an integer (0 String, 1 Long, 2 Double, 3 Boolean)");
        int type = item["DataType"].get<int>();
        // The range is checked before the cast, so DataType holds one of the four enumerators that
        // the switches over it handle.
        if (type < 0 || type > 3)
            throw engine::DataError(file, entry + ".DataType", std::to_string(type) + " is not a data type");
        p->DataType = static_cast<RCParameterDataType>(type);
        // For example, native_click_capping is read as Int and so must be declared Long (1);
        // declaring it String (0) is refused.
        RCReadType readType = RCParameterKeyReadType(*key);
        if (readType != RCReadType::None && p->DataType != ExpectedType(readType))
            throw engine::DataError(file, entry + ".DataType",
                                    p->Key + " is read as " +
                                        RCParameterDataTypeName(ExpectedType(readType)) + ", not " +
                                        RCParameterDataTypeName(p->DataType));

        p->DefaultValue = text("DefaultValue", true);
        // Key and DataType must already be set, since IsReadable() depends on both. A default of
        // "10.5" for native_click_capping fails because integer parsing stops at the point.
        if (!p->IsReadable(p->DefaultValue))
            throw engine::DataError(
                file, entry + ".DefaultValue",
                "'" + p->DefaultValue + "' is not a valid " + RCParameterDataTypeName(p->DataType));
        // Value only has to be a text here and is not parsed; the service's Awake() replaces it
        // through LoadData().
        p->Value = item.contains("Value") ? text("Value", false) : p->DefaultValue;
        asset->Parameters.push_back(std::move(p));
    }
    // Catches keys the file forgot. adverty_ad_on_off has read type None, so it alone may be
    // absent.
    for (int i = 0; i < kRCParameterKeyCount; ++i) {
        auto key = static_cast<RCParameterKey>(i);
        if (RCParameterKeyReadType(key) != RCReadType::None && !seen.count(key))
            throw engine::DataError(file, "Parameters", "the key " + RCParameterKeyName(key) + " is missing");
    }
    return asset;
}

// The relative path is passed on as the file name too, so errors point to the asset that was read.
std::shared_ptr<RCParametersSO> RCParametersSO::LoadFile(const std::string& relative) {
    return FromJson(engine::AssetFiles::ReadJson(relative), relative);
}

}  // namespace Zelk::Service
