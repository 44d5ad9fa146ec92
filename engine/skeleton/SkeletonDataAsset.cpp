/*
 * Parses skeleton data as soon as an asset is made, so bad data throws at the caller. After a
 * Clear, the parse is repeated from the source the asset kept: its path, or else its JSON copy.
 * Lookup by name adds a cache held in the current world's state.
 */
#include "engine/skeleton/SkeletonDataAsset.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine::skeleton {

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Load(const std::string& relative) {
    auto asset = std::make_shared<SkeletonDataAsset>();
    asset->file_ = relative;
    asset->SetName(relative);
    asset->data_ = SkeletonData::FromJson(AssetFiles::ReadJson(relative), relative);
    return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::LoadByName(const std::string& name) {
    // Asked on each call, so an asset registered later wins over one already cached.
    if (auto found = Resources::LoadAsset<SkeletonDataAsset>(name)) return found;
    // A cache of our own, so a template or asset of another kind with the same name is never replaced.
    using Cache = std::unordered_map<std::string, std::shared_ptr<SkeletonDataAsset>>;
    auto& cache = World::Current().GetState<Cache>();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    // A throw here leaves the cache untouched, so the next call tries the file again.
    auto asset = Load("skeleton/" + name + ".json");
    cache[name] = asset;
    return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromJson(const Json& json, const std::string& source) {
    auto asset = std::make_shared<SkeletonDataAsset>();
    // Kept because there is no file to go back to after Clear.
    asset->json_ = json;
    asset->SetName(source);
    asset->data_ = SkeletonData::FromJson(json, source);
    return asset;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::GetSkeletonData() {
    if (data_) return data_;
    try {
        data_ = file_.empty() ? SkeletonData::FromJson(json_, GetName())
                              : SkeletonData::FromJson(AssetFiles::ReadJson(file_), file_);
    } catch (const DataError& e) {
        // The data stays null, so the next call tries again.
        Log::Error(std::string("Skeleton data could not be read again: ") + e.what());
    }
    return data_;
}

}  // namespace engine::skeleton
