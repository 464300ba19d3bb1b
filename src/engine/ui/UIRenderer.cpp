/*
 * Walks the scene trees depth first and turns each graphic that shows on screen into one draw
 * call. WalkObject passes alpha and clip down by value, so a group or mask affects its own subtree
 * and never its siblings. ForEachGraphic starts every root at full alpha with no clip. Draw
 * supplies the visitor, which culls, builds geometry and touches the renderer's clip only when it
 * differs from the last one set.
 */
#include "engine/ui/UIRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Geometry.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"

namespace Tavolin::Engine {

namespace {
using Visit = std::function<void(Graphic&, float, const std::optional<Rect>&)>;

// Where the rect shows, turned rects included: the bounds of its projected corners.
Rect ScreenBounds(const Graphic& g) {
    auto corners = g.Transform()->GetScreenCorners();
    // Both start at a real corner; starting at zero would stretch the bounds to the screen origin.
    Vec2 mn = corners[0], mx = mn;
    for (auto& c : corners) {
        mn = {std::min(mn.x, c.x), std::min(mn.y, c.y)};
        mx = {std::max(mx.x, c.x), std::max(mx.y, c.y)};
    }
    return Rect::MinMax(mn, mx);
}

// All components are read before any graphic is visited, so a group counts even when it comes
// after the graphic on the same object. The object's own graphics get the incoming clip; its own
// mask narrows only childClip.
void WalkObject(GameObject& o, UIRenderer::Purpose purpose, float alpha, std::optional<Rect> clip, const Visit& visit) {
    if (!o.ActiveInHierarchy()) return;
    bool drawing = purpose == UIRenderer::Purpose::Drawing;
    std::optional<Rect> childClip = clip;
    bool hasGraphic = false;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        uint8_t roles = c->Roles();
        if (roles == Component::RoleNone) continue;
        if (roles & Component::RoleGraphic) hasGraphic = true;
        if ((roles & Component::RoleCanvasGroup) && static_cast<CanvasGroup*>(c)->Enabled()) {
            auto* g = static_cast<CanvasGroup*>(c);
            alpha *= g->alpha;
            if (!drawing && !g->blocksRaycasts) return;
        } else if ((roles & Component::RoleRectMask) && static_cast<RectMask*>(c)->Enabled()) {
            Rect r = static_cast<RectMask*>(c)->ScreenRect();
            // Nested masks can only shrink the area: x from 0 to 100 inside x from 50 to 150
            // leaves 50 to 100.
            childClip = childClip ? Rect::Intersect(*childClip, r) : r;
        }
    }
    // Nothing below a fully transparent group can be seen (it may still catch taps).
    if (drawing && alpha <= 0) return;
    if (hasGraphic)
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.ComponentAt(i);
            if ((c->Roles() & Component::RoleGraphic) && static_cast<Graphic*>(c)->Enabled())
                visit(*static_cast<Graphic*>(c), alpha, clip);
        }
    // A mask that leaves no room hides its children entirely.
    if (childClip && (childClip->width <= 0 || childClip->height <= 0)) return;
    for (size_t i = 0; i < o.ChildCount(); ++i) WalkObject(*o.Child(i), purpose, alpha, childClip, visit);
}
}  // namespace

void UIRenderer::ForEachGraphic(Purpose purpose, const Visit& visit) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    // Goes last, so persistent graphics are drawn over those of the loaded scenes.
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->RootObjects()) WalkObject(*root, purpose, 1, std::nullopt, visit);
}

void UIRenderer::Draw(Renderer& renderer) {
    static GeometryBuffer buffer;
    DrawContext ctx;
    ctx.screenHeight = Screen::Height();
    std::optional<Rect> currentClip;
    // currentClip starts out equal to "no clip", so without this flag a first unmasked graphic
    // would skip SetClip and keep whatever clip the renderer had.
    bool clipSet = false;
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    ForEachGraphic(Purpose::Drawing, [&](Graphic& g, float alpha, const std::optional<Rect>& clip) {
        // What cannot be seen costs nothing: rows scrolled out of a list, panels off screen.
        Rect bounds = ScreenBounds(g);
        Rect visible = Rect::Intersect(bounds, clip ? Rect::Intersect(*clip, screen) : screen);
        // Leaving here also skips BuildGeometry, so state it records, such as Text's overflow
        // flag, keeps its last value.
        if (visible.width <= 0 || visible.height <= 0) return;
        buffer.Clear();
        ctx.alpha = alpha;
        const Texture* texture = nullptr;
        if (!g.BuildGeometry(buffer, texture, ctx)) return;
        if (!clipSet || clip != currentClip) {
            currentClip = clip;
            clipSet = true;
            if (!clip) renderer.SetClip(std::nullopt);
            else {
                // Screen rect (y up) to window pixels (y down), rounded outwards.
                int x0 = static_cast<int>(std::floor(clip->x));
                int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
                // With a screen height of 720, a clip at y 100 and 50.5 high gives y0 = 569 and y1
                // = 620, so 51 rows.
                int y0 = static_cast<int>(std::floor(ctx.screenHeight - (clip->y + clip->height)));
                int y1 = static_cast<int>(std::ceil(ctx.screenHeight - clip->y));
                renderer.SetClip(RectInt{x0, y0, x1 - x0, y1 - y0});
            }
        }
        renderer.DrawGeometry(texture, buffer.vertices, buffer.indices);
    });
    renderer.SetClip(std::nullopt);
}

}  // namespace Tavolin::Engine
