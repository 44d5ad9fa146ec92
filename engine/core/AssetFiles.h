#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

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
    // Throws DataError when the file is missing or is not valid JSON.
    static Json ReadJson(const std::string& relative);
    static std::string ReadText(const std::string& relative);
};

}  // namespace engine
