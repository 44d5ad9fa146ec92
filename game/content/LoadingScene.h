#pragma once

// The first scene of the application: the loading screen with its bar and the marker that travels
// along it.
class LoadingScene {
public:
    static constexpr const char* kName = "Loading";
    static constexpr const char* kSliderName = "LoadingBar";
    static constexpr const char* kMarkerName = "LoadingMarker";

    static constexpr int kResumeSortingOrder = 900;

    static void Register();
    static void Build();
    // The resume loading overlay, on a canvas of its own above the game's screens.
    static void BuildResumeOverlay();
};
