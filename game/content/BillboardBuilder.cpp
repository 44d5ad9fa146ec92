/*
 * Puts two advertising boards into the scene, one on each side, and returns their ad items. The
 * object with the AdvertyManager is created before the boards. Each board is a stand with a post
 * and a picture as children, and the ad components sit on the picture's object.
 */
#include "game/content/BillboardBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/adverty/AdvertyItem.h"
#include "game/services/adverty/AdvertyManager.h"
#include "sdk/billboard/AdPlacement.h"
#include "sdk/billboard/ClickablePlacement.h"

namespace {

// Post and picture are children of the stand, so its position and turn carry both. The returned
// pointer refers to a component on a scene object.
AdvertyItem* BuildBoard(const char* name, engine::Vector3 position, float turn) {
    engine::GameObject* stand = engine::GameObject::Create(name);
    stand->GetTransform()->SetPosition(position);
    // Turned a little toward the track, facing the camera behind the runner.
    stand->GetTransform()->SetEulerAngles({0, turn, 0});
    auto* post = engine::GameObject::Create("Post", stand->GetTransform())
                     ->AddComponent<engine::MeshRenderer>(engine::MeshShape::Box);
    post->GetTransform()->SetLocalPosition({0, -1.4f, 0.05f});
    post->SetSize({0.25f, 1.8f, 0.25f});
    post->SetColor(engine::Color{0.35f, 0.35f, 0.42f, 1});

    engine::GameObject* board = engine::GameObject::Create("Placement", stand->GetTransform());
    auto* picture = board->AddComponent<engine::SpriteRenderer>();
    picture->SetSize({3.2f, 1.8f});
    picture->SetColor(engine::Color{0.16f, 0.47f, 0.86f, 1});
    auto* item = board->AddComponent<AdvertyItem>();
    item->_adPlacement = board->AddComponent<sdk::billboard::AdPlacement>();
    item->_clickablePlacement = board->AddComponent<sdk::billboard::ClickablePlacement>();
    // The item is given the picture drawn on its own object as its only view.
    item->_srViews = {picture};
    item->_isShowWhenLoaded = false;
    return item;
}

}  // namespace

std::vector<AdvertyItem*> BillboardBuilder::Build() {
    engine::GameObject::Create("AdvertyManager")->AddComponent<AdvertyManager>();
    // The turns lie 20 degrees either side of 180, so the boards mirror each other. The left board
    // comes first in the list.
    return {BuildBoard("BillboardLeft", kLeftBoard, 160), BuildBoard("BillboardRight", kRightBoard, 200)};
}
