// Vertex generation for simple, sliced, filled and round quads.
// Everything is computed in local fractions first and placed through Quad::PointAt, so the same
// code serves upright, rotated and turned rects; rects turned in depth are cut finer (below).
#include "engine/render/Geometry.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace Tavolin::Engine::Geometry {

namespace {

constexpr float Pi = 3.14159265358979f;

// Texture coordinates as an affine function of the local fraction (v up, texture y down).
struct UvMap {
    Vec2 origin;  // uv at local (0,0), the bottom-left
    Vec2 span;    // uv change from local 0 to 1
    Vec2 At(Vec2 fraction) const { return {origin.x + fraction.x * span.x, origin.y + fraction.y * span.y}; }
};

UvMap SpriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
        return {{0, 1}, {1, -1}};
    const auto tw = static_cast<float>(sprite->texture->Width());
    const auto th = static_cast<float>(sprite->texture->Height());
    const Rect& r = sprite->rect;
    return {{r.x / tw, (r.y + r.height) / th}, {r.width / tw, -r.height / th}};
}

UvMap NormalisedUv(const Rect& uvRect) { return {{uvRect.x, 1 - uvRect.y}, {uvRect.width, -uvRect.height}}; }

int AddVertex(GeometryBuffer& out, const Quad& quad, Color color, Vec2 position, Vec2 uv) {
    out.vertices.push_back({quad.PointAt(position), color, uv});
    return static_cast<int>(out.vertices.size()) - 1;
}

void AddTriangle(GeometryBuffer& out, int a, int b, int c) { out.indices.insert(out.indices.end(), {a, b, c}); }

// --- Perspective subdivision ---
// A back end maps a texture linearly across each triangle, while a rect turned in depth
// foreshortens it: drawn as two triangles its picture bends along the diagonal. Cut into pieces,
// each piece is so nearly flat that the linear mapping stays within this many pixels of the truth.
constexpr float PerspectiveTolerance = 0.5f;
constexpr int MaxSteps = 8;

// Pieces per side for the part of `quad` between two fractions. A piece of screen extent e whose
// depth changes by a fraction d across it strays by about e d / 4, and cutting the part n x n ways
// divides both by n. (Cutting along one axis only would leave long pieces that still bend.)
int PerspectiveSteps(const Quad& quad, Vec2 min, Vec2 max) {
    if (!quad.HasPerspective()) return 1;
    const Quad part = quad.Sub(min, max);
    const auto& c = part.corners;
    const auto& d = part.depth;
    const float nearest = std::min(std::min(d[0], d[1]), std::min(d[2], d[3]));
    const float farthest = std::max(std::max(d[0], d[1]), std::max(d[2], d[3]));
    if (!(nearest > 0)) return 1;
    const float extent = std::max(Vec2::Distance(c[0], c[2]), Vec2::Distance(c[1], c[3]));
    const float stray = extent * (farthest - nearest) / nearest / 4;
    if (!(stray > PerspectiveTolerance)) return 1;  // also catches NaN
    return std::min(MaxSteps, static_cast<int>(std::ceil(std::sqrt(stray / PerspectiveTolerance))));
}

// Pieces for a stretch of `span` (a local fraction) of a rect cut `steps` ways per side.
int StepsAcross(float span, int steps) {
    return std::max(1, static_cast<int>(std::ceil(std::abs(span) * static_cast<float>(steps) - 1e-4f)));
}

// Pieces along each local axis of one cell.
struct Steps {
    int x = 1, y = 1;
};

