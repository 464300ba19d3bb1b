// Base of everything the UI draws (Image, RawImage, Text): a colour, whether it catches the
// pointer, and the geometry it hands to the renderer each frame.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Quad.hpp"

namespace Tavolin::Engine {

// Filled by BuildGeometry; what fills one includes Geometry.hpp.
struct GeometryBuffer;
class Texture;

// What drawing one graphic sees: alpha from enclosing canvas groups and the screen size for
// converting to the renderer's y-down pixels.
struct DrawContext {
    float alpha = 1;
    int screenHeight = 0;
};

class Graphic : public Behaviour {
public:
    Graphic() { AddRole(RoleGraphic); }
    Color color = Color::White();
    bool raycastTarget = true;

    const Color& GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }

    // Appends this graphic's triangles; the texture to draw them with goes to `texture`.
    // Returns false when there is nothing to draw.
    virtual bool BuildGeometry(GeometryBuffer& out, const Texture*& texture, const DrawContext& ctx) = 0;
    // Whether a screen point hits this graphic (its rect, respecting rotation by default).
    virtual bool Raycast(Vec2 screen) const;

    // The rect's corners as a renderer quad (y down), for BuildGeometry implementations; a turned
    // rect's corners are projected and carry their depths, so everything drawn in it turns along.
    Quad ScreenQuad(const DrawContext& ctx) const;
};

}  // namespace Tavolin::Engine
