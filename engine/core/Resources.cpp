/*
 * Keeps object templates and assets in one map by name, reached through the current world's state,
 * and builds object trees from the templates. Each entry is a variant of the two kinds, so a
 * lookup first finds the name and then checks the kind. InstantiateByName turns each way of
 * failing into an error text, while the free Instantiate functions just return null.
 */
#include "engine/core/Resources.h"

#include <map>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
using Entry = std::variant<std::shared_ptr<const ObjectTemplate>, std::shared_ptr<Asset>>;
struct ResourceRegistry {
    std::map<std::string, Entry> entries;
};
std::map<std::string, Entry>& Registry() { return World::Current().GetState<ResourceRegistry>().entries; }
}  // namespace

void Resources::RegisterTemplate(const std::string& name, ObjectTemplate::BuildFn build) {
    // Both kinds share the names: registering a template replaces an asset of the same name, and
    // the other way round.
    Registry()[name] = std::make_shared<const ObjectTemplate>(name, std::move(build));
}

// A null asset is still stored and takes the name; FindAsset then answers null, as for an unknown
// name.
void Resources::RegisterAsset(const std::string& name, std::shared_ptr<Asset> asset) {
    if (asset) asset->SetName(name);
    Registry()[name] = std::move(asset);
}

std::shared_ptr<const ObjectTemplate> Resources::FindTemplate(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    if (auto* t = std::get_if<std::shared_ptr<const ObjectTemplate>>(&it->second)) return *t;
    return nullptr;
}

std::shared_ptr<Asset> Resources::FindAsset(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    if (auto* a = std::get_if<std::shared_ptr<Asset>>(&it->second)) return *a;
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::AllAssets() {
    std::vector<std::shared_ptr<Asset>> out;
    // The map is sorted, so the assets come out in name order. One registered under two names
    // appears twice.
    for (auto& [name, entry] : Registry())
        if (auto* a = std::get_if<std::shared_ptr<Asset>>(&entry))
            if (*a) out.push_back(*a);
    return out;
}

void Resources::Unregister(const std::string& name) { Registry().erase(name); }
void Resources::Clear() { Registry().clear(); }

InstantiateResult Resources::InstantiateByName(const std::string& name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return {nullptr, "No resource named '" + name + "'."};
    auto* t = std::get_if<std::shared_ptr<const ObjectTemplate>>(&it->second);
    if (!t || !*t) return {nullptr, "The resource '" + name + "' is not an object template."};
    GameObject* go = Instantiate(**t, parent);
    if (!go) return {nullptr, "The object template '" + name + "' built nothing."};
    return {go, ""};
}

GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    // Calling an empty std::function would throw, so a template without a builder yields null,
    // which InstantiateByName reports as having built nothing.
    if (!objectTemplate.Builder()) return nullptr;
    // Must stay open until the builder returns, since components wake only once the whole tree is
    // built.
    BuildScope scope;
    return objectTemplate.Builder()(parent);
}

GameObject* Instantiate(const ObjectTemplate& objectTemplate, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    BuildScope scope;
    GameObject* go = objectTemplate.Builder() ? objectTemplate.Builder()(parent) : nullptr;
    // Placed while the scope is still open, so components wake with the final position and
    // rotation.
    if (go) {
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetRotation(rotation);
    }
    return go;
}

}  // namespace engine
