/*
 * Turns queued mouse and touch events into the input state of one frame. BeginFrame retires what
 * the last frame left, then applies the queue in order; EndFrame drops the one-frame flags and
 * events but keeps held state, positions and touches. Mouse and fingers share one primary pointer:
 * whichever presses while it is free owns it through primarySource_ until released, and the others
 * cannot move or release it meanwhile.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::PointerDown(Vector2 position) {
    queue_.push_back({PointerInputEvent::Kind::Down, PointerInputEvent::kMousePointerId, position});
}
void InputSystem::PointerMove(Vector2 position) {
    queue_.push_back({PointerInputEvent::Kind::Move, PointerInputEvent::kMousePointerId, position});
}
void InputSystem::PointerUp(Vector2 position) {
    queue_.push_back({PointerInputEvent::Kind::Up, PointerInputEvent::kMousePointerId, position});
}
void InputSystem::TouchBegin(int fingerId, Vector2 position) {
    queue_.push_back({PointerInputEvent::Kind::Down, fingerId, position});
}
void InputSystem::TouchMove(int fingerId, Vector2 position) {
    queue_.push_back({PointerInputEvent::Kind::Move, fingerId, position});
}
void InputSystem::TouchEnd(int fingerId, Vector2 position) {
    queue_.push_back({PointerInputEvent::Kind::Up, fingerId, position});
}

void InputSystem::BeginFrame() {
    primary_.down = primary_.up = false;
    frameEvents_.clear();

    // An ended touch stays listed for the frame in which it ended and goes here. This must come
    // before the phases are reset below, or it would never be recognized as ended.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Ends held back for touches that began and lifted within one frame. They are applied after
    // the reset to Stationary, which would otherwise overwrite them. A quick tap thus reads Began
    // in its first frame, Ended in the second, and is gone in the third.
    std::vector<PointerInputEvent> ends;
    ends.swap(deferredEnds_);
    for (const PointerInputEvent& e : ends)
        if (Touch* t = FindTouch(e.pointerId)) t->phase = TouchPhase::Ended;

    // Events fed by callbacks of this frame wait for the next one.
    std::vector<PointerInputEvent> events;
    events.swap(queue_);
    for (const PointerInputEvent& e : events) {
        Apply(e);
        frameEvents_.push_back(e);
    }
}

void InputSystem::EndFrame() {
    primary_.down = primary_.up = false;
    frameEvents_.clear();
}

void InputSystem::Apply(const PointerInputEvent& e) {
    if (e.pointerId != PointerInputEvent::kMousePointerId) {
        ApplyTouch(e);
        return;
    }
    mouseKnown_ = true;
    mousePosition_ = e.position;
    const bool mouseDrives = primarySource_ == PointerInputEvent::kMousePointerId;
    switch (e.kind) {
        case PointerInputEvent::Kind::Down:
            mouseHeld_ = true;
            // A mouse press while a finger owns the primary pointer is only noted in mouseHeld_.
            if (primarySource_ == kNoSource) {
                primarySource_ = PointerInputEvent::kMousePointerId;
                PrimaryPress(e.position);
            }
            break;
        case PointerInputEvent::Kind::Move:
            // With no owner the mouse still moves the primary position, so hovering works without
            // a press.
            if (mouseDrives || primarySource_ == kNoSource) primary_.position = e.position;
            break;
        case PointerInputEvent::Kind::Up:
            mouseHeld_ = false;
            if (mouseDrives) {
                primarySource_ = kNoSource;
                PrimaryRelease(e.position);
            }
            break;
    }
}

void InputSystem::ApplyTouch(const PointerInputEvent& e) {
    Touch* t = FindTouch(e.pointerId);
    switch (e.kind) {
        case PointerInputEvent::Kind::Down:
            if (t) {
                // A finger the backend never lifted: start it over.
                t->position = e.position;
                t->deltaPosition = {};
                t->phase = TouchPhase::Began;
            } else {
                touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
            }
            // A second finger does not take over, not even when the first lifts; the pointer waits
            // for a new press.
            if (primarySource_ == kNoSource) {
                primarySource_ = e.pointerId;
                PrimaryPress(e.position);
            }
            break;
        case PointerInputEvent::Kind::Move:
            if (!t || t->phase == TouchPhase::Ended) return;
            // Movement adds up over the frame: two moves of 1 and 2 pixels give a delta of 3.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that moves in its first frame still reads Began, so its start is not missed.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (primarySource_ == e.pointerId) primary_.position = e.position;
            break;
        case PointerInputEvent::Kind::Up:
            if (!t || t->phase == TouchPhase::Ended) return;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Ending it now would hide the Began phase, so the end waits for the next BeginFrame.
            if (t->phase == TouchPhase::Began)
                deferredEnds_.push_back(e);
            else
                t->phase = TouchPhase::Ended;
            // The primary pointer is released at once, even when the touch's end is deferred, so a
            // tap within one frame shows down and up together with held false.
            if (primarySource_ == e.pointerId) {
                primarySource_ = kNoSource;
                PrimaryRelease(e.position);
            }
            break;
    }
}

void InputSystem::PrimaryPress(Vector2 p) {
    primary_.down = true;
    primary_.held = true;
    primary_.position = p;
}

void InputSystem::PrimaryRelease(Vector2 p) {
    primary_.up = true;
    primary_.held = false;
    primary_.position = p;
}

// Also finds touches that have ended but are still listed. The pointer is valid only until
// touches_ gains or loses an entry.
Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace engine
