#pragma once

#include <mutex>
#include <string>

#include "engine/core/AssetFiles.h"

namespace sdk {

// Appends one compact JSON object per line to a file on this machine. An empty path keeps nothing;
// a file that cannot be written is reported once in the log and the caller goes on.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path = "");
    const std::string& Path() const { return path_; }
    void Append(const engine::Json& line);

private:
    std::string path_;
    std::mutex mutex_;
    bool reportedFailure_ = false;
};

}  // namespace sdk