// A cell whose position and texture fractions may differ (nine-slice edges stretch), as a grid of
// steps.x by steps.y pieces, two triangles each.
void AddCell(GeometryBuffer& out, const Quad& quad, Color color, const UvMap& uv, Vec2 posMin, Vec2 posMax,
             Vec2 uvMin, Vec2 uvMax, Steps steps) {
    if (steps.x == 1 && steps.y == 1) {
        const int bl = AddVertex(out, quad, color, posMin, uv.At(uvMin));
        const int tl = AddVertex(out, quad, color, {posMin.x, posMax.y}, uv.At({uvMin.x, uvMax.y}));
        const int tr = AddVertex(out, quad, color, posMax, uv.At(uvMax));
        const int br = AddVertex(out, quad, color, {posMax.x, posMin.y}, uv.At({uvMax.x, uvMin.y}));
        AddTriangle(out, bl, tl, tr);
        AddTriangle(out, bl, tr, br);
        return;
    }
    const int base = static_cast<int>(out.vertices.size());
    for (int j = 0; j <= steps.y; ++j)
        for (int i = 0; i <= steps.x; ++i) {
            const float tx = static_cast<float>(i) / static_cast<float>(steps.x);
            const float ty = static_cast<float>(j) / static_cast<float>(steps.y);
            // Exact far ends, so the edges neighbouring cells share land on the very same points.
            const bool lastX = i == steps.x, lastY = j == steps.y;
            const Vec2 pos{lastX ? posMax.x : Lerp(posMin.x, posMax.x, tx), lastY ? posMax.y : Lerp(posMin.y, posMax.y, ty)};
            const Vec2 tex{lastX ? uvMax.x : Lerp(uvMin.x, uvMax.x, tx), lastY ? uvMax.y : Lerp(uvMin.y, uvMax.y, ty)};
            AddVertex(out, quad, color, pos, uv.At(tex));
        }
    const int row = steps.x + 1;
    for (int j = 0; j < steps.y; ++j)
        for (int i = 0; i < steps.x; ++i) {
            const int bl = base + j * row + i, br = bl + 1, tl = bl + row, tr = tl + 1;
            AddTriangle(out, bl, tl, tr);
            AddTriangle(out, bl, tr, br);
        }
}

void AddCell(GeometryBuffer& out, const Quad& quad, Color color, const UvMap& uv, Vec2 min, Vec2 max) {
    const int steps = PerspectiveSteps(quad, min, max);
    AddCell(out, quad, color, uv, min, max, min, max, Steps{steps, steps});
}

// A fan from a hub to a rim (closed: the last rim point joins the first). A turned rect gets it
// cut into rings, and long rim stretches cut too, so that no piece spans much depth.
void AddFan(GeometryBuffer& out, const Quad& quad, Color color, const UvMap& uv, Vec2 hub, const std::vector<Vec2>& rim,
            bool closed) {
    if (rim.size() < 2) return;
    const int hubIndex = AddVertex(out, quad, color, hub, uv.At(hub));
    const int steps = PerspectiveSteps(quad, {0, 0}, {1, 1});
    const size_t spans = closed ? rim.size() : rim.size() - 1;
    if (steps == 1) {
        for (const Vec2 p : rim) AddVertex(out, quad, color, p, uv.At(p));
        const int count = static_cast<int>(rim.size());
        for (int i = 0; i < static_cast<int>(spans); ++i)
            AddTriangle(out, hubIndex, hubIndex + 1 + i, hubIndex + 1 + (i + 1) % count);
        return;
    }
    std::vector<Vec2> fine;
    for (size_t i = 0; i < spans; ++i) {
        const Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
        const int cuts = std::max(StepsAcross(b.x - a.x, steps), StepsAcross(b.y - a.y, steps));
        for (int k = 0; k < cuts; ++k) fine.push_back(Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(cuts)));
    }
    if (!closed) fine.push_back(rim.back());
    const int rings = steps;
    const int perRing = static_cast<int>(fine.size());
    // Ring r (1..rings) holds the points r / rings of the way out; ring `rings` is the rim itself.
    for (int r = 1; r <= rings; ++r)
        for (const Vec2 p : fine) {
            const Vec2 q = r == rings ? p : Vec2::Lerp(hub, p, static_cast<float>(r) / static_cast<float>(rings));
            AddVertex(out, quad, color, q, uv.At(q));
        }
    auto at = [&](int ring, int i) { return ring == 0 ? hubIndex : hubIndex + 1 + (ring - 1) * perRing + i % perRing; };
    const int pieces = closed ? perRing : perRing - 1;
    for (int i = 0; i < pieces; ++i) {
        AddTriangle(out, hubIndex, at(1, i), at(1, i + 1));
        for (int r = 2; r <= rings; ++r) {
            AddTriangle(out, at(r - 1, i), at(r, i), at(r, i + 1));
            AddTriangle(out, at(r - 1, i), at(r, i + 1), at(r - 1, i + 1));
        }
    }
}

