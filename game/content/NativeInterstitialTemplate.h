#pragma once

#include "engine/core/GameObject.h"

// The object template "Prefabs/Native_Interstitial": a canvas above the screens carrying the native
// interstitial page: a camera object (never the main camera) switched on while the page is up, a dim
// backdrop that takes every touch, the ad card with its native view and click area, the close
// button at the top right and the countdown beside it.
class NativeInterstitialTemplate {
public:
    static constexpr const char* kName = "Prefabs/Native_Interstitial";
    static constexpr int kSortingOrder = 600;
    static constexpr const char* kCloseButtonName = "BtnCloseNative";

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};
