// PaintKit: the small drawing vocabulary the picture generator shares between card art and
// cosmetics: colours, a seeded random source, gradients and the rim-lit silhouette.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace Paint {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb Mix(const Rgb& a, const Rgb& b, double t);
void SetColor(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, const Rgb& c, double alpha = 1.0);

// A tiny generator of our own (splitmix64) so a picture depends on nothing but its seed:
// the standard library's distributions may differ between library versions.
class PaintRandom {
public:
    explicit PaintRandom(std::uint64_t seed) : _state(seed) {}
    static PaintRandom FromKey(std::string_view key);
    std::uint64_t Next();
    double Unit();                          // [0, 1)
    double Range(double lo, double hi);     // [lo, hi)
    int Int(int lo, int hiInclusive);
    bool Chance(double p);
    double Sign() { return Chance(0.5) ? 1.0 : -1.0; }

private:
    std::uint64_t _state;
};

std::uint64_t HashKey(std::string_view key);

// Everything a picture's colours come from.
struct Palette {
    Rgb skyTop, skyBottom;   // background gradient
    Rgb halo;                // light behind the silhouette
    Rgb bodyTop, bodyBottom; // the silhouette's fill
    Rgb rim;                 // rim light on the upper-left edges
    Rgb accent;              // details: eyes, emblems, lamps
    Rgb detail;              // secondary details
    Rgb scenery;             // background shapes (tinted towards the sky)
};

using PathFn = std::function<void(cairo_t*)>;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void GearPath(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth);
void FillVertical(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom);
void Glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& c, double alpha);
void Sparkle(cairo_t* cr, double cx, double cy, double size, const Rgb& c, double alpha);
void ThickLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width); // round caps
void GlowEye(cairo_t* cr, double x, double y, double r, const Rgb& c); // a lit dot in its own glow
// A cartoon eye of radius r: white, a pupil shifted by `look` (-1 left … 1 right), a highlight.
void BigEye(cairo_t* cr, double x, double y, double r, double look);

// Paints what `shape` fills (each part filled on its own, any colour) as one flat silhouette:
// a soft outer glow, a rim of `rim` on the upper-left edges and a body gradient from `top` to
// `bottom` between the heights y0 and y1. Drawing through a mask lets shapes overlap freely.
void Silhouette(cairo_t* cr, const PathFn& shape, const Palette& pal, double y0, double y1,
                double rimWidth, double glowAlpha);

} // namespace Paint
