/*
 * Opens the file anew for each record and appends one line under the mutex, so records from
 * several threads do not mix.
 */
#include "sdk/common/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace sdk {

JsonLinesFile::JsonLinesFile(std::string path) : path_(std::move(path)) {}

void JsonLinesFile::Append(const engine::Json& line) {
    if (path_.empty()) return;
    std::lock_guard lock(mutex_);
    std::error_code ec;
    auto parent = std::filesystem::path(path_).parent_path();
    // An error here is ignored on purpose: without its directory the file fails to open, and that
    // is reported below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Warning("Cannot write the SDK record file " + path_ + "; records stay in memory only.");
    }
}

}  // namespace sdk
