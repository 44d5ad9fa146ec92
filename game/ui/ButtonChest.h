#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One of the lucky box's nine chests: closed over a number of coins until a key opens it.
class ButtonChest : public engine::Component {
public:
    int _coinClaimed = 0;
    engine::Ref<engine::Button> _btnChest;
    // The closed chest, and the opened state with its coins.
    engine::Ref<engine::GameObject> _chestImg;
    engine::Ref<engine::GameObject> _coinClaimedObj;
    engine::Ref<engine::Text> _coinClaimedTMP;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    // Closed again over coin coins.
    void OnInit(int coin);
    // With a key held: opens, pays and takes the key; without one nothing happens.
    void OnClickBtnChest();
    bool IsOpened() const;
};
