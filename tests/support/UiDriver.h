#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace testing_support {

// Drives a scene the way a player would, through the input entry points and stepped time only.
// Frames are 1/60 s of real time.
class UiDriver {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // An active object by name, or by a path from a root ("Canvas/Panel/Button"); none when absent.
    static engine::GameObject* Find(const std::string& nameOrPath);
    // The screen point at the centre of a UI object's rectangle (on an overlay canvas).
    static engine::Vector2 CentreOf(engine::GameObject* object);

    // Whether a press on the object's centre reaches it: an interactable button, topmost there.
    static bool IsReachable(engine::GameObject* object);
    // Every button a press would reach now.
    static std::vector<engine::GameObject*> ReachableButtons();

    // Pointer down on the object's centre, one frame, pointer up, one frame. False (and nothing
    // pressed) when there is no such object.
    static bool Tap(const std::string& nameOrPath);
    static void TapAt(engine::Vector2 screenPoint);
    // The same with a finger.
    static void TouchTapAt(int fingerId, engine::Vector2 screenPoint);
    // Down at from in one frame, moves over the next frames, up at to in the last one.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);
    // A held drag in parts: the press, the finger held at a point (moved there at once) for a while,
    // and the release, each running its frames.
    static void PressAt(engine::Vector2 screenPoint);
    static void HoldAt(engine::Vector2 screenPoint, double seconds);
    static void ReleaseAt(engine::Vector2 screenPoint);
    // A drag between two world points as the main camera sees them.
    static void DragWorld(engine::Vector3 from, engine::Vector3 to, int frames = 10);

    // Keyboard: the text, or the key, arrives in the next frame, which runs.
    static void TypeText(const std::string& text);
    static void PressKey(engine::KeyCode key);

    static void RunFrames(int frames);
    static void RunSeconds(double seconds);
};

}  // namespace testing_support
