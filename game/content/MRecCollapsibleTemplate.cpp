/*
 * Registers and builds an overlay that frames the MREC in raw screen pixels. Sizes are given in dp
 * and multiplied by the screen density, and the frame and close button are placed from the ad's
 * computed rectangle. The finished content and button go to MaxMRecCollapsible on the canvas root.
 * A change to the ad's position must be matched here, or the frame no longer surrounds it.
 */
#include "game/content/MRecCollapsibleTemplate.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/services/max/MaxMRec.h"
#include "game/services/max/MaxMRecCollapsible.h"
#include "sdk/admediation/AdMediationSdk.h"

using namespace engine;

namespace {
RectTransform* PixelRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    // Anchors and pivot are all at the lower left, so position is the distance from the parent's
    // lower left corner to this rect's own.
    rt->SetLayout({0, 0}, {0, 0}, {0, 0}, position, size);
    return rt;
}
}  // namespace

void MRecCollapsibleTemplate::Register() {
    Resources::RegisterTemplate(kName, [](Transform* parent) { return Build(parent); });
}

GameObject* MRecCollapsibleTemplate::Build(Transform* parent) {
    RectTransform* root = RectTransform::Create("MRec_Collapsible", parent);
    root->GetGameObject()->SetLayer(LayerMask::NameToLayer("UI"));
    // No CanvasScaler is added, unlike on the loading canvases, so one unit stays one pixel. The
    // order of 500 keeps it below the resume overlay at 900.
    root->GetGameObject()->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);

    // Where the MREC stands at its custom position, in pixels from the bottom left.
    const float d = sdk::admediation::AdMediationSdk::Get().GetScreenDensity();
    const float w = static_cast<float>(Screen::Width());
    const Vector2 mrecSize{Zelk::Service::MaxMRec::MRECX_DP * d, Zelk::Service::MaxMRec::MRECY_DP * d};
    // Centres the ad horizontally: 900 pixels on a 1080 wide screen start at x = 90. With a
    // density of 3 its lower edge is at y = 300.
    const Vector2 mrecAt{(w - mrecSize.x) * 0.5f, 100.0f * d};
    const float pad = 6.0f * d;
    const float bar = 30.0f * d;

    // Surrounds the ad with pad on all sides and adds a strip of height bar on top for the close
    // button. At density 3, pad is 18 and bar 90, so an ad of 900 by 750 at (90, 300) gets a frame
    // of 936 by 876 at (72, 282).
    RectTransform* content = PixelRect("MRecCollapsibleContent", root, {mrecAt.x - pad, mrecAt.y - pad},
                                       {mrecSize.x + 2 * pad, mrecSize.y + 2 * pad + bar});
    auto* frame = content->GetGameObject()->AddComponent<Image>();
    frame->SetSprite("panel");
    frame->SetColor(UiKit::Palette::Navy);
    // Measured from the frame's corner, not the screen's. In the same example it stands at (846,
    // 786) and ends flush with the frame's top right, 18 above the ad's upper edge at 768.
    RectTransform* close =
        PixelRect("BtnCloseMRec", content, {mrecSize.x + 2 * pad - bar, mrecSize.y + 2 * pad}, {bar, bar});
    auto* closeImage = close->GetGameObject()->AddComponent<Image>();
    closeImage->SetSprite("btn circle");
    closeImage->SetColor(UiKit::Palette::Fight);
    auto* button = close->GetGameObject()->AddComponent<Button>();
    RectTransform* cross = PixelRect("Label", close, {0, 0}, {bar, bar});
    auto* label = cross->GetGameObject()->AddComponent<Text>();
    label->SetText("X");
    label->SetFontSize(bar * 0.6f);
    label->SetAlignment(TextAlignment::Center);
    label->SetColor(UiKit::Palette::Cream);
    // Leaves touches on the cross to the button's image beneath it.
    label->SetRaycastTarget(false);

    // Sits on the root rather than on the content, so hiding the content does not switch off the
    // component.
    auto* overlay = root->GetGameObject()->AddComponent<MaxMRecCollapsible>();
    overlay->_goMRecCollapsibleContent = content->GetGameObject();
    overlay->_btnClose = button;
    return root->GetGameObject();
}
