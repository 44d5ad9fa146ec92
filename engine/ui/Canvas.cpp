/*
 * Fits a root canvas to the screen and flattens the tree below a canvas into a list of graphics
 * with their corners, alpha and raycast blocking. OnEnable registers with the UI system and
 * refreshes at once; Refresh sets the root's layout again only when the screen size or scale
 * changes. CollectGraphics walks the active nodes, parents before children, carrying placement and
 * alpha down.
 */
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
    if (!GetRectTransform())
        Log::Error("Canvas on '" + GetName() + "' needs a RectTransform; it draws nothing.");
}

void Canvas::OnEnable() {
    auto& ui = World::Current().GetSystem<UiSystem>();
    enableSerial_ = ui.NextSerial();
    ui.AddCanvas(this);
    // Refresh stores only positive sizes, so -1 matches no screen and forces a new layout after
    // each enable.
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
    // Only enabled canvases above count, so a nested canvas acts as a root while those are
    // disabled.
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
        // The size is divided by the scale because the local scale multiplies it back: a 1920x1080
        // screen at scale 2 gets a 960x540 rect that still covers the screen.
        rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {w * 0.5f, h * 0.5f}, {w / scale, h / scale});
    }
    rt->SyncTree();
}

namespace {

// The world placement of a node as the engine's transforms compose it: position, rotation and the
// component-wise product of scales, carried down the tree so each node costs the same.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    // Scales, then rotates, then moves: with scale 2, no rotation and position (10, 0, 0), local
    // (3, 0, 0) lands at (16, 0, 0).
    Vector3 Apply(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
};

struct Walk {
    std::vector<Canvas::Item>& out;
    const UiSystem& ui;

    void Visit(const Transform* t, const Placement& parent, bool hasParent, Vector2 parentSize, float alpha,
               bool blocks) {
        const GameObject* go = t->GetGameObject();
        // Returning here leaves out the whole subtree, not just this node.
        if (!go->ActiveInHierarchy() || go->IsPendingDestroy()) return;
        Placement here;
        if (hasParent) {
            here.position = parent.Apply(t->GetLocalPosition());
            // Normalised at each level so that rounding errors do not build up down a deep tree.
            here.rotation = (parent.rotation * t->GetLocalRotation()).Normalized();
            here.scale = Vector3::Scale(parent.scale, t->GetLocalScale());
        } else {
            here.position = t->GetLocalPosition();
            here.rotation = t->GetLocalRotation();
            here.scale = t->GetLocalScale();
        }
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        const Rect r = rt ? rt->RectFor(parentSize) : Rect{};
        const UiSystem::NodeUi* node = ui.FindNode(go);
        if (node)
            for (CanvasGroup* g : node->groups) {
                // Groups multiply: 0.5 under 0.5 gives 0.25 for this node and those below it. Once
                // one group stops blocking raycasts, no deeper group turns it back on. Both values
                // are passed by copy, so siblings are unaffected.
                alpha *= g->GetAlpha();
                blocks = blocks && g->GetBlocksRaycasts();
            }
        if (rt && node && !node->graphics.empty()) {
            const std::array<Vector3, 4> corners = {here.Apply({r.x, r.y, 0}), here.Apply({r.x, r.YMax(), 0}),
                                                    here.Apply({r.XMax(), r.YMax(), 0}),
                                                    here.Apply({r.XMax(), r.y, 0})};
            // Added before the children are visited, so a parent's graphics precede those of its
            // descendants.
            for (Graphic* gr : node->graphics) out.push_back({gr, alpha, blocks, corners});
        }
        const Vector2 size{r.width, r.height};
        for (const Transform* child : t->Children()) Visit(child, here, true, size, alpha, blocks);
    }
};

}  // namespace

void Canvas::CollectGraphics(std::vector<Item>& out) const {
    out.clear();
    if (!IsActiveAndEnabled()) return;
    const Transform* t = GetTransform();
    Placement parent;
    const Transform* p = t->GetParent();
    if (p) {
        // A nested canvas starts from its parent's world placement, as the walk itself begins at
        // the canvas.
        parent.position = p->GetPosition();
        parent.rotation = p->GetRotation();
        parent.scale = p->GetLossyScale();
    }
    Vector2 parentSize{};
    // Casting a null parent gives null, so a canvas without a parent keeps a zero parent size.
    if (auto* prt = dynamic_cast<const RectTransform*>(p)) parentSize = prt->GetSize();
    // Alpha starts at 1 and blocking at true, so groups above this canvas have no say in its list.
    Walk{out, World::Current().GetSystem<UiSystem>()}.Visit(t, parent, p != nullptr, parentSize, 1.0f, true);
}

}  // namespace engine
