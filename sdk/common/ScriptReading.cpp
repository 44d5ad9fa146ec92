#include "sdk/common/ScriptReading.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sdk::script {

engine::Json ReadScriptFile(const std::string& path, bool& exists) {
    std::error_code ec;
    exists = !path.empty() && std::filesystem::exists(path, ec);
    if (!exists) return engine::Json::object();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    engine::Json json;
    try {
        json = engine::Json::parse(text.str());
    } catch (const engine::Json::exception& e) {
        // Not only syntax: a number too large for a double is an out-of-range error of its own.
        throw engine::DataError(path, "", std::string("is not valid JSON: ") + e.what());
    }
    if (!json.is_object()) throw engine::DataError(path, "", "must be one JSON object");
    return json;
}

}  // namespace sdk::script
