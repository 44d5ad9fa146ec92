#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct InstantiateResult {
    GameObject* object = nullptr;
    std::string error;  // empty on success
};

// The application's resources: object templates and assets by name. Registrations outlive worlds.
class Resources {
public:
    static void RegisterTemplate(const std::string& name, ObjectTemplate::BuildFn build);
    static void RegisterAsset(const std::string& name, std::shared_ptr<Asset> asset);
    static std::shared_ptr<const ObjectTemplate> FindTemplate(const std::string& name);
    static std::shared_ptr<Asset> FindAsset(const std::string& name);
    template <typename T>
    static std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::dynamic_pointer_cast<T>(FindAsset(name));
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> FindAssetsOfType() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : AllAssets())
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
        return out;
    }
    static std::vector<std::shared_ptr<Asset>> AllAssets();
    static void Unregister(const std::string& name);
    static void Clear();

    // A missing name or an asset where a template is expected is a reported failure, not a crash.
    static InstantiateResult InstantiateByName(const std::string& name, Transform* parent = nullptr);
};

// Builds a copy of the template under parent, keeping its local placement. Its components wake when
// the whole tree is built.
GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
