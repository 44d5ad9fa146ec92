#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Field order is kept as written: saved texts and asset files read the same way back.
using Json = nlohmann::ordered_json;

// Bad data in an asset file: says which file, which entry and why.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& entry, const std::string& reason);
    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_, entry_, reason_;
};

// Where the game's data files live (assets/), and reading them.
class AssetFiles {
public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    static std::string PathOf(const std::string& relative);
    static bool Exists(const std::string& relative);
    // A data file is a few kilobytes; anything past this is not one of ours.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // Throws DataError when the file is missing, larger than kMaxFileBytes or not valid JSON.
    static Json ReadJson(const std::string& relative);
    static std::string ReadText(const std::string& relative);

    // Throws DataError naming the first field of `object` that is not among `known` (a misspelt field
    // would otherwise be silently left at its default). `entry` is where the object sits in the file.
    static void RefuseUnknownFields(const Json& object, std::initializer_list<std::string_view> known,
                                    const std::string& file, const std::string& entry);
};

}  // namespace engine
