#pragma once

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The game's preferences: a static facade over the store the application installed (in memory
// until one is installed).
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static void SetStore(std::shared_ptr<PrefsStore> store);
    static PrefsStore& Store();
    // Back to a fresh in-memory store (tests).
    static void UseMemoryStore();
};

}  // namespace engine
