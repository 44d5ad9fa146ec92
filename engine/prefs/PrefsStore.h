#pragma once

#include <optional>
#include <string>

namespace engine {

// A key-value store of integers and texts. A key holds one kind at a time; setting it with the other
// kind replaces it. Reading a key of the other kind returns the default.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<int> FindInt(const std::string& key) const = 0;
    virtual std::optional<std::string> FindString(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every set so far durable (each set is already its own transaction).
    virtual void Flush() {}
};

}  // namespace engine
