/*
 * Keeps preferences in one map whose values hold either an int or a string. A set replaces the
 * value together with its kind, and a find answers only for the kind it is asked for.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

std::optional<int> MemoryPrefsStore::FindInt(const std::string& key) const {
    auto it = values_.find(key);
    // The kind is tested first because std::get throws on the other one. A key holding text thus
    // gives nullopt here while HasKey still returns true.
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> MemoryPrefsStore::FindString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

void MemoryPrefsStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryPrefsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool MemoryPrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void MemoryPrefsStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryPrefsStore::DeleteAll() { values_.clear(); }

}  // namespace engine
