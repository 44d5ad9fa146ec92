#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"

namespace com::zelk::pattern::singleton {

// The one loaded configuration asset of type T, found among everything loaded rather than by name.
// Exactly one must be loaded: none, or two or more, is logged and gives none, and the next call
// searches again. Nothing in the game derives from it yet.
template <typename T>
class SingletonAsset : public engine::Asset {
public:
    static T* Instance() {
        if (_instance && _instance->IsAlive()) return _instance.get();
        // Assets live in the application's resources; scenes hold only objects and components.
        std::vector<std::shared_ptr<T>> results = engine::Resources::FindAssetsOfType<T>();
        if (results.size() == 1) {
            // Holding it keeps it loaded while nothing else refers to it.
            _instance = results.front();
            return _instance.get();
        }
        _instance.reset();
        engine::Log::Error(
            std::string("SingletonAsset") +
            (results.empty() ? ": Results length is 0 of " : ": Results length is greater than 1 of ") +
            engine::FullTypeName<T>());
        return nullptr;
    }

protected:
    SingletonAsset() = default;

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace com::zelk::pattern::singleton
