#include "game/runner/tween/TweeningHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Runner::Tween {

using engine::Ease;
using engine::Vector3;

engine::Tween TweeningHelper::ShowSmoothly(engine::Transform* transform, float duration) {
    transform->GetGameObject()->SetActive(true);
    transform->SetLocalScale(Vector3::One() * kHiddenScale);
    return engine::DOScale(transform, Vector3::One(), duration).SetEase(Ease::OutBack, kShowOvershoot);
}

engine::Tween TweeningHelper::HideSmoothly(engine::Transform* transform, float duration) {
    // The tween dies with its transform, so the transform is alive whenever the completion runs.
    return engine::DOScale(transform, Vector3::One() * kHiddenScale, duration)
        .SetEase(Ease::OutBack, kHideOvershoot)
        .OnComplete([transform] {
            // The eased end rounds to 0; the hidden scale stays the smallest positive one.
            transform->SetLocalScale(Vector3::One() * kHiddenScale);
            transform->GetGameObject()->SetActive(false);
        });
}

}  // namespace Runner::Tween
