#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

// Scenes are builders registered by name; loading one destroys every object not kept across loads
// and runs the builder inside a build scope.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedListener = std::function<void(const std::string&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static const Builder* FindBuilder(const std::string& name);

    // In a frame the load happens at its end; outside a frame at once. An unknown name logs an error.
    static void LoadScene(const std::string& name);
    // Null (with an error logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& GetActiveSceneName();

    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int token);
    static void NotifySceneLoaded(const std::string& name);
};

}  // namespace engine
