/*
 * Places a rectangle inside its parent's from anchors, pivot, size delta and anchored position,
 * and keeps the result in the transform's local position. The position is therefore held twice, in
 * anchoredPosition_ and in the local position, and synced_ remembers the local position at which
 * the two last agreed. Reconcile carries an outside move into anchoredPosition_, and Sync writes
 * the other way. Reconcile must run while the old anchors, pivot and parent size still hold,
 * because it measures from the reference point they give. World corners are taken after the chain
 * of parent rectangles has been brought up to date.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    auto* rt = go->GetTransformAs<RectTransform>();
    // Puts the object at its anchor reference, which need not be the parent's origin: under a
    // 200x100 parent with pivot (0, 0), the default centre anchors give (100, 50).
    rt->Sync();
    return rt;
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(GetParent()); }

Vector2 RectTransform::GetSize() const {
    Vector2 parentSize{};
    if (RectTransform* p = ParentRect()) parentSize = p->GetSize();
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    Vector2 size = GetSize();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Must stay the same formula as GetSize and GetRect; taking the parent's size as an argument
// spares SyncTreeUnder the climb through the parents.
Rect RectTransform::RectFor(Vector2 parentSize) const {
    Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    return p ? AnchorReference(p->GetRect()) : Vector2{};
}

// The point, in the parent's local space, from which the anchored position is measured: this
// pivot's fraction of the way between the anchors. For a parent rectangle with x -100 and width
// 200, anchors 0.25 to 0.75 and pivot 0 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Reconcile() {
    Vector3 local = GetLocalPosition();
    // Before the first sync there is nothing to compare with, so a local position of zero counts
    // as not moved.
    if (synced_ ? local == *synced_ : local == Vector3{}) return;
    anchoredPosition_ = local.XY() - AnchorReference();
    synced_ = local;
}

// Overwrites x and y but keeps z, which the anchors do not govern. A move not yet reconciled is
// lost here.
void RectTransform::Sync() {
    Vector3 local = GetLocalPosition();
    Vector2 ref = AnchorReference();
    local.x = ref.x + anchoredPosition_.x;
    local.y = ref.y + anchoredPosition_.y;
    SetLocalPosition(local);
    synced_ = local;
}

// Descends through RectTransform children; a plain Transform in between ends that branch.
void RectTransform::ReconcileChildren() {
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->Reconcile();
            rt->ReconcileChildren();
        }
}

void RectTransform::SyncChildren() {
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->Sync();
            rt->SyncChildren();
        }
}

void RectTransform::SyncTree() {
    RectTransform* p = ParentRect();
    if (!p) {
        SyncTreeUnder(nullptr);
        return;
    }
    const Rect pr = p->GetRect();
    SyncTreeUnder(&pr);
}

// One pass down the tree with each parent's rectangle in hand (a frame's layout pass stays linear).
// A rectangle's reference point hangs only on its parent's size and pivot, never on positions, so
// bringing each one up to date in turn is the same as reconciling all first.
void RectTransform::SyncTreeUnder(const Rect* parentRect) {
    const Vector2 ref = parentRect ? AnchorReference(*parentRect) : Vector2{};
    Vector3 local = GetLocalPosition();
    // Takes in an outside move before the lines below overwrite the local position, with the same
    // test as Reconcile.
    if (synced_ ? !(local == *synced_) : !(local == Vector3{})) anchoredPosition_ = local.XY() - ref;
    local.x = ref.x + anchoredPosition_.x;
    local.y = ref.y + anchoredPosition_.y;
    // An unchanged rectangle is not written again, so a layout pass leaves its transform alone.
    if (!(local == GetLocalPosition())) SetLocalPosition(local);
    synced_ = local;
    const Rect mine = RectFor(parentRect ? Vector2{parentRect->width, parentRect->height} : Vector2{});
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->SyncTreeUnder(&mine);
}

void RectTransform::SyncFromRoot() {
    // Parents first: a stale parent would give a stale world placement.
    if (RectTransform* p = ParentRect()) p->SyncFromRoot();
    // Reconciling first keeps a move made through the plain transform; Sync alone would undo it.
    Reconcile();
    Sync();
}

Vector2 RectTransform::GetAnchoredPosition() {
    Reconcile();
    return anchoredPosition_;
}

// Needs no Reconcile, since the new value replaces whatever x and y an outside move had left.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Sync();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // GetAnchoredPosition reconciles against the old anchors before SetLayout changes them; the
    // other single-value setters rely on the same order.
    SetLayout(v, anchorMax_, pivot_, GetAnchoredPosition(), sizeDelta_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetLayout(anchorMin_, v, pivot_, GetAnchoredPosition(), sizeDelta_);
}
void RectTransform::SetPivot(Vector2 v) {
    SetLayout(anchorMin_, anchorMax_, v, GetAnchoredPosition(), sizeDelta_);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    SetLayout(anchorMin_, anchorMax_, pivot_, GetAnchoredPosition(), v);
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    // The children's reference points depend on this rectangle's size and pivot, so their outside
    // moves must be measured before either changes.
    ReconcileChildren();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    Sync();
    SyncChildren();
}

void RectTransform::Stretch() { SetLayout({0, 0}, {1, 1}, pivot_, {0, 0}, {0, 0}); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // TransformPoint goes through the parents' placement too, so they must be current before the
    // corners are taken.
    SyncFromRoot();
    Rect r = GetRect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.YMax(), 0}),
            TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.y, 0})};
}

Rect RectTransform::GetWorldRect() {
    auto c = GetWorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    return CornersContain(GetWorldCorners(), screenPoint);
}

bool RectTransform::CornersContain(const std::array<Vector3, 4>& c, Vector2 screenPoint) {
    // The rectangle's plane: origin at the bottom-left corner, edges u (to bottom-right) and v (to
    // top-left). The view ray runs along +z through the screen point.
    Vector3 o = c[0];
    // Three corners define the plane and both edges, so the top-right one is not needed.
    Vector3 u = c[3] - o;
    Vector3 v = c[1] - o;
    Vector3 n = Vector3::Cross(u, v);
    if (!n.IsFinite() || std::fabs(n.z) < 1e-6f) return false;  // flat or edge-on
    // Point on the plane under the screen point: solve n . (p - o) = 0 for p.z.
    float z = o.z - (n.x * (screenPoint.x - o.x) + n.y * (screenPoint.y - o.y)) / n.z;
    Vector3 d = Vector3{screenPoint.x, screenPoint.y, z} - o;
    float uu = Vector3::Dot(u, u), vv = Vector3::Dot(v, v), uv = Vector3::Dot(u, v);
    float du = Vector3::Dot(d, u), dv = Vector3::Dot(d, v);
    // Solves d = a * u + b * v through dot products, which also holds when u and v are not
    // perpendicular. For a flat 100x50 rectangle at the origin and the point (25, 25), a is 0.25
    // and b is 0.5, so the point is inside.
    float det = uu * vv - uv * uv;
    if (std::fabs(det) < 1e-12f) return false;
    float a = (du * vv - dv * uv) / det;
    float b = (dv * uu - du * uv) / det;
    // A small margin, as a fraction of each edge, so that rounding does not drop points on the
    // border.
    const float eps = 1e-5f;
    return a >= -eps && a <= 1 + eps && b >= -eps && b <= 1 + eps;
}

}  // namespace engine
