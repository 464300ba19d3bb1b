// IconPainter: the application icon in the card art's flat look: a rounded square of storm
// sky over the city's cliffs and bridge, two fanned cards and the crystal in front of them.
#include "IconPainter.hpp"

#include "InterfacePainter.hpp"
#include "PaintKit.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

namespace Paint {

namespace {

// The whole icon is laid out in a 256-unit box and scaled, so every size draws the same shapes.
constexpr double Box = 256;

void Sky(cairo_t* cr) {
    FillVertical(cr, 0, 0, Box, Box, Hex(0x3a78c8), Hex(0x141e48));
    // The storm breaks low on the horizon: a warm light behind the city
    Glow(cr, 150, 214, 150, Hex(0xf5c65a), 0.35);
    // Heavy clouds across the top, lit from the upper left
    for (auto [x, y, r] : {std::array{40.0, 34.0, 46.0}, {110.0, 22.0, 52.0}, {190.0, 36.0, 50.0}, {250.0, 18.0, 40.0}}) {
        Ellipse(cr, x, y, r, r * 0.55);
        SetColor(cr, Hex(0xc9d9f2), 0.22);
        cairo_fill(cr);
    }
    // A bolt far off to the right: the storms the crystals fall in
    cairo_move_to(cr, 240, 40);
    cairo_line_to(cr, 228, 70);
    cairo_line_to(cr, 239, 70);
    cairo_line_to(cr, 228, 100);
    SetColor(cr, Hex(0xffd84a), 0.75);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

struct Point {
    double x, y;
};

void Polygon(cairo_t* cr, std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

// Two cliffs and the arched bridge between them, with a few lit windows.
void City(cairo_t* cr) {
    const Rgb ink = Hex(0x0b1530);
    Polygon(cr, {{0, 196}, {26, 184}, {26, 168}, {40, 160}, {54, 168}, {62, 204}, {72, 256}, {0, 256}});
    Polygon(cr, {{256, 182}, {236, 176}, {236, 156}, {222, 148}, {208, 158}, {200, 200}, {192, 256}, {256, 256}});
    SetColor(cr, ink);
    cairo_fill(cr);
    // The bridge: a deck and the arch under it
    cairo_move_to(cr, 56, 196);
    cairo_line_to(cr, 204, 196);
    cairo_line_to(cr, 204, 204);
    cairo_curve_to(cr, 170, 210, 150, 226, 130, 256);
    cairo_curve_to(cr, 110, 226, 90, 210, 56, 204);
    cairo_close_path(cr);
    SetColor(cr, ink, 0.85);
    cairo_fill(cr);
    for (auto [x, y] : {std::array{34.0, 176.0}, {44.0, 186.0}, {222.0, 164.0}, {214.0, 178.0}, {230.0, 188.0}}) {
        cairo_rectangle(cr, x, y, 5, 6);
        SetColor(cr, Hex(0xffd84a), 0.9);
        cairo_fill(cr);
    }
}

// A card standing on its lower centre, turned by `angle`: a gold frame, an art window in the
// category's colours and a star emblem, with the rim light on its upper-left edges.
void Card(cairo_t* cr, double cx, double bottom, double angle, const Rgb& top, const Rgb& low) {
    constexpr double W = 104, H = 146;
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -W / 2, -H);
    // A soft shadow behind, so the card lifts off the sky
    RoundedRect(cr, 4, 6, W, H, 14);
    SetColor(cr, Hex(0x050a18), 0.45);
    cairo_fill(cr);
    RoundedRect(cr, 0, 0, W, H, 14);
    SetColor(cr, Hex(0xffd84a));
    cairo_fill(cr);
    RoundedRect(cr, 7, 7, W - 14, H - 14, 9);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 7, 0, H - 7);
    AddStop(face, 0, top);
    AddStop(face, 1, low);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    StarPath(cr, W / 2, H * 0.46, 30, 13, 5, -M_PI / 2);
    SetColor(cr, Hex(0xffffff), 0.9);
    cairo_fill(cr);
    RoundedRect(cr, 16, H - 34, W - 32, 12, 6); // the title plate's place
    SetColor(cr, Hex(0xffffff), 0.35);
    cairo_fill(cr);
    cairo_move_to(cr, 3, H - 24);
    cairo_line_to(cr, 3, 16);
    cairo_curve_to(cr, 3, 8, 8, 3, 16, 3);
    cairo_line_to(cr, W - 24, 3);
    SetColor(cr, Hex(0xfff6c8), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void PaintAppIcon(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / Box, size / Box);
    RoundedRect(cr, 8, 8, Box - 16, Box - 16, 52);
    cairo_clip(cr);
    Sky(cr);
    City(cr);
    Card(cr, 104, 214, -0.26, Hex(0xc86bd8), Hex(0x6a3a60)); // the Amethyst clan behind
    Card(cr, 146, 212, 0.14, Hex(0x3fd19b), Hex(0x0f6b4e));  // a hero in front
    cairo_save(cr);
    cairo_translate(cr, 150, 128);
    PaintCrystal(cr, 100);
    cairo_restore(cr);
    cairo_reset_clip(cr);
    // The rim of the square: light on the upper-left, a dark line below, as the skins have
    RoundedRect(cr, 9, 9, Box - 18, Box - 18, 51);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, Box, Box);
    AddStop(rim, 0, Hex(0xffffff), 0.7);
    AddStop(rim, 0.5, Hex(0xffffff), 0.08);
    AddStop(rim, 1, Hex(0x050a18), 0.6);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
}

} // namespace Paint
