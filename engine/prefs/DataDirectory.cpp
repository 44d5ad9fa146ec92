/*
 * Works out the game's data folder from two environment variables and names the preferences
 * database inside it. Default reads the environment and hands the values to Resolve, which works
 * on the path text alone, so no directory is created or looked up here.
 */
#include "engine/prefs/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

// An unset variable gives nullopt and a set but empty one an empty string; IsUsable turns both
// down.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// The freedesktop base directory rules ignore relative values: they would depend on where
// the game happened to be started.
bool IsUsable(const std::optional<std::string>& value) {
    return value && !value->empty() && std::filesystem::path(*value).is_absolute();
}

}  // namespace

std::filesystem::path DataDirectory::Default() {
    return Resolve(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::filesystem::path DataDirectory::Resolve(const std::optional<std::string>& xdgDataHome,
                                             const std::optional<std::string>& home) {
    // Normalising folds dots in the text alone: "/data/../srv" gives "/srv/merge-battle".
    if (IsUsable(xdgDataHome)) return (std::filesystem::path(*xdgDataHome) / kFolderName).lexically_normal();
    if (IsUsable(home))
        return (std::filesystem::path(*home) / ".local" / "share" / kFolderName).lexically_normal();
    throw std::runtime_error(
        "Cannot find a data directory: neither XDG_DATA_HOME nor HOME is an absolute path; pass --data-dir");
}

std::filesystem::path DataDirectory::PrefsFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / kPrefsFileName;
}

}  // namespace engine
