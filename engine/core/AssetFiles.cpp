/*
 * Finds data files under a root folder kept per world and reads them as text or JSON. Callers name
 * files relative to that root, and a file that cannot be opened, is too large or does not parse is
 * reported as a DataError with that relative name. RefuseUnknownFields is a separate check that
 * callers run on an object already parsed.
 */
#include "engine/core/AssetFiles.h"
#include "engine/core/World.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
struct AssetRoot {
    std::string root = "assets";
};
std::string& RootSlot() { return World::Current().GetState<AssetRoot>().root; }
}  // namespace

// File "a.json", entry "rows" and reason "is empty" read "a.json: rows: is empty"; with no entry
// the middle part is left out.
DataError::DataError(const std::string& file, const std::string& entry, const std::string& reason)
    : std::runtime_error(file + (entry.empty() ? "" : ": " + entry) + ": " + reason),
      file_(file),
      entry_(entry),
      reason_(reason) {}

const std::string& AssetFiles::Root() {
    return RootSlot();
}
void AssetFiles::SetRoot(std::string root) {
    RootSlot() = std::move(root);
}

std::string AssetFiles::PathOf(const std::string& relative) {
    return (std::filesystem::path(RootSlot()) / relative).string();
}

bool AssetFiles::Exists(const std::string& relative) {
    return std::filesystem::is_regular_file(PathOf(relative));
}

std::string AssetFiles::ReadText(const std::string& relative) {
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) throw DataError(relative, "", "the file cannot be read (looked in " + RootSlot() + ")");
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(PathOf(relative), ec);
    // Checked before the content is read, so an oversized file is never loaded. Exactly 1048576
    // bytes still passes, and if the size cannot be told the read goes ahead.
    if (!ec && size > kMaxFileBytes)
        throw DataError(relative, "",
                        "the file is " + std::to_string(size) + " bytes, more than a data file can be (" +
                            std::to_string(kMaxFileBytes) + ")");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Json AssetFiles::ReadJson(const std::string& relative) {
    std::string text = ReadText(relative);
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for a double (1e999) throws out_of_range.
        throw DataError(relative, "", std::string("not valid JSON: ") + e.what());
    }
}

void AssetFiles::RefuseUnknownFields(const Json& object, std::initializer_list<std::string_view> known,
                                     const std::string& file, const std::string& entry) {
    // Anything but an object has no field names to check and passes.
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool listed = false;
        for (std::string_view name : known) listed = listed || it.key() == name;
        // A field "colr" in entry "rows[2]" is reported as "rows[2].colr". Objects nested inside
        // are not searched.
        if (!listed)
            throw DataError(file, entry.empty() ? it.key() : entry + "." + it.key(), "is not a known field");
    }
}

}  // namespace engine
