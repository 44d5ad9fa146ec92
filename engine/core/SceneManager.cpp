/*
 * Keeps scene builders and load listeners in state fetched from the current World. A load checks
 * that the name is registered and then hands it to that world, at once, as a request or as an
 * async operation. NotifySceneLoaded passes a scene's name to the listeners in the order they were
 * added.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct SceneRegistry {
    std::map<std::string, SceneManager::Builder> builders;
    std::map<int, SceneManager::LoadedListener> listeners;
    // Only counts up, so the token of a removed listener isn't given to a later one.
    int nextToken = 1;
};
SceneRegistry& State() { return World::Current().GetState<SceneRegistry>(); }
std::map<std::string, SceneManager::Builder>& Registry() { return State().builders; }
std::map<int, SceneManager::LoadedListener>& Listeners() { return State().listeners; }

bool CheckKnown(const std::string& name) {
    if (SceneManager::HasScene(name)) return true;
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return false;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::RegisterScene(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return Registry().count(name) != 0; }

// The pointer stays good while other scenes are registered, since map entries don't move.
const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!CheckKnown(name)) return;
    auto& world = World::Current();
    if (world.InFrame()) world.RequestSceneLoad(name);
    else world.LoadSceneNow(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!CheckKnown(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>(name);
    World::Current().AddAsyncLoad(op);
    return op;
}

const std::string& SceneManager::GetActiveSceneName() { return World::Current().ActiveSceneName(); }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    int token = State().nextToken++;
    Listeners()[token] = std::move(listener);
    return token;
}

void SceneManager::RemoveSceneLoadedListener(int token) { Listeners().erase(token); }

void SceneManager::NotifySceneLoaded(const std::string& name) {
    // Walks a copy because listeners may add or remove others. If listener 1 removes listener 2,
    // the count check skips 2; one added now first hears of the next load.
    auto copy = Listeners();
    for (auto& [token, listener] : copy)
        if (Listeners().count(token)) listener(name);
}

}  // namespace engine
