/*
 * Polls the screen each frame and turns its safe area from pixels into anchor fractions of the
 * component's own rectangle. Refresh compares the current area, size and orientation with the last
 * ones seen and calls ApplySafeArea when something differs, so a steady screen costs a few
 * comparisons. In the editor GetSafeArea can replace the real area with a simulated device's,
 * scaled from the fraction tables.
 */
#include "game/framework/utilities/SafeArea.h"

#include <charconv>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace com::zelk::utilities::runtime {

using namespace engine;

SafeArea::SimDevice SafeArea::Sim = SafeArea::SimDevice::None;

const SafeArea::Table SafeArea::_nsaIPhoneX = {Rect(0, 0.0418719f, 1, 0.9039409f),
                                               Rect(0.0541872f, 0.056f, 0.8916256f, 0.944f)};
const SafeArea::Table SafeArea::_nsaIPhoneXsMax = {Rect(0, 0.0379464f, 1, 0.9129464f),
                                                   Rect(0.0491071f, 0.0507246f, 0.9017857f, 0.9492754f)};
const SafeArea::Table SafeArea::_nsaPixel3XlLsl = {Rect(0, 0, 1, 0.9422297f), Rect(0, 0, 0.9422297f, 1)};
// Differs from the table above in landscape alone: the free strip of 0.0577703 lies on the left
// here, on the right there.
const SafeArea::Table SafeArea::_nsaPixel3XlLsr = {Rect(0, 0, 1, 0.9422297f),
                                                   Rect(0.0577703f, 0, 0.9422297f, 1)};

namespace {
// Shortest text that reads back as the same float ("90", "0.5"), whatever the process locale.
std::string Num(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}
}  // namespace

void SafeArea::Awake() {
    _panel = GetGameObject()->GetTransformAs<RectTransform>();
    if (!_panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on " + GetName());
        engine::Destroy(GetGameObject());
        return;
    }
    Refresh();
}

void SafeArea::Update() {
    // Covers a rectangle that is gone, as well as the frames after Awake found none.
    if (_panel) Refresh();
}

void SafeArea::Refresh() {
    Rect safe = GetSafeArea();
    const int w = Screen::Width(), h = Screen::Height();
    // The empty _lastOrientation equals no orientation, so the first call applies the area even if
    // everything else matches.
    if (safe != _lastSafeArea || w != _lastScreenWidth || h != _lastScreenHeight ||
        _lastOrientation != Screen::Orientation()) {
        _lastScreenWidth = w;
        _lastScreenHeight = h;
        _lastOrientation = Screen::Orientation();
        ApplySafeArea(safe);
    }
}

Rect SafeArea::GetSafeArea() const {
    Rect safe = Screen::SafeArea();
    if (Application::IsEditor() && Sim != SimDevice::None) {
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        const Table* table = nullptr;
        switch (Sim) {
            case SimDevice::iPhoneX:
                table = &_nsaIPhoneX;
                break;
            case SimDevice::iPhoneXsMax:
                table = &_nsaIPhoneXsMax;
                break;
            case SimDevice::Pixel3XL_LSL:
                table = &_nsaPixel3XlLsl;
                break;
            case SimDevice::Pixel3XL_LSR:
                table = &_nsaPixel3XlLsr;
                break;
            case SimDevice::None:
                break;
        }
        if (table) {
            // The tables hold fractions, so they fit whatever size the editor view has. At 1000 x
            // 2000 the first iPhoneX entry gives y = 83.7 and height = 1807.9. A square view takes
            // the landscape entry.
            const Rect n = (*table)[h > w ? 0 : 1];
            safe = Rect(n.x * w, n.y * h, n.width * w, n.height * h);
        }
    }
    return safe;
}

void SafeArea::ApplySafeArea(Rect r) {
    // Stored before the axes below are overridden, because Refresh compares it with the raw area.
    // Storing the changed rectangle would make the two differ on every frame while an axis is
    // switched off.
    _lastSafeArea = r;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (!_conformX) {
        r.x = 0;
        r.width = w;
    }
    if (!_conformY) {
        r.y = 0;
        r.height = h;
    }
    RectTransform* panel = _panel.Get();
    // A screen under one pixel would make the divisions below meaningless. The old anchors then
    // stay until the next change that Refresh notices.
    if (panel && w >= 1 && h >= 1) {
        // On a 1000 x 2000 screen, an area with y = 100 and height 1800 gives anchors from (0,
        // 0.05) to (1, 0.95).
        const Vector2 anchorMin{r.x / w, r.y / h};
        const Vector2 anchorMax{(r.x + r.width) / w, (r.y + r.height) / h};
        // A value that is not a number fails the test too.
        if (anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0) {
            panel->SetAnchorMin(anchorMin);
            panel->SetAnchorMax(anchorMax);
        }
    }
    if (_logging)
        Log::Info("New safe area applied to " + GetName() + ": x=" + Num(r.x) + ", y=" + Num(r.y) + ", w=" +
                  Num(r.width) + ", h=" + Num(r.height) + " on full extents w=" + Num(w) + ", h=" + Num(h));
}

}  // namespace com::zelk::utilities::runtime
