#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// The bar over a fighter: the share of hit points left, green for the player's side, red for an enemy.
class HealthBar : public engine::Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    engine::Ref<engine::Image> _imgFill;
    std::string _sprFillGreen;
    std::string _sprFillRed;
    engine::Ref<engine::Slider> _sliderProgress;
    // The bar as the world shows it, a flat picture whose first part is the frame and second the fill:
    // the fill is tinted like the sprite and shrinks from the right as the slider's value falls.
    engine::Ref<engine::VectorSprite> _barLook;

    // The slider keeps the template's value until the first hit.
    void SetData(bool isPlayer, int maxHeath);
    // A share below 0 shows as empty; with no maximum the bar shows empty rather than dividing by 0.
    void UpdateValue(int currentHp);

    int MaxHp() const { return _maxHp; }
    // Puts the bar this high over the fighter's feet, in the picture's units.
    void SetLookHeight(float height);
    // Picture units of the bar.
    static constexpr float kWidth = 0.95f;
    static constexpr float kHeight = 0.2f;

private:
    void ApplyLook();

    int _maxHp = 0;
};
