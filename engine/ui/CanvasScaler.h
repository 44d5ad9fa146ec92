#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Scales a canvas from its reference resolution to the screen, as the phone engine's "scale with
// screen size" mode does: the scale factor is 2 ^ lerp(log2(W / refW), log2(H / refH), match).
//
// The game's choice is match 0 (match the width): its screens are portrait, and phones are taller
// than 9:16, so the 1080 units of width always fill the screen's width and the extra height goes
// to the layout's top and bottom anchors. Match 1 would keep the 1920 units of height and cut the
// sides on a tall phone.
class CanvasScaler : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    bool WantsFrameCallbacks() const override { return false; }

    Vector2 GetReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    // 0 matches the width, 1 the height; kept in 0 to 1.
    float GetMatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The canvas units per screen pixel's inverse: screen pixels per canvas unit. 1 when the screen
    // or the reference has no area.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

private:
    Vector2 reference_ = kReferenceResolution;
    float match_ = 0;
};

}  // namespace engine
