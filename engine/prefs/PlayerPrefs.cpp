/*
 * Passes each static preferences call on to the store held in the current World's state. The store
 * is looked up again on every call, so a newly installed one serves the very next call.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct InstalledStore {
    std::shared_ptr<PrefsStore> store = std::make_shared<MemoryPrefsStore>();
};
// Returns the pointer by reference, so that assigning to the result replaces the installed store.
std::shared_ptr<PrefsStore>& Current() { return World::Current().GetState<InstalledStore>().store; }
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    // The default is only returned, not written to the store.
    return Current()->FindInt(key).value_or(defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Current()->FindString(key).value_or(defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Current()->SetInt(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current()->SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Current()->HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Current()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }
void PlayerPrefs::Save() { Current()->Flush(); }
void PlayerPrefs::SetStore(std::shared_ptr<PrefsStore> store) {
    // A null argument installs an empty memory store, since the other calls dereference the
    // pointer unchecked.
    Current() = store ? std::move(store) : std::make_shared<MemoryPrefsStore>();
}
// The reference does not keep the store alive once another is installed.
PrefsStore& PlayerPrefs::Store() { return *Current(); }
void PlayerPrefs::UseMemoryStore() { Current() = std::make_shared<MemoryPrefsStore>(); }

}  // namespace engine
