/*
 * Builds the steering joystick as a chain of objects: canvas, joystick root, background disc,
 * knob. The pictures come first, then the UIJoystick component is added to the switched-off root,
 * filled from the data and the channel, and woken by switching the root on.
 */
#include "game/content/JoystickBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::RectTransform;

namespace {

// Sizes the rect and gives it a tinted circle that ignores touches; used for both discs.
engine::Image* Round(RectTransform* rt, float size, engine::Color color) {
    rt->SetSizeDelta({size, size});
    auto* image = rt->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite("circle");
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

Runner::UIJoystick* JoystickBuilder::Build(const JoystickData& data,
                                           std::shared_ptr<Runner::SO::InputChannelSO> channel) {
    RectTransform* canvasRoot = RectTransform::Create(kCanvasName);
    canvasRoot->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    canvasRoot->GetGameObject()->AddComponent<engine::CanvasScaler>();
    canvasRoot->GetGameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);

    RectTransform* root = RectTransform::Create("UIJoystick", canvasRoot);
    RectTransform* background = RectTransform::Create("Background", root);
    background->SetAnchoredPosition({0, -600});
    Round(background, 300, {1, 1, 1, 0.35f});
    auto* group = background->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // Invisible at first. The knob is a child of this group, so it fades with the background when
    // the joystick changes the group's alpha.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    // Centred in the background: 130 inside 300 leaves 85 on each side.
    Round(RectTransform::Create("Knob", background), 130, {1, 1, 1, 0.8f});

    // The joystick reads its fields when it wakes, so it is added last.
    root->GetGameObject()->SetActive(false);
    auto* joystick = root->GetGameObject()->AddComponent<Runner::UIJoystick>();
    joystick->_background = group;
    // The parameter is empty after this move.
    joystick->_inputChannelSo = std::move(channel);
    joystick->_pressedOpacity = data._pressedOpacity;
    joystick->_maxRange = data._maxRange;
    joystick->_horizontalAxisEnabled = data._horizontalAxisEnabled;
    joystick->_verticalAxisEnabled = data._verticalAxisEnabled;
    joystick->_isCenterDynamic = data._isCenterDynamic;
    // Must stay after the last field is set, because waking is when the fields are read.
    root->GetGameObject()->SetActive(true);
    return joystick;
}
