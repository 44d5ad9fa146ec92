#pragma once

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/AssetFiles.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// The asset that skeleton components point at: the data file and its parsed data, kept until Clear.
class SkeletonDataAsset : public Asset {
  public:
    // Reads and checks the file at once; throws DataError on bad data.
    static std::shared_ptr<SkeletonDataAsset> Load(const std::string& relative);
    // The asset registered in Resources under that name, else assets/skeleton/<name>.json, read once.
    static std::shared_ptr<SkeletonDataAsset> LoadByName(const std::string& name);
    // Data made in memory; `source` names it in error messages.
    static std::shared_ptr<SkeletonDataAsset> FromJson(const Json& json, const std::string& source);

    // The parsed data, read again after Clear; null (with an error in the log) when that read fails.
    std::shared_ptr<const SkeletonData> GetSkeletonData();
    // Drops the parsed data so that the next use reads it again.
    void Clear() { data_.reset(); }
    bool IsLoaded() const { return data_ != nullptr; }
    const std::string& GetFile() const { return file_; }

  private:
    std::string file_;  // empty for data made in memory
    Json json_;         // data made in memory
    std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine::skeleton
