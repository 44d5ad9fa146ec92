#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A scene load in the background. Progress climbs to 0.9 while loading; with activation held back it
// stays at 0.9 until activation is allowed, then the scene activates, progress is 1 and it is done.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }
    // Runs once when the scene has activated (at once if it already has).
    void OnCompleted(std::function<void()> callback);

    // Frames the simulated load takes before it reaches 0.9.
    static constexpr int kLoadFrames = 3;

private:
    friend class World;
    void Advance();
    void Complete();

    std::string sceneName_;
    float progress_ = 0;
    int framesLoaded_ = 0;
    bool allowSceneActivation_ = true;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
