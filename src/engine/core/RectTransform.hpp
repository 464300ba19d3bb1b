// Rect-transform geometry: anchors, pivot, anchored position, size delta, scale and 3-D
// rotation, in a y-up space. World space is window pixels with the origin at the lower left.
// Results are cached and recomputed when this object or an ancestor changes.
//
// Depth: world z is 0 on the screen plane and grows away from the viewer, into the screen. Only
// turning about x or y moves points off the plane: a positive y angle brings the rect's right edge
// towards the viewer, a positive x angle tips its top edge away. The screen shows the world in
// perspective (ScreenProjection): points on the plane keep their place exactly, nearer points
// spread out from the screen's centre and farther ones draw in towards it.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

enum class Axis { Horizontal, Vertical };

// The eye the UI is seen with: on the axis through the screen's centre, `distance` pixels in front
// of the screen plane, looking into it. Screen points are y up, like world ones.
struct ScreenProjection {
    // Closer than this fraction of the viewing distance a point is held back, so content passing
    // the eye stays finite rather than turning inside out.
    static constexpr float NearestDepth = 0.1f;

    Vec2 centre;
    float distance = 1920;

    // How far a world point at depth z is from the eye, in units of the screen plane's distance:
    // exactly 1 on the plane. Offsets from the centre shrink by this factor on screen.
    float DepthOf(float z) const { return z == 0 ? 1.f : std::max((distance + z) / distance, NearestDepth); }
    Vec2 Project(Vec3 world) const {
        if (world.z == 0) return world.XY();  // no arithmetic at all: upright UI stays pixel-exact
        return centre + (world.XY() - centre) / DepthOf(world.z);
    }
    // The eye's position in world space.
    Vec3 Eye() const { return {centre.x, centre.y, -distance}; }
};

class RectTransform final : public Component {
public:
    RectTransform() = default;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec3 LocalScale() const { return _localScale; }
    // Degrees, applied about Z, then X, then Y; Y turns a card about its vertical axis.
    Vec3 LocalEulerAngles() const { return _localEuler; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec3 v);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, 1}); }
    void SetLocalEulerAngles(Vec3 degrees);

    // Edges relative to the anchors: offsetMin is the lower-left corner, offsetMax the upper-right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Stretch to the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in this object's own space: its origin is the pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Pivot position in the parent's space.
    Vec2 LocalPosition() const;
    const Mat4& LocalToWorld() const;
    // Whether some point of the rect lies off the screen plane (it or an ancestor is turned about
    // x or y); only such rects are drawn and hit in perspective.
    bool HasDepth() const;
    // The eye this rect is seen with: the screen's centre, and its canvas' viewing distance (the
    // canvas' reference height in screen pixels, about the window's height).
    ScreenProjection Projection() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The same corners where they show on screen (y up); a rect without depth gives its world x, y.
    std::array<Vec2, 4> GetScreenCorners() const;
    Vec2 LocalToScreenPoint(Vec2 local) const;
    // Where a screen point falls in this rect's plane: the ray from the eye through the point meets
    // the plane there. False when the rect is seen edge-on or its plane lies behind the eye there.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    RectTransform* ParentRect() const;
    // Marks this subtree for recomputation (a parent size or the screen changed).
    void MarkDirty();

    // Size reported to the last layout pass, to notice changes.
    Vec2 LastReportedSize() const { return _reportedSize; }

private:
    friend class World;
    void Recompute() const;
    float RootViewDistance() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{100, 100};
    Vec3 _localScale{1, 1, 1};
    Vec3 _localEuler{};

    mutable bool _dirty = true;
    mutable Rect _rect;
    mutable Vec2 _localPosition;
    mutable Mat4 _localToWorld;
    mutable bool _hasDepth = false;
    mutable float _viewDistance = 1920;
    Vec2 _reportedSize{-1, -1};
};

// The window's size in pixels, set by the host; a change re-lays out every root.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height);
    static Event<>& SizeChanged();

private:
    static inline int _width = 1080;
    static inline int _height = 1920;
};

// Makes its root object cover the window, scaled from a reference resolution so that
// layouts authored at 1080 x 1920 fit any window (match 0 = width, 1 = height, 0.5 = between).
class Canvas final : public Behaviour {
public:
    static constexpr Vec2 DefaultReferenceResolution{1080, 1920};
    static constexpr float DefaultMatch = 0.5f;

    Vec2 referenceResolution = DefaultReferenceResolution;
    float matchWidthOrHeight = DefaultMatch;

    float ScaleFactor() const;
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
    // How far the eye is from the screen, in screen pixels: the reference height at the current
    // scale, so turning a card looks the same in any window.
    float ViewDistance() const;
    static float ViewDistanceFor(Vec2 screen, Vec2 reference, float match);
    // Screen pixels (y up) to reference-canvas units and back.
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }
    // Applies the current screen size to the root's rect.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _screenChanged;
};

}  // namespace Tavolin::Engine
