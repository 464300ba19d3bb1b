#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/core/RectTransform.hpp"
#include "engine/render/Geometry.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace Tavolin::Engine {

namespace {
// Labels wider than this are never laid out, so it stands for "no width limit".
constexpr float Unbounded = 100000;
}

float Text::PixelScale() const {
    // The vertical axis' length in 3-D: turning a card about any axis keeps the glyph size (the
    // turn foreshortens the drawn quad instead), so a turning card does not re-rasterise every frame.
    const Mat4& m = Transform()->LocalToWorld();
    float s = std::sqrt(m.m[1][0] * m.m[1][0] + m.m[1][1] * m.m[1][1] + m.m[1][2] * m.m[1][2]);
    return s > 0 ? s : 1;
}

TextSettings Text::SettingsFor(float scale, Vec2 boxPixels) const {
    TextSettings s;
    s.text = text;
    s.style = fontStyle;
    s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    s.box = {std::round(boxPixels.x), std::round(boxPixels.y)};
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = std::max(1, static_cast<int>(std::lround(minSize * scale)));
    s.maxSize = std::max(s.minSize, static_cast<int>(std::lround(maxSize * scale)));
    return s;
}

bool Text::BuildGeometry(GeometryBuffer& out, const Texture*& texture, const DrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    _overflows = false;
    if (c.a <= 0 || text.empty()) return false;
    float scale = PixelScale();
    Vec2 size = Transform()->Size();
    Vec2 box = size * scale;
    if (box.x < 1 || box.y < 1) {
        _overflows = true;  // no room for any of it
        return false;
    }
    const RenderedText& r = _cache.Get(SettingsFor(scale, box));
    _renderedFontSize = r.usedFontSize / scale;
    _renderedLines = r.lineCount;
    if (!r.texture) return false;
    texture = r.texture.get();
    // The texture's place inside the box, as fractions of the rect (v up from the bottom).
    Vec2 boxPx{std::round(box.x), std::round(box.y)};
    float w = static_cast<float>(r.texture->Width()), h = static_cast<float>(r.texture->Height());
    _overflows = w > boxPx.x || h > boxPx.y;
    Vec2 minF{r.offset.x / boxPx.x, 1 - (r.offset.y + h) / boxPx.y};
    Vec2 maxF{(r.offset.x + w) / boxPx.x, 1 - r.offset.y / boxPx.y};
    Geometry::AppendSimple(out, ScreenQuad(ctx).Sub(minF, maxF), c, nullptr);
    return !out.Empty();
}

Vec2 Text::Measure(float widthLimit) const {
    TextSettings s = SettingsFor(1, {widthLimit > 0 ? widthLimit : Unbounded, Unbounded});
    s.bestFit = false;
    if (widthLimit <= 0) s.wrap = false;
    auto& slot = widthLimit > 0 ? _wrapped : _unwrapped;
    if (slot && slot->settings == s) return slot->size;
    RenderedText r = TextRasterizer::Render(s);
    Vec2 size = r.texture ? Vec2{float(r.texture->Width()), float(r.texture->Height())} : Vec2{};
    slot = Measured{std::move(s), size};
    return size;
}

float Text::PreferredWidth() const { return text.empty() ? 0 : Measure(0).x; }

float Text::PreferredHeight() const {
    if (text.empty()) return 0;
    float width = Transform()->Size().x;
    return width > 0 ? Measure(width).y : Measure(0).y;
}

void Text::LateUpdate() {
    TextSettings inputs = SettingsFor(1, {});
    if (_layoutInputs && *_layoutInputs == inputs) return;
    bool first = !_layoutInputs;
    _layoutInputs = std::move(inputs);
    if (!first) LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

}  // namespace Tavolin::Engine
