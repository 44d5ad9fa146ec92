#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A bar that shows a value between a minimum and a maximum by stretching its fill rectangle from
// the left: the fill's anchors become (0, 0) to (normalised value, 1). The game's sliders only
// show progress; dragging them is not supported.
class Slider : public Selectable {
public:
    float GetValue() const { return value_; }
    // Kept between the ends, rounded when whole numbers are asked for; not a number reads as the
    // minimum.
    void SetValue(float value);
    float GetMinValue() const { return min_; }
    void SetMinValue(float v);
    float GetMaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    // 0 at the minimum, 1 at the maximum; 0 when both ends are equal.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float t);

    RectTransform* GetFillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fill);

private:
    float Constrain(float v) const;
    void UpdateVisuals();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fillRect_;
};

}  // namespace engine
