#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace com::zelk::utilities::runtime {

// Keeps the anchors of its own UI rectangle inside the screen's safe area (free of notches, rounded
// corners and system bars), following changes of screen size and orientation. Offsets are left
// alone, so a rectangle with zero offsets fills the safe area.
class SafeArea : public engine::Component {
public:
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
    // A simulated device, used in the editor only.
    static SimDevice Sim;

    void Awake() override;
    void Update() override;

    void Refresh();
    // The screen's safe area in pixels (a simulated device's in the editor).
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect r);

    // Editor-set.
    bool _conformX = true;
    bool _conformY = true;
    bool _logging = false;

    engine::Rect LastSafeArea() const { return _lastSafeArea; }

private:
    using Table = std::array<engine::Rect, 2>;  // portrait, landscape
    static const Table _nsaIPhoneX;
    static const Table _nsaIPhoneXsMax;
    static const Table _nsaPixel3XlLsl;
    static const Table _nsaPixel3XlLsr;

    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea{0, 0, 0, 0};
    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
    // None until first applied: the phone engine's "automatic rotation", which a screen never reports.
    std::optional<engine::ScreenOrientation> _lastOrientation;
};

}  // namespace com::zelk::utilities::runtime
