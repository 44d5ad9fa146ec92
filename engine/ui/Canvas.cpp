#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    if (!GetRectTransform()) Log::Error("Canvas on '" + GetName() + "' needs a RectTransform; it draws nothing.");
}

void Canvas::OnEnable() {
    auto& ui = World::Current().GetSystem<UiSystem>();
    enableSerial_ = ui.NextSerial();
    ui.AddCanvas(this);
    lastWidth_ = lastHeight_ = -1;
    Refresh();
}

void Canvas::OnDisable() {
    if (auto* ui = World::Current().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
}

RectTransform* Canvas::GetRectTransform() const {
    return GetGameObject() ? GetGameObject()->GetTransformAs<RectTransform>() : nullptr;
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform()->GetParent(); t; t = t->GetParent())
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return false;
    return true;
}

void Canvas::Refresh() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsRootCanvas()) return;
    const int w = Screen::Width(), h = Screen::Height();
    // A screen of no area (a minimised window) keeps the layout it had rather than dividing by zero.
    if (w <= 0 || h <= 0) {
        rt->SyncTree();
        return;
    }
    auto* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFactorFor(w, h) : 1.0f;
    if (w != lastWidth_ || h != lastHeight_ || scale != scaleFactor_) {
        lastWidth_ = w;
        lastHeight_ = h;
        scaleFactor_ = scale;
        rt->SetLocalRotation(Quaternion::Identity());
        rt->SetLocalScale({scale, scale, 1});
        rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {w * 0.5f, h * 0.5f}, {w / scale, h / scale});
    }
    rt->SyncTree();
}

namespace {
void Collect(const Transform* t, float alpha, bool blocks, std::vector<Canvas::Item>& out) {
    const GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy() || go->IsPendingDestroy()) return;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->IsActiveAndEnabled()) {
            alpha *= g->GetAlpha();
            blocks = blocks && g->GetBlocksRaycasts();
        }
    for (Graphic* gr : go->GetComponents<Graphic>())
        if (gr->IsActiveAndEnabled()) out.push_back({gr, alpha, blocks});
    for (const Transform* child : t->Children()) Collect(child, alpha, blocks, out);
}
}  // namespace

void Canvas::CollectGraphics(std::vector<Item>& out) const {
    out.clear();
    if (!IsActiveAndEnabled()) return;
    Collect(GetTransform(), 1.0f, true, out);
}

}  // namespace engine
