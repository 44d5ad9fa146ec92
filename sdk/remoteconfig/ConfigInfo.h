#pragma once

#include <chrono>

namespace sdk::remoteconfig {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// What the remote-configuration platform knows about the last fetch.
struct ConfigInfo {
    LastFetchStatus Status = LastFetchStatus::Pending;
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEndTime{};
    std::chrono::system_clock::time_point FetchTime{};
};

}  // namespace sdk::remoteconfig
