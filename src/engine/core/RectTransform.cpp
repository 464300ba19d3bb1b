/*
 * Turns anchors, pivot, offsets, scale and rotation into cached rects and matrices, and maps
 * points between a rect and the screen. Setters store their value and mark the subtree dirty; the
 * next geometry getter runs Recompute, which brings the parent up to date first. Projection and
 * hit testing build on those cached results. A new screen size marks the roots dirty and then
 * raises an event, on which enabled canvases refit their root to the window.
 */
#include "engine/core/RectTransform.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"

namespace Tavolin::Engine {

// --- Setters: each invalidates this subtree ---

void RectTransform::SetAnchorMin(Vec2 v) { _anchorMin = v; MarkDirty(); }
void RectTransform::SetAnchorMax(Vec2 v) { _anchorMax = v; MarkDirty(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min; _anchorMax = max; MarkDirty(); }
void RectTransform::SetPivot(Vec2 v) { _pivot = v; MarkDirty(); }
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (v == _anchoredPosition) return;
    _anchoredPosition = v;
    MarkDirty();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    MarkDirty();
}
void RectTransform::SetLocalScale(Vec3 v) {
    if (v == _localScale) return;
    _localScale = v;
    MarkDirty();
}
void RectTransform::SetLocalEulerAngles(Vec3 d) {
    if (d == _localEuler) return;
    _localEuler = d;
    MarkDirty();
}

// Nothing is computed here; the work waits for the next getter. The early return relies on
// Recompute cleaning the parent before it clears its own flag.
void RectTransform::MarkDirty() {
    // A clean node never has a dirty ancestor, so a dirty node's subtree is already dirty.
    if (_dirty) return;
    _dirty = true;
    GameObject* go = GetGameObject();
    if (!go) return;
    for (size_t i = 0; i < go->ChildCount(); ++i) go->Child(i)->Transform()->MarkDirty();
}

// --- Offsets ---

Vec2 RectTransform::OffsetMin() const { return _anchoredPosition - Vec2::Scale(_sizeDelta, _pivot); }
Vec2 RectTransform::OffsetMax() const { return _anchoredPosition + Vec2::Scale(_sizeDelta, Vec2{1, 1} - _pivot); }

// Keeps the upper-right corner, which is read before the fields it derives from change. With the
// default size 100, centred pivot and position 0, the offsets are -50 and 50; setting the minimum
// to -20 gives size delta 70 and position 15, and 15 + 35 is still 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 max = OffsetMax();
    _sizeDelta = max - v;
    _anchoredPosition = v + Vec2::Scale(_sizeDelta, _pivot);
    MarkDirty();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = OffsetMin();
    _sizeDelta = v - min;
    _anchoredPosition = min + Vec2::Scale(_sizeDelta, _pivot);
    MarkDirty();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    SetOffsetMin({left, bottom});
    // Right and top are insets, so they count backwards from the upper anchor. Insets of 10 all
    // round give size delta (-20, -20): a parent 200 wide yields 180.
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{float(Screen::Width()), float(Screen::Height())};
    Vec2 d = _sizeDelta;
    // Recompute's size formula solved for the delta: size 300 in a parent 400 wide with anchors 0
    // and 1 needs -100. With stretched anchors, a later change of the parent alters the size
    // again.
    if (axis == Axis::Horizontal) d.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else d.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

// --- Computed geometry ---

RectTransform* RectTransform::ParentRect() const {
    GameObject* go = GetGameObject();
    return go && go->Parent() ? go->Parent()->Transform() : nullptr;
}

void RectTransform::Recompute() const {
    RectTransform* parent = ParentRect();
    // Roots are laid out inside the screen, whose origin is its lower-left corner.
    Rect parentRect = parent ? parent->GetRect() : Rect{0, 0, float(Screen::Width()), float(Screen::Height())};
    Vec2 parentSize = parentRect.Size();
    Vec2 size = Vec2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    // Places the pivot at the origin: size (200, 100) with pivot (0.5, 0.5) gives (-100, -50, 200,
    // 100).
    _rect = Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    Vec2 anchorAtPivot = _anchorMin + Vec2::Scale(_anchorMax - _anchorMin, _pivot);
    // The parent's space has its origin at the parent's pivot, so adding its Min turns distances
    // from the lower-left corner into that space.
    _localPosition = parentRect.Min() + Vec2::Scale(parentSize, anchorAtPivot) + _anchoredPosition;
    // The rightmost factor acts first, so scale and rotation happen about the pivot before it
    // moves into place.
    Mat4 local = Mat4::Translate(Vec3(_localPosition)) * Mat4::RotateEuler(_localEuler) * Mat4::Scale(_localScale);
    _localToWorld = parent ? parent->LocalToWorld() * local : local;
    // The z row decides whether local points (x, y, 0) can leave the screen plane.
    _hasDepth = _localToWorld.m[0][2] != 0 || _localToWorld.m[1][2] != 0 || _localToWorld.m[3][2] != 0;
    // The parent's field may be read directly because GetRect above has already brought the parent
    // up to date.
    _viewDistance = parent ? parent->_viewDistance : RootViewDistance();
    _dirty = false;
}

float RectTransform::RootViewDistance() const {
    const Vec2 screen{float(Screen::Width()), float(Screen::Height())};
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->ViewDistance();
    return Canvas::ViewDistanceFor(screen, Canvas::DefaultReferenceResolution, Canvas::DefaultMatch);
}

Rect RectTransform::GetRect() const {
    if (_dirty) Recompute();
    return _rect;
}

Vec2 RectTransform::LocalPosition() const {
    if (_dirty) Recompute();
    return _localPosition;
}

const Mat4& RectTransform::LocalToWorld() const {
    if (_dirty) Recompute();
    return _localToWorld;
}

bool RectTransform::HasDepth() const {
    if (_dirty) Recompute();
    return _hasDepth;
}

ScreenProjection RectTransform::Projection() const {
    if (_dirty) Recompute();
    return {{float(Screen::Width()) / 2, float(Screen::Height()) / 2}, _viewDistance};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    const Mat4& m = LocalToWorld();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
    const std::array<Vec3, 4> world = GetWorldCorners();
    const ScreenProjection view = Projection();
    return {view.Project(world[0]), view.Project(world[1]), view.Project(world[2]), view.Project(world[3])};
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const {
    return Projection().Project(LocalToWorld().MultiplyPoint(Vec3(local)));
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    const Mat4& m = LocalToWorld();
    if (!_hasDepth) {
        // In the screen plane only the x/y rows matter: solve the 2x2 system.
        float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
        float det = a * d - b * c;
        // The determinant is the area scale; a rect shrunk to nothing has no inverse. A uniform
        // scale of 0.001 lies about at the limit.
        if (std::fabs(det) < 1e-6f) return false;
        float px = screen.x - m.m[3][0], py = screen.y - m.m[3][1];
        local = {(d * px - b * py) / det, (a * py - c * px) / det};
        return true;
    }
    // The ray from the eye through the screen point (which lies on the plane z = 0) against the
    // rect's plane: origin o, spanned by the local axes ax and ay. Doubles, because the eye sits a
    // window's height away and a grazing plane loses float precision fast.
    struct V {
        double x, y, z;
        V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
        V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
        V operator*(double s) const { return {x * s, y * s, z * s}; }
        double Dot(V o) const { return x * o.x + y * o.y + z * o.z; }
        V Cross(V o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    };
    const V ax{m.m[0][0], m.m[0][1], m.m[0][2]}, ay{m.m[1][0], m.m[1][1], m.m[1][2]};
    const V o{m.m[3][0], m.m[3][1], m.m[3][2]};
    const Vec3 eyePoint = Projection().Eye();
    const V eye{eyePoint.x, eyePoint.y, eyePoint.z};
    const V ray = V{screen.x, screen.y, 0} - eye;
    const V normal = ax.Cross(ay);
    // facing / (area * ray length) is the sine of the angle between ray and plane, so the test
    // below does not depend on the rect's scale.
    const double area = std::sqrt(normal.Dot(normal)), facing = normal.Dot(ray);
    // Edge-on: the ray runs (almost) within the plane, so no single point of the plane is meant.
    if (area <= 0 || std::fabs(facing) <= 1e-6 * area * std::sqrt(ray.Dot(ray))) return false;
    // t is 0 at the eye and 1 on the screen plane, since ray spans exactly that distance.
    const double t = normal.Dot(o - eye) / facing;
    if (t <= 0) return false;
    const V onPlane = eye + ray * t - o;
    // Components along ax and ay, which need not be at right angles (a scaled parent skews them).
    const double area2 = area * area;
    // With onPlane = u * ax + v * ay, crossing with ay removes v and leaves u * normal; the dot
    // product with normal, divided by area2, is then u. The second component finds v the same way.
    local = {static_cast<float>(onPlane.Cross(ay).Dot(normal) / area2),
             static_cast<float>(ax.Cross(onPlane).Dot(normal) / area2)};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, local) && GetRect().Contains(local);
}

// --- Screen ---

Event<>& Screen::SizeChanged() {
    static Event<> e;
    return e;
}

void Screen::SetSize(int width, int height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    // Marking must come before the event, so that listeners read geometry for the new size.
    for (Scene* s : scenes)
        for (GameObject* root : s->RootObjects()) root->Transform()->MarkDirty();
    SizeChanged().Raise();
}

// --- Canvas ---

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    // Without this, a zero size would reach log2 or a division and spoil the sizes built from the
    // factor.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blend in log space so that doubling width and halving height cancel out at 0.5.
    float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
    // For a 2160 x 1920 window against 1080 x 1920, lw is 1 and lh is 0; match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(lw + (lh - lw) * match);
}

float Canvas::ViewDistanceFor(Vec2 screen, Vec2 reference, float match) {
    const float distance = reference.y * ScaleFactorFor(screen, reference, match);
    // A reference height of 0 or less fails this test; the fallbacks keep the result above zero
    // because ScreenProjection divides by it.
    if (distance > 0) return distance;
    return screen.y > 0 ? screen.y : DefaultReferenceResolution.y;
}

float Canvas::ViewDistance() const {
    return ViewDistanceFor({float(Screen::Width()), float(Screen::Height())}, referenceResolution, matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor({float(Screen::Width()), float(Screen::Height())}, referenceResolution, matchWidthOrHeight);
}

void Canvas::Apply() {
    RectTransform* t = Transform();
    float s = ScaleFactor();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetPivot({0, 0});
    t->SetAnchoredPosition({0, 0});
    // Divided by the scale applied next, so that the product covers the window: 540 x 960 against
    // 1080 x 1920 gives s = 0.5 and a size of 1080 x 1920.
    t->SetSizeDelta({float(Screen::Width()) / s, float(Screen::Height()) / s});
    t->SetLocalScale({s, s, 1});
    t->SetLocalEulerAngles({});
}

void Canvas::Awake() { Apply(); }

void Canvas::OnEnable() {
    // Catches up with size changes that happened while the canvas was not subscribed.
    Apply();
    _screenChanged = Screen::SizeChanged().Subscribe([this] { Apply(); });
}

void Canvas::OnDisable() { _screenChanged.Reset(); }

}  // namespace Tavolin::Engine
