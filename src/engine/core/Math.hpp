// Small value types for UI geometry: vectors, colours, rects and a 4x4 matrix.
// y points up everywhere in the engine; only the window edge converts to SDL's y-down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tavolin::Engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by 0 gives infinities or NaN, so callers must pass a
    // non-zero s.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison with no tolerance; the RectTransform setters use it to skip unchanged
    // values.
    constexpr bool operator==(const Vec2&) const = default;
    // Component-wise product, as anchors scale a parent size.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so values outside 0..1 extrapolate: from (0, 10) to (4, 20), t = 0.25
    // gives (1, 12.5) and t = 2 gives (8, 30).
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 converts silently to a point on the z = 0 plane.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Colour with float channels 0..1, as authored.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From "#rrggbb" / "#rrggbbaa" style 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 rather than 256 makes a full byte exactly 1; 51 becomes 0.2.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rect: position is the lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two rects lies in both. A
    // negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
    // mn must be the lower-left corner; swapped corners give a negative size, as nothing reorders
    // them.
    static constexpr Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    // Intersection; an empty result has zero size.
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        // Rects (0, 0, 10, 10) and (6, 4, 10, 10) give (6, 4, 4, 6). Each axis is clamped on its
        // own, so rects apart only in x give zero width but keep the height they share.
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
};

// Column-major 4x4 affine matrix (m[column][row]); enough for the UI's translate, 3-D rotate, scale.
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(Vec3 t) {
        Mat4 r;
        // Column 3 holds the translation, which MultiplyPoint adds after the other three columns.
        r.m[3][0] = t.x; r.m[3][1] = t.y; r.m[3][2] = t.z;
        return r;
    }
    static Mat4 Scale(Vec3 s) {
        Mat4 r;
        r.m[0][0] = s.x; r.m[1][1] = s.y; r.m[2][2] = s.z;
        return r;
    }
    // Euler angles in degrees, applied Z first, then X, then Y (the usual UI-engine order).
    static Mat4 RotateEuler(Vec3 degrees);

    // Applies o first, then this matrix: for affine matrices (A * B).MultiplyPoint(p) equals
    // A.MultiplyPoint(B.MultiplyPoint(p)) up to rounding. Swapping the operands generally changes
    // the result.
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
                r.m[c][row] = s;
            }
        return r;
    }
    // Treats p as having w = 1 and does not read the bottom row m[i][3], so a projective matrix
    // would lose its perspective here.
    Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
};

inline Mat4 Mat4::RotateEuler(Vec3 d) {
    constexpr float toRad = 3.14159265358979f / 180.f;
    auto rot = [](int axis, float rad) {
        Mat4 r;
        float c = std::cos(rad), s = std::sin(rad);
        // The two axes that turn, in cyclic order, so one formula serves all three rotations. For
        // axis 2 (z), a is x and b is y: 90 degrees takes (1, 0) to (0, 1). For axis 1 (y), a is z
        // and b is x, so a small positive angle sends +x towards negative z.
        int a = (axis + 1) % 3, b = (axis + 2) % 3;
        r.m[a][a] = c; r.m[b][a] = -s;
        r.m[a][b] = s; r.m[b][b] = c;
        return r;
    };
    if (d.x == 0 && d.y == 0 && d.z == 0) return {};
    // The rightmost factor acts first, so this order yields Z, then X, then Y.
    return rot(1, d.y * toRad) * rot(0, d.x * toRad) * rot(2, d.z * toRad);
}

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// t is not limited to 0..1; pass it through Clamp01 first where overshoot is unwanted.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace Tavolin::Engine
