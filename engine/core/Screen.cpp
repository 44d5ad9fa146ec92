/*
 * Holds the screen's measures as state of the current World, with defaults that stand until a
 * setter replaces them.
 */
#include "engine/core/Screen.h"
#include "engine/core/World.h"

#include <optional>

namespace engine {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // Empty until set; once set, a later change of size leaves it alone.
    std::optional<Rect> safeArea;
    float dpi = 420;
};
ScreenState& State() { return World::Current().GetState<ScreenState>(); }
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
void Screen::SetSize(int width, int height) {
    // Negative sizes become 0, so SetSize(-5, 800) gives 0 by 800.
    State().width = width > 0 ? width : 0;
    State().height = height > 0 ? height : 0;
}
ScreenOrientation Screen::Orientation() { return State().orientation; }
// Doesn't swap width and height; a caller that turns the screen sets the size as well.
void Screen::SetOrientation(ScreenOrientation o) { State().orientation = o; }
Rect Screen::SafeArea() {
    auto& s = State();
    return s.safeArea ? *s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace engine
