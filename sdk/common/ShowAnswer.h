#pragma once

namespace sdk {

// How a simulated full-screen show ends. Complete and ClosedBeforeReward close the ad by
// themselves, Length seconds after it is displayed; Viewer leaves it to the person at the screen
// (the overlay's close button and, for a rewarded ad, its countdown); Silent never answers.
enum class ShowOutcome { Complete = 0, ClosedBeforeReward = 1, DisplayFailure = 2, Silent = 3, Viewer = 4 };

// One scripted answer to a show, displayed (or failed) after Delay seconds of real time.
struct ShowAnswer {
    ShowOutcome Outcome = ShowOutcome::Viewer;
    double Delay = 0;
    double Length = 0;
    bool operator==(const ShowAnswer&) const = default;
};

}  // namespace sdk
