#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/spine/SpineAnim.h"

// One card of the fighter collection: open (the fighter in colour with its health and attack) or
// locked (a black silhouette without numbers).
class CharacterComponentOfListCharacter : public engine::Component {
public:
    using SkeletonData = std::shared_ptr<engine::skeleton::SkeletonDataAsset>;

    engine::Ref<engine::Image> _imgBgCharacter;
    // Layout only.
    engine::Ref<engine::Image> _imgMainCharacter;
    engine::Ref<engine::Text> _txtHeart;
    engine::Ref<engine::GameObject> _gbTxtHeart;
    engine::Ref<engine::Text> _txtAttack;
    engine::Ref<engine::GameObject> _gbTxtAttack;
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonGraphic;
    engine::Ref<Brov::Runtime::SpineAnim> _spineAnim;

    bool WantsFrameCallbacks() const override { return false; }

    // The numbers shown exactly when isActive; the skeleton rebuilt from mainChar, tinted color,
    // playing "idle" in a loop.
    void SetCardState(const std::string& bg, SkeletonData mainChar, bool isActive, engine::Color color);
    void OpenCard(const std::string& bg, SkeletonData mainChar, int heart, int attack);
    void CloseCard(const std::string& bg, SkeletonData mainChar);
};
