/*
 * Declares a preferences store held in a single map, so its contents go when the object does;
 * Flush keeps the base class's empty body.
 */
#pragma once

#include <map>
#include <variant>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The store tests run on: nothing touches the disk.
class MemoryPrefsStore : public PrefsStore {
public:
    std::optional<int> FindInt(const std::string& key) const override;
    std::optional<std::string> FindString(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

private:
    // One map for both kinds, so a key cannot hold an int and a text at once.
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace engine
