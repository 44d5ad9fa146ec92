#pragma once

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeName.h"

namespace Zelk::Runtime {

// A configuration asset found in the application's resources under its type name, loaded on first
// use. While it cannot be found, every access tries again and logs again.
template <typename T>
class SingletonAsset : public engine::Asset {
  public:
    static T* Instance() {
        if (!_instance || !_instance->IsAlive()) {
            _instance = engine::Resources::LoadAsset<T>(engine::SimpleTypeName<T>());
            if (!_instance)
                engine::Log::Error("SingletonAsset: Couldn't find a " + engine::SimpleTypeName<T>() +
                                   " in Resources.");
        }
        return _instance.get();
    }

    // Tests install a fresh asset through the resources; this forgets the one already found.
    static void ForgetInstance() { _instance.reset(); }

  protected:
    SingletonAsset() = default;

  private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace Zelk::Runtime
