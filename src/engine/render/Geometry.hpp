// Triangles for the UI's picture widgets: simple, nine-sliced, filled and round quads, cut into a
// grid when seen in perspective. Pure functions appending to a buffer; corners and fractions as in Quad.
#pragma once

#include "engine/render/Quad.hpp"
#include "engine/render/Vertex.hpp"

#include <optional>
#include <vector>

namespace Tavolin::Engine {

struct Sprite;

// Vertices and indices of one or more draws with the same texture; hand both to DrawGeometry.
struct GeometryBuffer {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the filled part starts. Horizontal uses Left or Right (others count as Left), Vertical
// Bottom or Top (others count as Bottom), Radial360 any: the sweep starts at that edge's middle.
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;       // 0..1
    bool clockwise = true;  // radial only, as seen on screen
};

struct SimpleOptions {
    // A sub-rectangle of the texture in normalised coordinates, y up from its bottom edge (RawImage);
    // it replaces the sprite's rect. Without it and without a sprite the whole texture is used.
    std::optional<Rect> uvRect = std::nullopt;
    // Shrinks the drawn part to the sprite's aspect ratio, centred in the rect.
    bool preserveAspect = false;
};

// The layout units one sprite pixel takes at pixelsPerUnit 100 and multiplier 1.
inline constexpr float ReferencePixelsPerUnit = 100;

namespace Geometry {

// A null sprite (or one without a texture) samples the whole texture, which for untextured draws
// is white anyway; the caller picks the texture it hands to DrawGeometry.
void AppendSimple(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite,
                  const SimpleOptions& options = {});

// Nine-slice: corners keep their size, edges stretch one way, the centre both. A border of B sprite
// pixels takes B * ReferencePixelsPerUnit / (sprite->pixelsPerUnit * pixelsPerUnitMultiplier) layout
// units, so a larger multiplier gives thinner borders. When the rect is smaller than two opposite
// borders, both shrink in proportion. A sprite without a border draws as AppendSimple.
void AppendSliced(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite,
                  float pixelsPerUnitMultiplier = 1, bool fillCenter = true);

// Only the filled part, cut (not squeezed) out of the sprite. Amount 0 appends nothing.
void AppendFilled(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite, const FillSettings& fill);

// The sprite cut to the ellipse inscribed in the rect (avatars); uv follows position. The fan has
// enough segments for the rim to stay within a fraction of a pixel of a true ellipse on screen.
void AppendRound(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite);

// The centred part of `quad` with the aspect ratio of `content` (width / height), for letterboxing.
Quad FitAspect(const Quad& quad, Vec2 content);

}  // namespace Geometry

}  // namespace Tavolin::Engine
