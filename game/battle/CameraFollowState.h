#pragma once

// The camera's views: following the runner, over the arena, and the home screen's pose.
enum class CameraFollowState : int {
    Running = 0,
    Arena = 1,
    Home = 2,
};
