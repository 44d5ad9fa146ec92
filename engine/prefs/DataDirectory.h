#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game keeps what it writes: the freedesktop data directory, one folder for the game.
class DataDirectory {
public:
    static constexpr const char* kFolderName = "merge-battle";
    static constexpr const char* kPrefsFileName = "prefs.sqlite3";

    // $XDG_DATA_HOME/merge-battle, or $HOME/.local/share/merge-battle when XDG_DATA_HOME is unset,
    // empty or relative. Throws std::runtime_error when neither gives an absolute directory.
    static std::filesystem::path Default();
    // The same rule from given values instead of the environment.
    static std::filesystem::path Resolve(const std::optional<std::string>& xdgDataHome,
                                         const std::optional<std::string>& home);
    // The preferences database inside a data directory.
    static std::filesystem::path PrefsFile(const std::filesystem::path& dataDirectory);
};

}  // namespace engine
