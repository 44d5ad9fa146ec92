/*
 * Reports a press of pointer button 0 on a world sprite to the billboard platform under the
 * object's name. Contains projects the sprite's four corners through the main camera and tests the
 * point against the upright screen box around them.
 */
#include "sdk/billboard/ClickablePlacement.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/billboard/BillboardSdk.h"

namespace sdk::billboard {

void ClickablePlacement::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    if (Contains({pointer.x, pointer.y})) BillboardSdk::Get().ReportClick(GetGameObject()->GetName());
}

bool ClickablePlacement::Contains(engine::Vector2 screenPoint) const {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* sprite = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    if (!camera || !sprite) return false;
    // Half the size gives corner offsets from the centre: a 4 by 2 sprite has corners at x of -2
    // or 2 and y of -1 or 1.
    const engine::Vector2 h = sprite->GetSize() * 0.5f;
    // The limits start inverted so that the first projected corner replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    static constexpr std::array<std::array<float, 2>, 4> kSigns{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (const auto& s : kSigns) {
        const engine::Vector3 p = camera->WorldToScreenPoint(
            GetTransform()->TransformPoint(engine::Vector3{h.x * s[0], h.y * s[1], 0}));
        if (p.z <= 0) return false;  // behind the camera
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return screenPoint.x >= minX && screenPoint.x <= maxX && screenPoint.y >= minY && screenPoint.y <= maxY;
}

}  // namespace sdk::billboard