// Where a ray from the centre at `degrees` (counter-clockwise from +x, y up) leaves the unit square.
Vec2 SquareEdgeAt(float degrees) {
    const float rad = degrees * Pi / 180.f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 90;
}

void AppendRadial(GeometryBuffer& out, const Quad& quad, Color color, const UvMap& uv, const FillSettings& fill,
                  float amount) {
    const float start = OriginAngle(fill.origin);
    const float sweep = amount * 360.f;
    // Screen-clockwise is clockwise in the y-up local space too: the quad's corners do the flip.
    const float direction = fill.clockwise ? -1.f : 1.f;

    // The fan's rim: the start, every square corner the sweep passes, the end.
    std::vector<float> travels{0};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        float travel = std::fmod(direction * (corner - start) + 720.f, 360.f);
        if (travel > 0 && travel < sweep) travels.push_back(travel);
    }
    std::sort(travels.begin(), travels.end());
    travels.push_back(sweep);

    std::vector<Vec2> rim;
    for (float travel : travels) rim.push_back(SquareEdgeAt(start + direction * travel));
    AddFan(out, quad, color, uv, {0.5f, 0.5f}, rim, false);
}

}  // namespace

Quad FitAspect(const Quad& quad, Vec2 content) {
    const Vec2 size = quad.LocalSize();
    if (size.x <= 0 || size.y <= 0 || content.x <= 0 || content.y <= 0) return quad;
    const float contentAspect = content.x / content.y;
    if (size.x / size.y > contentAspect) {
        const float f = contentAspect * size.y / size.x;
        return quad.Sub({(1 - f) / 2, 0}, {(1 + f) / 2, 1});
    }
    const float f = size.x / contentAspect / size.y;
    return quad.Sub({0, (1 - f) / 2}, {1, (1 + f) / 2});
}

void AppendSimple(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite, const SimpleOptions& options) {
    const UvMap uv = options.uvRect ? NormalisedUv(*options.uvRect) : SpriteUv(sprite);
    const Quad placed = options.preserveAspect && sprite ? FitAspect(quad, sprite->Size()) : quad;
    AddCell(out, placed, color, uv, {0, 0}, {1, 1});
}

