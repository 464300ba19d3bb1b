/*
 * Turns a sprite or bare texture into screen quads tinted by colour and the context's alpha, and
 * reports the sprite's size to layout. Both draw paths fade the colour first, then pick the
 * texture and append geometry; false means nothing to draw.
 */
#include "engine/ui/Image.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace Tavolin::Engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    Transform()->SetSizeDelta(sprite->Size());
}

bool Image::BuildGeometry(GeometryBuffer& out, const Texture*& texture, const DrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    if (c.a <= 0) return false;
    texture = sprite ? sprite->texture.get() : nullptr;
    const Sprite* s = sprite.get();
    Quad quad = ScreenQuad(ctx);
    switch (type) {
        case ImageType::Simple: Geometry::AppendSimple(out, quad, c, s, SimpleOptions{{}, preserveAspect}); break;
        case ImageType::Sliced: Geometry::AppendSliced(out, quad, c, s, pixelsPerUnitMultiplier, fillCenter); break;
        case ImageType::Filled:
            Geometry::AppendFilled(out, quad, c, s, FillSettings{fillMethod, fillOrigin, fillAmount, fillClockwise});
            break;
        case ImageType::Round: Geometry::AppendRound(out, quad, c, s); break;
    }
    return !out.Empty();
}

void Image::LateUpdate() {
    // The sprite field is public, so comparing pointers here catches direct assignments as well as
    // SetSprite. The first run only records the sprite and requests no rebuild.
    if (_layoutSeen && _layoutSprite == sprite.get()) return;
    bool first = !_layoutSeen;
    _layoutSeen = true;
    _layoutSprite = sprite.get();
    if (!first) LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

// Without a sprite this answers 0, not the -1 that means "no opinion".
float Image::PreferredWidth() const { return sprite ? sprite->Size().x : 0; }
float Image::PreferredHeight() const { return sprite ? sprite->Size().y : 0; }

bool RawImage::BuildGeometry(GeometryBuffer& out, const Texture*& tex, const DrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    // Returns before tex is written, so the caller's value stays as it was.
    if (c.a <= 0) return false;
    tex = texture.get();
    Geometry::AppendSimple(out, ScreenQuad(ctx), c, nullptr, SimpleOptions{uvRect, false});
    return !out.Empty();
}

}  // namespace Tavolin::Engine
