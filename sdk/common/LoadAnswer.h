#pragma once

namespace sdk {

// How a simulated ad load ends: an ad, no ad, or no answer at all.
enum class LoadOutcome { Fill = 0, NoFill = 1, Silent = 2 };

// One scripted answer to an ad load, given after delay seconds of real time.
struct LoadAnswer {
    LoadOutcome Outcome = LoadOutcome::Fill;
    double Delay = 0;
    bool operator==(const LoadAnswer&) const = default;
};

}  // namespace sdk
