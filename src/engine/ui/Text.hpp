// A label. Sizes are in canvas units; the text is rasterised at its real on-screen pixel
// size so it stays crisp in any window, and only again when text, size or box change
// (colour is applied by the vertices and costs nothing).
#pragma once

#include <optional>
#include <string>

#include "engine/render/TextCache.hpp"
#include "engine/render/TextSettings.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace Tavolin::Engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text() { raycastTarget = false; }

    std::string text;
    FontStyle fontStyle = FontStyle::Regular;
    float fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;  // shrink to fit between minSize and maxSize
    float minSize = 20;
    float maxSize = 60;

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }

    bool BuildGeometry(GeometryBuffer& out, const Texture*& texture, const DrawContext& ctx) override;

    // Natural size of the text in canvas units: unwrapped width, height wrapped to the rect.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // The font size last drawn with, in canvas units (after best fit).
    float RenderedFontSize() const { return _renderedFontSize; }
    int RenderedLineCount() const { return _renderedLines; }
    // Whether the text last drawn was larger than its rect (wider or taller), as the rasteriser
    // measured it: even best fit's smallest size did not fit, or a word longer than a line.
    bool Overflows() const { return _overflows; }

protected:
    // A change of what decides the text's natural size asks enclosing layouts to run again.
    void LateUpdate() override;

private:
    TextSettings SettingsFor(float pixelScale, Vec2 boxPixels) const;
    float PixelScale() const;
    // The text's natural block in canvas units, for a width limit (<= 0: none).
    Vec2 Measure(float widthLimit) const;

    TextCache _cache;
    // Natural-size measurements, kept while text, font and wrapping stay the same.
    struct Measured {
        TextSettings settings;
        Vec2 size;
    };
    mutable std::optional<Measured> _unwrapped, _wrapped;
    std::optional<TextSettings> _layoutInputs;
    float _renderedFontSize = 0;
    int _renderedLines = 0;
    bool _overflows = false;
};

}  // namespace Tavolin::Engine
