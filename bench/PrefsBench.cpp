/*
 * Times bursts of 1,000 integer or string writes to a SQLite-backed preference store. Each
 * benchmark opens a fresh store in its own directory and cycles through 50 keys, so after the
 * first 50 writes it overwrites existing entries.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePrefsStore.h"

namespace {

// A store in its own temporary directory, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merge-battle-bench-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so pattern holds the real path only after
        // this call.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        dir_ = pattern;
        store_ = engine::SqlitePrefsStore::Open((dir_ / "prefs.sqlite3").string());
    }
    ~TempStore() {
        // Members are destroyed after this body, so the store is released by hand before its
        // directory is deleted.
        store_.reset();
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(dir_, ec);
    }
    engine::SqlitePrefsStore& Store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SqlitePrefsStore> store_;
};

constexpr int kWrites = 1000;

// The game's keys are a few dozen, written over and over.
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 50; ++i) keys.push_back("playerpref_key_" + std::to_string(i));
    return keys;
}

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore temp;
    const auto keys = Keys();
    int value = 0;
    for (auto _ : state) {
        // Each key is written 20 times per iteration, with a new value every time.
        for (int i = 0; i < kWrites; ++i) temp.Store().SetInt(keys[i % keys.size()], ++value);
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMillisecond);

void BM_PrefsSetString(benchmark::State& state) {
    TempStore temp;
    const auto keys = Keys();
    // About the size of a saved board.
    const std::string board =
        R"([[{"ID":3},null,{"ID":12},null,null],[null,null,{"ID":1},null,null],[null,null,null,null,null]])";
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) temp.Store().SetString(keys[i % keys.size()], board);
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_PrefsSetString)->Unit(benchmark::kMillisecond);

}  // namespace
