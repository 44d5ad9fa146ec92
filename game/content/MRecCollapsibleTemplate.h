#pragma once

#include "engine/core/GameObject.h"

// The object template "Prefabs/MRec_Collapsible": a canvas in screen pixels carrying the collapsible
// MREC overlay, whose content is a frame around the MREC's custom position (centred, its lower edge
// 100 dp above the bottom) with a close button at its top right.
class MRecCollapsibleTemplate {
public:
    static constexpr const char* kName = "Prefabs/MRec_Collapsible";
    static constexpr int kSortingOrder = 500;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};
