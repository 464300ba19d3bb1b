// PaintKit: colours, the seeded random source and the shape helpers shared by every picture
// the generator draws.
#include "PaintKit.hpp"

#include <cmath>

namespace Paint {

// Blends and sets colours, turns a text key into repeatable random numbers, and builds or paints
// basic shapes on a cairo context. RoundedRect, Ellipse, StarPath and GearPath only add to the
// current path, leaving fill or stroke to the caller; the other shape helpers paint at once and
// leave their own colour or gradient as the context's source. Silhouette goes furthest: it records
// a shape once as a mask, then stamps that mask for glow, rim and body.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColor(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void AddStop(cairo_pattern_t* p, double offset, const Rgb& c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

std::uint64_t HashKey(std::string_view key) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a: stable across platforms and builds
    // Bytes are read as unsigned, so a non-ASCII key hashes the same whether plain char is signed
    // or not.
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

PaintRandom PaintRandom::FromKey(std::string_view key) { return PaintRandom(HashKey(key)); }

std::uint64_t PaintRandom::Next() {
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the largest
// result is just below 1.
double PaintRandom::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
double PaintRandom::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
// Needs lo <= hiInclusive, as a span of 0 would divide by zero. Int(2, 5) has span 4, so the
// remainder 0..3 gives 2..5.
int PaintRandom::Int(int lo, int hiInclusive) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hiInclusive - lo + 1));
}
bool PaintRandom::Chance(double p) { return Unit() < p; }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // At most half the shorter side, or opposite corners would overlap: a 100 x 40 box asked for
    // 30 gets 20.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path outlives the restore but the scale does not, so a later stroke has even width all
    // round.
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and steps half a point at a time: 4 points give 8 corners 45 degrees
        // apart, outer and inner in turn.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void GearPath(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        double a0 = i * 2 * M_PI / teeth;
        double step = 2 * M_PI / teeth;
        // With 8 teeth a step is 45 degrees: the flank rises until 8.1, the top runs to 22.5, the
        // fall ends at 30.6 and the gap lasts until 45.
        double pts[4][2] = {{a0, inner}, {a0 + step * 0.18, outer}, {a0 + step * 0.5, outer}, {a0 + step * 0.68, inner}};
        for (auto& p : pts) cairo_line_to(cr, cx + p[1] * std::cos(p[0]), cy + p[1] * std::sin(p[0]));
    }
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, top);
    AddStop(g, 1, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(g, 0, c, alpha);
    // Falls faster than a straight fade, which would still have 0.55 of alpha here; the last stop
    // is 0, so the circle shows no edge.
    AddStop(g, 0.45, c, alpha * 0.45);
    AddStop(g, 1, c, 0);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, const Rgb& c, double alpha) {
    Glow(cr, cx, cy, size * 1.4, c, alpha * 0.5);
    StarPath(cr, cx, cy, size, size * 0.22, 4, 0);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void ThickLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void GlowEye(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    Glow(cr, x, y, r * 3, c, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColor(cr, Mix(c, Hex(0xffffff), 0.5));
    cairo_fill(cr);
}

void BigEye(cairo_t* cr, double x, double y, double r, double look) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0xfffbea));
    cairo_fill(cr);
    // A look of about 0.43 either way is the most that keeps the pupil wholly inside the white.
    cairo_arc(cr, x + look * r, y + r * 0.12, r * 0.55, 0, 2 * M_PI);
    SetColor(cr, Hex(0x141414));
    cairo_fill(cr);
    cairo_arc(cr, x + look * r - r * 0.2, y - r * 0.12, r * 0.18, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
}

void Silhouette(cairo_t* cr, const PathFn& shape, const Palette& pal, double y0, double y1,
                double rimWidth, double glowAlpha) {
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    shape(cr);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_matrix_t base;
    cairo_pattern_get_matrix(mask, &base);
    // Each call starts again from base, so shifts replace one another and do not add up.
    auto shifted = [&](double dx, double dy) {
        // A pattern matrix maps user space into the pattern: shifting the picture by (dx, dy)
        // means looking up (x - dx, y - dy).
        cairo_matrix_t t, m;
        cairo_matrix_init_translate(&t, -dx, -dy);
        cairo_matrix_multiply(&m, &t, &base);
        cairo_pattern_set_matrix(mask, &m);
    };

    // Soft outer glow: the mask stamped around two rings, faint, so the figure lifts off the
    // halo; many light stamps blend into a gradient rather than showing as bands.
    for (double ring : {1.0, 0.5})
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8 + ring * 0.2, d = rimWidth * 1.8 * ring;
            shifted(d * std::cos(a), d * std::sin(a));
            SetColor(cr, pal.rim, glowAlpha / 8);
            cairo_mask(cr, mask);
        }
    // The whole shape in rim colour, back in place; the body painted next covers all but the band.
    shifted(0, 0);
    SetColor(cr, pal.rim);
    cairo_mask(cr, mask);

    // Body: the shape minus its own copy moved up-left leaves the rim band on the lit side.
    cairo_push_group(cr);
    // The body needs its own group: DEST_IN clears whatever lies outside the mask, which on the
    // main surface would wipe the picture behind.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(g, 0, pal.bodyTop);
    AddStop(g, 1, pal.bodyBottom);
    cairo_set_source(cr, g);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(g);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    // Keeps the body only where a copy moved right and down also covers it: rimWidth 10 moves it
    // 10 right and 8 down, baring the upper-left edges.
    shifted(rimWidth, rimWidth * 0.8);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_mask(cr, mask);
    // Popping the group also restores the operator set before it, so the paint below blends
    // normally.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(mask);
}

} // namespace Paint
