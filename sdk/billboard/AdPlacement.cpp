/*
 * Asks the billboard platform once for a fill, then paints the simulated picture and tells the
 * subscribers. Update polls until the platform runs and sends the request; its answer leads to
 * Activate, which calls Paint and raises the event. For a screen picture, Paint also adds a child
 * caption, whose alpha Update then copies from the image every frame.
 */
#include "sdk/billboard/AdPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/billboard/BillboardSdk.h"

namespace sdk::billboard {

void AdPlacement::Update() {
    if (!requested_ && BillboardSdk::Get().IsRunning()) {
        // Set before the request so that later frames do not ask again; it is never reset, so a
        // placement makes one request in its life.
        requested_ = true;
        // The platform answers later; the placement may be gone by then.
        BillboardSdk::Get().RequestPlacement([placement = engine::Ref<AdPlacement>(this)] {
            if (AdPlacement* p = placement.Get(); p && !p->GetGameObject()->IsPendingDestroy()) p->Activate();
        });
    }
    // A screen caption fades with its picture, as a world caption does.
    if (uiCaption_)
        if (auto* image = GetGameObject()->GetComponent<engine::Image>()) {
            engine::Color c = uiCaption_->GetColor();
            c.a = image->GetColor().a;
            uiCaption_->SetColor(c);
        }
}

void AdPlacement::OnDestroy() {
    activated_flag_ = false;
}

void AdPlacement::Activate() {
    // A repeated answer stops here, so subscribers are not told twice about one activation.
    if (activated_flag_) return;
    activated_flag_ = true;
    // Painted before the event, so listeners already find the picture in place.
    Paint();
    activated_.Invoke(*this);
}

void AdPlacement::Paint() {
    if (auto* sprite = GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSprite(kSimulatedSprite);
        sprite->SetCaption(kSimulatedCaption);
    }
    if (auto* image = GetGameObject()->GetComponent<engine::Image>()) {
        image->SetSprite(kSimulatedSprite);
        // The caption is built once and then reused, so painting again adds no second child.
        if (!uiCaption_) {
            engine::RectTransform* rt = engine::RectTransform::Create("Caption", GetTransform());
            rt->GetGameObject()->SetLayer(GetGameObject()->GetLayer());
            rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            auto* text = rt->GetGameObject()->AddComponent<engine::Text>();
            text->SetText(kSimulatedCaption);
            text->SetFontSize(28);
            text->SetAlignment(engine::TextAlignment::Center);
            // Keeps the caption, which lies over the picture, from taking pointer hits meant for
            // it.
            text->SetRaycastTarget(false);
            engine::Color white = engine::Color::White();
            // Starts at the picture's own alpha: an image at 0.4 gets a caption at 0.4 from the
            // first frame.
            white.a = image->GetColor().a;
            text->SetColor(white);
            uiCaption_ = text;
        }
    }
}

}  // namespace sdk::billboard
