// The preferences file itself: any bytes at its path open as a store (salvaged or fresh), never crash.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/SqlitePrefsStore.h"
#include "fuzz/FuzzInput.h"

namespace {

int OpenFileCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    namespace fs = std::filesystem;
    // In memory where the system has it: every run creates, syncs and closes a database.
    static const fs::path dir =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("mb-fuzz-prefs-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite3";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int filesBefore = OpenFileCount();
    try {
        auto store = engine::SqlitePrefsStore::Open(file.string());
        store->SetInt("playerpref_player_level", 2);
        if (store->FindInt("playerpref_player_level") != 2) __builtin_trap();
    } catch (const engine::PrefsStoreError&) {
    }
    // Every connection and file the store opened is closed again, whatever the bytes were.
    if (OpenFileCount() > filesBefore) __builtin_trap();
    return 0;
}
