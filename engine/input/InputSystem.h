#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerInputEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Turns the raw pointer and touch events of the backend into the state of one frame. Events fed
// between frames (or during one) take effect at the start of the next frame, so every callback of a
// frame sees the same state. A press and a release that fall in the same frame are both seen.
//
// The primary pointer is the mouse's left button or, on a touch screen, the first finger down (it
// stays primary until it lifts); the pointer-over-UI records are not fed by it but by the raw events.
class InputSystem : public EngineSystem {
public:
    SystemSlot Slot() const override { return SystemSlot::Input; }

    // Entry points (positions in pixels, bottom-left origin).
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId, Vector2 position);
    // Keyboard: text typed (UTF-8) and the editing keys, seen in the next frame like the pointer.
    void TextInput(const std::string& text);
    void KeyPress(KeyCode key);

    void BeginFrame() override;
    void EndFrame() override;

    // The primary pointer in this frame.
    bool PrimaryDown() const { return primary_.down; }
    bool PrimaryHeld() const { return primary_.held; }
    bool PrimaryUp() const { return primary_.up; }
    Vector2 PrimaryPosition() const { return primary_.position; }

    // The mouse alone.
    bool MousePositionKnown() const { return mouseKnown_; }
    Vector2 MousePosition() const { return mousePosition_; }
    bool MouseHeld() const { return mouseHeld_; }

    const std::vector<Touch>& Touches() const { return touches_; }
    // The raw events applied at the start of this frame, in the order they came.
    const std::vector<PointerInputEvent>& FrameEvents() const { return frameEvents_; }

    // The text typed since the last frame, and whether a key went down.
    const std::string& InputString() const { return inputString_; }
    bool KeyDown(KeyCode key) const;

private:
    struct PointerState {
        bool down = false, held = false, up = false;
        Vector2 position;
    };
    void Apply(const PointerInputEvent& e);
    void ApplyTouch(const PointerInputEvent& e);
    void PrimaryPress(Vector2 p);
    void PrimaryRelease(Vector2 p);
    Touch* FindTouch(int fingerId);

    std::vector<PointerInputEvent> queue_;
    std::string textQueue_;
    std::vector<KeyCode> keyQueue_;
    std::string inputString_;
    std::vector<KeyCode> keysDown_;
    std::vector<PointerInputEvent> frameEvents_;
    // Ends of touches that began in the same frame, shown one frame later so Began is not lost.
    std::vector<PointerInputEvent> deferredEnds_;
    std::vector<Touch> touches_;
    PointerState primary_;
    bool mouseKnown_ = false;
    bool mouseHeld_ = false;
    Vector2 mousePosition_;
    // Which source drives the primary pointer while it is held: the mouse, a finger, or none.
    static constexpr int kNoSource = -1000;
    int primarySource_ = kNoSource;
};

}  // namespace engine