void AppendSliced(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite, float pixelsPerUnitMultiplier,
                  bool fillCenter) {
    if (!sprite || !sprite->HasBorder() || sprite->rect.width <= 0 || sprite->rect.height <= 0) {
        AppendSimple(out, quad, color, sprite);
        return;
    }
    const Vec2 size = quad.LocalSize();
    if (size.x <= 0 || size.y <= 0) return;

    // Borders in sprite pixels, never more than the sprite has.
    const float rw = sprite->rect.width, rh = sprite->rect.height;
    float left = std::max(0.f, sprite->border.left), right = std::max(0.f, sprite->border.right);
    float bottom = std::max(0.f, sprite->border.bottom), top = std::max(0.f, sprite->border.top);
    if (left + right > rw) { const float f = rw / (left + right); left *= f; right *= f; }
    if (bottom + top > rh) { const float f = rh / (bottom + top); bottom *= f; top *= f; }

    // The same borders in layout units, shrunk together when the rect cannot hold both.
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : ReferencePixelsPerUnit;
    const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    const float scale = ReferencePixelsPerUnit / (ppu * multiplier);
    float l = left * scale, r = right * scale, b = bottom * scale, t = top * scale;
    if (l + r > size.x) { const float f = size.x / (l + r); l *= f; r *= f; }
    if (b + t > size.y) { const float f = size.y / (b + t); b *= f; t *= f; }

    const float posX[4] = {0, l / size.x, 1 - r / size.x, 1};
    const float posY[4] = {0, b / size.y, 1 - t / size.y, 1};
    const float uvX[4] = {0, left / rw, 1 - right / rw, 1};
    const float uvY[4] = {0, bottom / rh, 1 - top / rh, 1};
    const UvMap uv = SpriteUv(sprite);

    if (quad.HasPerspective()) {
        // Cells cut apart, each in its share of the whole rect's grid: a column has one step count
        // for every cell in it, and a row too, so neighbouring cells meet at the same points and no
        // seam opens between them.
        const int steps = PerspectiveSteps(quad, {0, 0}, {1, 1});
        int columns[3], rows[3];
        for (int i = 0; i < 3; ++i) {
            columns[i] = StepsAcross(posX[i + 1] - posX[i], steps);
            rows[i] = StepsAcross(posY[i + 1] - posY[i], steps);
        }
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !fillCenter) continue;
                if (posX[i + 1] <= posX[i] || posY[j + 1] <= posY[j]) continue;
                AddCell(out, quad, color, uv, {posX[i], posY[j]}, {posX[i + 1], posY[j + 1]}, {uvX[i], uvY[j]},
                        {uvX[i + 1], uvY[j + 1]}, Steps{columns[i], rows[j]});
            }
        return;
    }
    const int base = static_cast<int>(out.vertices.size());
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) AddVertex(out, quad, color, {posX[i], posY[j]}, uv.At({uvX[i], uvY[j]}));
    auto at = [base](int i, int j) { return base + j * 4 + i; };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (posX[i + 1] <= posX[i] || posY[j + 1] <= posY[j]) continue;  // a border shrunk to nothing
            AddTriangle(out, at(i, j), at(i, j + 1), at(i + 1, j + 1));
            AddTriangle(out, at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
}

void AppendFilled(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite, const FillSettings& fill) {
    const float amount = std::isnan(fill.amount) ? 0.f : Clamp01(fill.amount);
    if (amount <= 0) return;
    const UvMap uv = SpriteUv(sprite);
    if (amount >= 1) {
        AddCell(out, quad, color, uv, {0, 0}, {1, 1});
        return;
    }
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == FillOrigin::Right) AddCell(out, quad, color, uv, {1 - amount, 0}, {1, 1});
            else AddCell(out, quad, color, uv, {0, 0}, {amount, 1});
            break;
        case FillMethod::Vertical:
            if (fill.origin == FillOrigin::Top) AddCell(out, quad, color, uv, {0, 1 - amount}, {1, 1});
            else AddCell(out, quad, color, uv, {0, 0}, {1, amount});
            break;
        case FillMethod::Radial360:
            AppendRadial(out, quad, color, uv, fill, amount);
            break;
    }
}

void AppendRound(GeometryBuffer& out, const Quad& quad, Color color, const Sprite* sprite) {
    const auto& c = quad.corners;
    const float rx = (Vec2::Distance(c[0], c[3]) + Vec2::Distance(c[1], c[2])) / 4;
    const float ry = (Vec2::Distance(c[0], c[1]) + Vec2::Distance(c[3], c[2])) / 4;
    const float radius = std::max(rx, ry);
    if (radius <= 0) return;
    // Segments so that a chord strays at most this far (screen pixels) from the true rim.
    constexpr float tolerance = 0.2f;
    int segments = radius > tolerance ? static_cast<int>(std::ceil(Pi / std::acos(1 - tolerance / radius))) : 16;
    segments = std::clamp(segments, 16, 256);
    segments = (segments + 3) / 4 * 4;  // rim points land on the four extremes

    std::vector<Vec2> rim;
    rim.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        rim.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    AddFan(out, quad, color, SpriteUv(sprite), {0.5f, 0.5f}, rim, true);
}

}  // namespace Tavolin::Engine::Geometry
