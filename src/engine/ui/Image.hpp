// A sprite (or a plain colour) drawn into its rect: simple, nine-sliced, filled or cut round.
#pragma once

#include <memory>

#include "engine/render/Geometry.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace Tavolin::Engine {

enum class ImageType { Simple, Sliced, Filled, Round };

class Image : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;            // simple: letterbox the sprite in the rect
    float pixelsPerUnitMultiplier = 1;      // sliced: larger gives thinner borders
    bool fillCenter = true;                 // sliced
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;                   // filled: 0..1
    bool fillClockwise = true;

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    bool BuildGeometry(GeometryBuffer& out, const Texture*& texture, const DrawContext& ctx) override;

    // The sprite's size in layout units is its preferred size.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    // A new sprite changes the preferred size: enclosing layouts run again.
    void LateUpdate() override;

private:
    const Sprite* _layoutSprite = nullptr;
    bool _layoutSeen = false;
};

// A texture drawn with a UV rectangle (normalised, y up), such as a card's art window.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    bool BuildGeometry(GeometryBuffer& out, const Texture*& tex, const DrawContext& ctx) override;
};

}  // namespace Tavolin::Engine
