// CardArtPainter: backgrounds, series patterns and the six category motifs of the card art.
// Every choice comes from a PaintRandom seeded by the card id, so the art never drifts.
#include "CardArtPainter.hpp"

#include "CardFigureForms.hpp"

#include <cctype>
#include <cmath>

namespace Paint {

// --- Palettes and categories ---

std::optional<Category> ParseCategory(const std::string& name) {
    // Matching is exact and case-sensitive, so "hero" or an empty string gives nullopt and the
    // caller has to decide what that means. The spellings must stay in step with CategoryName,
    // which turns each of these six values back into the same string.
    if (name == "Hero") return Category::Hero;
    if (name == "Villain") return Category::Villain;
    if (name == "Robot") return Category::Robot;
    if (name == "Creature") return Category::Creature;
    if (name == "PurpleDragon") return Category::PurpleDragon;
    if (name == "Bonus") return Category::Bonus;
    return std::nullopt;
}

const char* CategoryName(Category c) {
    switch (c) {
    case Category::Hero: return "Hero";
    case Category::Villain: return "Villain";
    case Category::Robot: return "Robot";
    case Category::Creature: return "Creature";
    case Category::PurpleDragon: return "PurpleDragon";
    case Category::Bonus: return "Bonus";
    }
    // Reached just when c holds a value outside the six cases, for example after a cast from a bad
    // integer.
    return "Hero";
}

namespace {

// The nine colours are given by position, so their order must follow the fields of Palette.
// Swapping two fields of the same type there would still compile and would quietly recolour every
// category here.
Palette BasePalette(Category c) {
    switch (c) {
    case Category::Hero:
        return {Hex(0x0d3b4a), Hex(0x7fd8b8), Hex(0xfff4c2), Hex(0x0c3a33), Hex(0x06201c),
                Hex(0xffd84a), Hex(0xffd84a), Hex(0x1aa576), Hex(0x2a8f86)};
    case Category::Villain:
        return {Hex(0x12060a), Hex(0x7a1f1a), Hex(0xff8a55), Hex(0x1a0708), Hex(0x050202),
                Hex(0xff6a3d), Hex(0xffd84a), Hex(0xc0392b), Hex(0x3a0d10)};
    case Category::Robot:
        return {Hex(0x18222d), Hex(0x8097ab), Hex(0xd8f8ff), Hex(0x1c2630), Hex(0x0b1118),
                Hex(0x7fe6ff), Hex(0x7fe6ff), Hex(0x5c6f82), Hex(0x33414f)};
    case Category::Creature:
        return {Hex(0x2c4a24), Hex(0xf2b05e), Hex(0xfff0c4), Hex(0x263314), Hex(0x101806),
                Hex(0xffa040), Hex(0xffffff), Hex(0x97b145), Hex(0x4f6a2a)};
    case Category::PurpleDragon:
        return {Hex(0x160a1c), Hex(0x6a3a60), Hex(0xf2b8ff), Hex(0x241028), Hex(0x0c040e),
                Hex(0xe58af0), Hex(0xffd0ff), Hex(0xc86bd8), Hex(0x3a1e3c)};
    case Category::Bonus:
        return {Hex(0x0a2a4a), Hex(0x3f9fd0), Hex(0xffffff), Hex(0xc8f6ff), Hex(0x3aa8d8),
                Hex(0xffffff), Hex(0xffffff), Hex(0x7fe6ff), Hex(0x1d5a86)};
    }
    return {};
}

// One grey ramp serves all categories, which makes silver cards look alike whatever their subject.
// Bonus alone overrides six of the entries, because its body is light instead of dark.
Palette SilverPalette(Category c) {
    Palette p{Hex(0x262b31), Hex(0xaab3bd), Hex(0xffffff), Hex(0x2b3138), Hex(0x12161a),
              Hex(0xffffff), Hex(0xe8eef5), Hex(0xc9d1da), Hex(0x59626c)};
    if (c == Category::Bonus) { // a bright object needs the darker sky
        p.skyTop = Hex(0x14181d);
        p.skyBottom = Hex(0x4a525c);
        p.halo = Hex(0xc9d1da);
        p.bodyTop = Hex(0xf4f7fa);
        p.bodyBottom = Hex(0x8e99a5);
        p.scenery = Hex(0x3a424c);
    }
    return p;
}

} // namespace

// Draws from rnd in a fixed sequence. PaintCardArt hands the same generator on to the scene, the
// halo, the series extras and the figure, so adding, removing or reordering a draw here changes
// what all of them get. A Bonus card takes one number fewer, because the last mix is skipped for
// it.
Palette CategoryPalette(Category c, bool silver, PaintRandom& rnd) {
    Palette p = silver ? SilverPalette(c) : BasePalette(c);
    // Variation within the palette: the sky leans warmer or cooler, the halo a touch brighter.
    const Rgb warm = Hex(0xffb070), cool = Hex(0x6fb8ff);
    // The sign picks the colour and the size sets how much of it goes in: a lean of -0.08 mixes in
    // the cool blue at 0.08, or at 0.08 * 0.3 = 0.024 on a silver card, which keeps the grey
    // nearly neutral.
    double lean = rnd.Range(-0.16, 0.16);
    p.skyBottom = Mix(p.skyBottom, lean > 0 ? warm : cool, std::fabs(lean) * (silver ? 0.3 : 1.0));
    p.skyTop = Mix(p.skyTop, Hex(0x000000), rnd.Range(0.0, 0.25));
    // Uses skyTop after it was darkened on the line above, so distant scenery sinks towards the
    // same sky it stands against. The order of these two lines matters.
    p.scenery = Mix(p.scenery, p.skyTop, rnd.Range(0.0, 0.3));
    // Time of day: dawn, noon, dusk or storm light over the same place.
    static const Rgb tints[4] = {Hex(0xffc08a), Hex(0xbfe8ff), Hex(0xff8aa0), Hex(0x404a70)};
    // The bounds are the first and last index of tints. A longer table needs the upper bound and
    // the array size raised together.
    const Rgb tint = tints[rnd.Int(0, 3)];
    p.skyBottom = Mix(p.skyBottom, tint, rnd.Range(0.1, 0.35));
    p.skyTop = Mix(p.skyTop, tint, rnd.Range(0.0, 0.15));
    if (c != Category::Bonus) // the body keeps its darkness, but leans to the category colour
        p.bodyTop = Mix(p.bodyTop, p.scenery, rnd.Range(0.0, 0.3));
    return p;
}

// A fixed mapping, so the place depends on the category alone and the variation comes from the
// draws inside each scene. No category leads to Scene::Mist; a caller that wants it has to pass it
// to PaintScene itself.
Scene CategoryScene(Category c) {
    switch (c) {
    case Category::Hero: return Scene::Sky;
    case Category::Villain: return Scene::Rooftops;
    case Category::Robot: return Scene::Dock;
    case Category::Creature: return Scene::Cliff;
    case Category::PurpleDragon: return Scene::Lair;
    case Category::Bonus: return Scene::Crystal;
    }
    return Scene::Sky;
}

// --- Backgrounds ---

namespace {

// Three circles and a rounded bar are gathered into one path and filled once, so their overlaps do
// not turn denser at partial alpha. The new_sub_path calls stop cairo from joining the end of one
// circle to the start of the next with a line. With s = 100 the bar runs from x - 100 to x + 110,
// exactly where the outer circles end: -60 - 40 and 65 + 45.
void Cloud(cairo_t* cr, double x, double y, double s, const Rgb& c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, s * 0.55, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - s * 0.6, y + s * 0.18, s * 0.4, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.65, y + s * 0.15, s * 0.45, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    RoundedRect(cr, x - s * 1.0, y + s * 0.05, s * 2.1, s * 0.5, s * 0.25);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void SkyScene(cairo_t* cr, double w, double h, const Palette& pal, PaintRandom& rnd) {
    for (int i = 0, n = rnd.Int(3, 5); i < n; ++i)
        Cloud(cr, rnd.Range(0, w), rnd.Range(0.08, 0.6) * h, rnd.Range(0.08, 0.16) * w, Hex(0xffffff), rnd.Range(0.12, 0.25));
    // A far bridge between two cliff pillars: Windgrad is all bridges.
    double by = h * rnd.Range(0.7, 0.8);
    // The deck is a band between two parallel curves, the lower one 0.02h further down and traced
    // backwards to close the shape. The control points lie 0.05h below the ends, so the middle
    // sags by three quarters of that, 0.0375h.
    SetColor(cr, pal.scenery, 0.8);
    cairo_move_to(cr, 0, by);
    cairo_curve_to(cr, w * 0.3, by + h * 0.05, w * 0.7, by + h * 0.05, w, by);
    cairo_line_to(cr, w, by + h * 0.02);
    cairo_curve_to(cr, w * 0.7, by + h * 0.07, w * 0.3, by + h * 0.07, 0, by + h * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The pillars come after the bridge and their tops rise 0.02h to 0.04h above its ends, so they
    // cover the places where the deck meets the edge of the picture.
    for (double side : {0.0, 1.0}) {
        double px = side == 0 ? w * rnd.Range(0.0, 0.12) : w * rnd.Range(0.88, 1.0);
        cairo_move_to(cr, px - w * 0.1, h);
        cairo_line_to(cr, px - w * 0.06, by - h * 0.02);
        cairo_line_to(cr, px + w * 0.06, by - h * 0.04);
        cairo_line_to(cr, px + w * 0.1, h);
        cairo_close_path(cr);
        SetColor(cr, Mix(pal.scenery, pal.skyTop, 0.3), 0.95);
        cairo_fill(cr);
    }
}

// Houses are laid from just left of the picture until x passes the right edge. Each step is 0.9 to
// 1.05 house widths, giving slight overlaps or narrow gaps. The smallest step is 0.1w * 0.9 =
// 0.09w, so the loop ends after at most 12 houses. If the width range were lowered to zero, x
// might stop advancing.
void RooftopScene(cairo_t* cr, double w, double h, const Palette& pal, PaintRandom& rnd) {
    Glow(cr, w * rnd.Range(0.2, 0.8), h * rnd.Range(0.12, 0.25), w * 0.22, Hex(0xffc080), 0.35);
    double x = -w * 0.05;
    while (x < w) {
        double bw = w * rnd.Range(0.1, 0.2), bh = h * rnd.Range(0.18, 0.36);
        SetColor(cr, pal.scenery, 0.95);
        cairo_rectangle(cr, x, h - bh, bw, bh);
        cairo_fill(cr);
        if (rnd.Chance(0.5)) { // a gable roof
            // The eaves stick out 4 units on both sides. The triangle is left open because
            // cairo_fill closes it along the roofline.
            cairo_move_to(cr, x - 4, h - bh);
            cairo_line_to(cr, x + bw / 2, h - bh - bw * 0.4);
            cairo_line_to(cr, x + bw + 4, h - bh);
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i) // a few lit windows
            if (rnd.Chance(0.5)) {
                // A window starts between 0.2 and 0.7 of the house width and is 0.12 wide, so it
                // ends at 0.82 at the latest and stays on the wall. Its top is at most 0.9 of the
                // way up, below the roofline.
                SetColor(cr, Hex(0xffb347), 0.5);
                cairo_rectangle(cr, x + bw * rnd.Range(0.2, 0.7), h - bh * rnd.Range(0.3, 0.9), bw * 0.12, bw * 0.16);
                cairo_fill(cr);
            }
        x += bw * rnd.Range(0.9, 1.05);
    }
}

void DockScene(cairo_t* cr, double w, double h, const Palette& pal, PaintRandom& rnd) {
    // A crane on one side, the pier and water below.
    double side = rnd.Sign();
    // The side variable mirrors the whole crane. With the tower on the right at 0.85w the jib
    // reaches back to 0.35w; on the left it goes from 0.15w to 0.65w, so it points into the
    // picture either way.
    double cx = side > 0 ? w * 0.85 : w * 0.15;
    SetColor(cr, pal.scenery, 0.9);
    cairo_set_line_width(cr, w * 0.025);
    cairo_move_to(cr, cx, h * 0.82);
    cairo_line_to(cr, cx, h * 0.2);
    cairo_line_to(cr, cx - side * w * 0.5, h * 0.24);
    cairo_stroke(cr);
    cairo_set_line_width(cr, w * 0.006);
    // The jib drops from 0.2h to 0.24h over 0.5w, so 0.4w along it lies at 0.232h. The cable
    // starts at 0.235h, within the thick jib stroke, and shows no gap. Changing the jib's slope
    // means moving this point too.
    cairo_move_to(cr, cx - side * w * 0.4, h * 0.235);
    cairo_line_to(cr, cx - side * w * 0.4, h * 0.42);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - side * w * 0.4 - w * 0.03, h * 0.42, w * 0.06, h * 0.04);
    cairo_fill(cr);
    // The water is painted over the foot of the crane, and the ripples and pier posts follow on
    // top of it. Painted any later, it would hide them.
    FillVertical(cr, 0, h * 0.82, w, h * 0.18, Mix(pal.scenery, pal.skyBottom, 0.3), pal.skyTop);
    SetColor(cr, Hex(0xffffff), 0.12);
    cairo_set_line_width(cr, h * 0.004);
    for (int i = 0; i < 6; ++i) {
        // The lines sit from 0.85h down to 0.975h. A start of at most 0.7w plus a length of at
        // most 0.3w ends at the right edge and not beyond it.
        double y = h * (0.85 + i * 0.025), x0 = rnd.Range(0, w * 0.7);
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0 + rnd.Range(w * 0.1, w * 0.3), y);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) {
        SetColor(cr, pal.scenery, 1);
        cairo_rectangle(cr, w * (0.05 + i * 0.22), h * 0.8, w * 0.03, h * 0.1);
        cairo_fill(cr);
    }
}

void CliffScene(cairo_t* cr, double w, double h, const Palette& pal, PaintRandom& rnd) {
    // The glow comes first so that the two cliffs cut into it and read as dark shapes against the
    // light.
    Glow(cr, w * rnd.Range(0.3, 0.7), h * 0.62, w * 0.45, Hex(0xffe0a0), 0.3);
    for (double side : {-1.0, 1.0}) {
        double edge = side < 0 ? 0 : w;
        double reach = w * rnd.Range(0.22, 0.34);
        cairo_move_to(cr, edge, h * rnd.Range(0.3, 0.45));
        int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            double t = static_cast<double>(i) / steps;
            // The cliff widens until t = 0.6 and then keeps its full reach: the five steps give
            // 1/3, 2/3, 1, 1 and 1 of it. The sideways jitter pushes points back towards the edge,
            // so reach is the true limit. Steps are 0.1h apart and the vertical jitter is 0.03h at
            // most, so the points keep descending and the outline does not fold over itself.
            cairo_line_to(cr, edge - side * reach * (t < 0.6 ? t / 0.6 : 1.0) + side * rnd.Range(0, w * 0.04),
                          h * (0.4 + 0.5 * t) + rnd.Range(-h * 0.03, h * 0.03));
        }
        cairo_line_to(cr, edge, h);
        cairo_close_path(cr);
        SetColor(cr, pal.scenery, 0.95);
        cairo_fill(cr);
    }
    // Grass rim at the bottom
    cairo_move_to(cr, 0, h);
    // The open curve is closed along the bottom edge by cairo_fill. Its control points are 0.1h
    // up, so the rim rises to 0.075h in the middle.
    cairo_curve_to(cr, w * 0.3, h * 0.9, w * 0.7, h * 0.9, w, h);
    SetColor(cr, Mix(pal.scenery, Hex(0x000000), 0.3), 1);
    cairo_fill(cr);
}

void LairScene(cairo_t* cr, double w, double h, const Palette& pal, PaintRandom& rnd) {
    // The cave mouth: dark walls around an arch of dusk, crystals on the floor.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w * 0.08, h);
    cairo_curve_to(cr, w * 0.02, h * 0.2, w * 0.98, h * 0.2, w * 0.92, h);
    cairo_close_path(cr);
    // Under the even-odd rule the arch lies inside two outlines and stays unpainted, so the sky
    // gradient from PaintScene shows through the cave mouth. The arch peaks at about 0.4h, since
    // the control points at 0.2h pull the curve just three quarters of the way.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, pal.scenery, 0.9);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0, n = rnd.Int(4, 7); i < n; ++i) {
        double x = rnd.Range(0, w), s = rnd.Range(0.03, 0.07) * w, y = h * rnd.Range(0.9, 1.0);
        cairo_move_to(cr, x - s * 0.5, y);
        cairo_line_to(cr, x, y - s * 2.6);
        cairo_line_to(cr, x + s * 0.5, y);
        cairo_close_path(cr);
        SetColor(cr, pal.accent, 0.55);
        cairo_fill(cr);
    }
}

void CrystalScene(cairo_t* cr, double w, double h, const Palette& pal, PaintRandom& rnd) {
    // Rays from the centre: a find, a stroke of luck.
    int rays = rnd.Int(10, 16);
    double off = rnd.Range(0, M_PI);
    // R is the full diagonal, so a ray starting near the centre ends outside the picture whatever
    // its angle, and its cut-off end stays out of sight.
    double cx = w / 2, cy = h * 0.52, R = std::hypot(w, h);
    for (int i = 0; i < rays; ++i) {
        // Rays are evenly spaced and 0.16 radians wide. Even with 16 of them the spacing is 2 * pi
        // / 16, about 0.39, so neighbours do not overlap and the faint white stays even.
        double a = off + i * 2 * M_PI / rays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a - 0.08), cy + R * std::sin(a - 0.08));
        cairo_line_to(cr, cx + R * std::cos(a + 0.08), cy + R * std::sin(a + 0.08));
        cairo_close_path(cr);
        SetColor(cr, Hex(0xffffff), 0.07);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i)
        Cloud(cr, rnd.Range(0, w), h * rnd.Range(0.78, 0.95), w * rnd.Range(0.14, 0.22), pal.scenery, 0.7);
}

// The palette is unnamed because the mist is plain white; the parameter keeps the signature the
// same as the other scene painters. The look of the sky still comes from the gradient laid down
// beforehand.
void MistScene(cairo_t* cr, double w, double h, const Palette& /*pal*/, PaintRandom& rnd) {
    for (int i = 0; i < 7; ++i)
        Cloud(cr, rnd.Range(0, w), h * rnd.Range(0.2, 1.0), w * rnd.Range(0.1, 0.2), Hex(0xffffff), 0.16);
}

} // namespace

// The gradient covers the whole picture first, then exactly one scene is drawn on it. The save and
// restore pair keeps line widths, colours and the fill rule from reaching later layers. cairo_save
// does not store the current path, so a scene painter must finish with a fill or stroke that uses
// its path up.
void PaintScene(cairo_t* cr, Scene scene, double w, double h, const Palette& pal, PaintRandom& rnd) {
    cairo_save(cr);
    FillVertical(cr, 0, 0, w, h, pal.skyTop, pal.skyBottom);
    switch (scene) {
    case Scene::Sky: SkyScene(cr, w, h, pal, rnd); break;
    case Scene::Rooftops: RooftopScene(cr, w, h, pal, rnd); break;
    case Scene::Dock: DockScene(cr, w, h, pal, rnd); break;
    case Scene::Cliff: CliffScene(cr, w, h, pal, rnd); break;
    case Scene::Lair: LairScene(cr, w, h, pal, rnd); break;
    case Scene::Crystal: CrystalScene(cr, w, h, pal, rnd); break;
    case Scene::Mist: MistScene(cr, w, h, pal, rnd); break;
    }
    cairo_restore(cr);
}

// Takes no random numbers, so the grid is the same for all cards that share a pattern and size.
// Distances derive from the width, nine steps across, while the loops run on until the height is
// covered as well.
void PaintPattern(cairo_t* cr, Pattern pattern, double w, double h, const Rgb& ink, double alpha) {
    cairo_save(cr);
    SetColor(cr, ink, alpha);
    const double step = w / 9;
    switch (pattern) {
    case Pattern::None: break;
    case Pattern::Lights: // lanterns strung in rows: the lights of the city
        for (int row = 0; row * step < h; ++row)
            for (int col = -1; col * step < w + step; ++col) {
                // Odd rows move right by half a step, which staggers the dots. Columns start at -1
                // and run a step past the width so the shift leaves no bare strip at either side.
                double x = col * step + (row % 2) * step / 2, y = row * step;
                cairo_arc(cr, x, y, step * 0.09, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        break;
    case Pattern::SkyFront: // wind lines slanting across: the storm front
        cairo_set_line_width(cr, step * 0.08);
        // A line leans 0.6h to the right on its way up, so lines that start left of the picture
        // still cross its upper part. Starting at -h covers that with room to spare.
        for (double x = -h; x < w; x += step * 0.8) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + h * 0.6, 0);
        }
        cairo_stroke(cr);
        break;
    case Pattern::Silver: // a fine lattice of diamonds
        cairo_set_line_width(cr, step * 0.04);
        // One loop draws both diagonals: those going right need starts from -h, those going left
        // need starts up to w + h. All lines go into one path and are stroked once, so the
        // crossings do not come out brighter than the lines at partial alpha.
        for (double x = -h; x < w + h; x += step) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + h, h);
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x - h, h);
        }
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

// --- Motifs ---

namespace {

// The motifs use fixed picture units around this centre line and ground line, unlike the scenes,
// which work in fractions of w and h. PaintCardArt scales the figure about the point (Cx, Ground)
// and puts the shadow there, so a motif has to stand on Ground to meet its shadow.
constexpr double Cx = 310;
constexpr double Ground = 840;

void Hero(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    // The measures are drawn before the lambdas and captured by them. The shield outline is traced
    // twice, in the silhouette and again as a clip for the emblem, and both passes must use the
    // same values.
    const double sw = rnd.Range(150, 200), headR = rnd.Range(46, 58), flare = rnd.Range(240, 300);
    const double side = rnd.Sign(), reach = rnd.Range(40, 90), handY = rnd.Range(170, 240);
    const bool kite = rnd.Chance(0.5), cap = rnd.Chance(0.4);
    const double shieldR = rnd.Range(78, 96);
    const int held = rnd.Int(0, 2); // 0: a crystal held high, 1: a lantern staff, 2: a signal flag
    const double headY = 350, shoulderY = 430, waistY = 630;
    // The raised hand goes to one side and the shield to the other. With side = 1, sw = 160 and
    // reach = 60, the hand is at 310 + 80 + 60 = 450 and the shield at 310 - 80 - 25 = 205.
    const double hx = Cx + side * (sw / 2 + reach), sx = Cx - side * (sw / 2 + 25), sy = rnd.Range(540, 600);
    auto shieldPath = [&](cairo_t* c) {
        // Lays down the outline without painting it, so the caller can either fill it or clip to
        // it. The kite form is taller than the round one: with a radius of 80 its upper corners
        // are 64 above the centre and its point 100 below.
        if (kite) {
            cairo_new_sub_path(c);
            cairo_move_to(c, sx - shieldR, sy - shieldR * 0.8);
            cairo_curve_to(c, sx - shieldR * 0.3, sy - shieldR * 1.05, sx + shieldR * 0.3, sy - shieldR * 1.05, sx + shieldR, sy - shieldR * 0.8);
            cairo_curve_to(c, sx + shieldR, sy + shieldR * 0.3, sx + shieldR * 0.4, sy + shieldR * 0.9, sx, sy + shieldR * 1.25);
            cairo_curve_to(c, sx - shieldR * 0.4, sy + shieldR * 0.9, sx - shieldR, sy + shieldR * 0.3, sx - shieldR, sy - shieldR * 0.8);
            cairo_close_path(c);
        } else {
            cairo_new_sub_path(c);
            cairo_arc(c, sx, sy, shieldR, 0, 2 * M_PI);
        }
    };
    // The cape streams out in the wind, away from the raised arm, as its own lighter shape.
    const double hem = rnd.Range(720, 790);
    auto cape = [&](cairo_t* c) {
        const double far = Cx - side * flare, near = Cx + side * sw * 0.3;
        cairo_move_to(c, Cx - side * sw / 2, shoulderY - 6);
        cairo_curve_to(c, Cx - side * sw, shoulderY + 60, far - side * 40, hem - 200, far - side * 30, hem - 20);
        const int points = 3;
        for (int i = 1; i <= points; ++i) {
            double t0 = static_cast<double>(i - 1) / points, t1 = static_cast<double>(i) / points;
            // The hem is split into three scallops from the far corner to the near one. With side
            // = 1, flare = 270 and sw = 160 it runs from 40 to 358, and the scallops end at 146,
            // 252 and 358. The end points also climb by 20 * t1, so the hem lifts towards the
            // body.
            double x0 = far + (near - far) * t0, x1 = far + (near - far) * t1;
            cairo_curve_to(c, x0 + (x1 - x0) * 0.3, hem - 50, x0 + (x1 - x0) * 0.6, hem + 10, x1, hem - 10 - 20 * t1);
        }
        cairo_curve_to(c, near, 600, Cx + side * sw * 0.4, 500, Cx + side * sw / 2, shoulderY - 6);
        cairo_close_path(c);
        cairo_fill(c);
    };
    Palette capePal = pal;
    // The cape leans to the scenery colour, more at the top than at the bottom, to set it apart
    // from the body. It is painted before the body silhouette, which then covers its inner edge.
    capePal.bodyTop = Mix(pal.scenery, pal.bodyTop, 0.35);
    capePal.bodyBottom = Mix(pal.scenery, pal.bodyBottom, 0.6);
    Silhouette(cr, cape, capePal, shoulderY, hem, 7, 0.3);
    // The body is built from overlapping pieces, each filled as soon as it is traced. The lambda
    // chooses no colours itself; they come from the palette given to Silhouette. New parts should
    // overlap their neighbours so that no gap shows at the joints.
    auto shape = [&](cairo_t* c) {
        // Torso, legs, head
        cairo_move_to(c, Cx - sw / 2, shoulderY - 10);
        cairo_line_to(c, Cx + sw / 2, shoulderY - 10);
        cairo_line_to(c, Cx + sw * 0.34, waistY);
        cairo_line_to(c, Cx - sw * 0.34, waistY);
        cairo_close_path(c);
        cairo_fill(c);
        ThickLine(c, Cx - sw * 0.2, waistY, Cx - sw * 0.3, Ground - 20, 54);
        ThickLine(c, Cx + sw * 0.2, waistY, Cx + sw * 0.3, Ground - 20, 54);
        cairo_arc(c, Cx, headY, headR, 0, 2 * M_PI);
        cairo_fill(c);
        ThickLine(c, Cx, headY + headR * 0.6, Cx, shoulderY, headR * 0.8); // neck
        if (cap) { // an aviator's cap with a brim
            Ellipse(c, Cx, headY - headR * 0.45, headR * 1.1, headR * 0.6);
            cairo_fill(c);
        } else { // a tuft of hair swept by the wind
            cairo_move_to(c, Cx - headR, headY - headR * 0.2);
            cairo_curve_to(c, Cx - headR, headY - headR * 1.6, Cx + headR * 1.5, headY - headR * 1.5, Cx + side * headR * 1.9, headY - headR * 0.9);
            cairo_curve_to(c, Cx + headR * 0.6, headY - headR * 0.7, Cx, headY - headR * 0.5, Cx - headR, headY - headR * 0.2);
            cairo_fill(c);
        }
        // The raised arm, upward pose
        ThickLine(c, Cx + side * sw * 0.42, shoulderY + 10, hx, handY + 70, 40);
        // The elbow at (hx, handY + 70) is shared by both arm strokes, and the hand sits at hx -
        // side * 6. The staff, the pennant pole and the highlights painted later all repeat that
        // hand position, so they have to move together with it.
        ThickLine(c, hx, handY + 70, hx - side * 6, handY, 36);
        cairo_arc(c, hx - side * 6, handY, 26, 0, 2 * M_PI);
        cairo_fill(c);
        if (held == 1) { // the staff runs from hand to ground
            ThickLine(c, hx - side * 6, handY - 60, hx - side * 2, Ground - 10, 14);
        } else if (held == 2) { // a pennant on a short pole
            ThickLine(c, hx - side * 6, handY + 40, hx - side * 6, handY - 120, 12);
            cairo_move_to(c, hx - side * 6, handY - 120);
            cairo_curve_to(c, hx + side * 40, handY - 130, hx + side * 80, handY - 90, hx + side * 120, handY - 100);
            cairo_curve_to(c, hx + side * 80, handY - 60, hx + side * 40, handY - 80, hx - side * 6, handY - 60);
            cairo_close_path(c);
            cairo_fill(c);
        }
        // Shield arm and shield
        ThickLine(c, Cx - side * sw * 0.42, shoulderY + 10, sx, sy - 20, 40);
        shieldPath(c);
        cairo_fill(c);
    };
    Silhouette(cr, shape, pal, 260, Ground, 9, 0.5);
    // Shield emblem and the crystal held high: the two bright spots of the picture
    cairo_save(cr);
    // The clip keeps the ring and star inside the shield, whichever form it has. Clips can just be
    // narrowed, so the surrounding save and restore is what removes it; without them all later
    // drawing would be cut to the shield.
    shieldPath(cr);
    cairo_clip(cr);
    SetColor(cr, pal.accent, 0.95);
    cairo_set_line_width(cr, 12);
    cairo_new_path(cr);
    cairo_arc(cr, sx, sy, shieldR * 0.62, 0, 2 * M_PI);
    cairo_stroke(cr);
    StarPath(cr, sx, sy, shieldR * 0.42, shieldR * 0.18, rnd.Int(4, 6), 0);
    cairo_fill(cr);
    cairo_restore(cr);
    double gx = hx - side * 6, gy = handY - 44;
    if (held == 1) { // the lantern at the staff's head
        // The staff ends at handY - 60. The lantern box spans 30 above to 26 below gy, that is
        // handY - 110 to handY - 54, and so overlaps the staff by 6 units.
        gy = handY - 80;
        Glow(cr, gx, gy, 110, pal.accent, 0.8);
        RoundedRect(cr, gx - 22, gy - 30, 44, 56, 10);
        SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.55));
        cairo_fill(cr);
        // Leaves before the crystal is drawn, since the hand holds one thing. The save around the
        // emblem has been restored by now, so returning here keeps cairo's state stack balanced;
        // the pennant branch relies on the same.
        return;
    }
    if (held == 2) { // the pennant stripe catches the light
        cairo_move_to(cr, hx - side * 6, handY - 110);
        cairo_curve_to(cr, hx + side * 40, handY - 118, hx + side * 70, handY - 88, hx + side * 100, handY - 96);
        cairo_set_line_width(cr, 8);
        SetColor(cr, pal.accent);
        cairo_stroke(cr);
        return;
    }
    Glow(cr, gx, gy, 90, pal.accent, 0.7);
    // The crystal's lower tip is at gy + 30 = handY - 14. The hand is a circle of radius 26 around
    // handY, so the tip reaches into it and the crystal looks held.
    cairo_move_to(cr, gx, gy - 34);
    cairo_line_to(cr, gx + 20, gy);
    cairo_line_to(cr, gx, gy + 30);
    cairo_line_to(cr, gx - 20, gy);
    cairo_close_path(cr);
    SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.5));
    cairo_fill(cr);
}

void Villain(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double mw = rnd.Range(95, 125), mh = rnd.Range(105, 130), headY = rnd.Range(380, 420);
    // hornCurl moves the inner control points of both horn edges: 40 draws them towards the centre
    // and -40 lets them run closer to the tip, bending the horns differently while root and tip
    // stay put.
    const double hornSpan = rnd.Range(150, 215), hornTop = rnd.Range(150, 230), hornCurl = rnd.Range(-40, 40);
    const bool hat = rnd.Chance(0.3), cane = rnd.Chance(0.5);
    const double cloak = rnd.Range(200, 250), caneSide = rnd.Sign(), caneTop = rnd.Range(430, 520);
    auto shape = [&](cairo_t* c) {
        // A high-collared cloak
        cairo_move_to(c, Cx - 80, headY + mh * 0.6);
        cairo_curve_to(c, Cx - cloak, headY + 200, Cx - cloak - 20, 700, Cx - cloak, Ground);
        cairo_line_to(c, Cx + cloak, Ground);
        cairo_curve_to(c, Cx + cloak + 20, 700, Cx + cloak, headY + 200, Cx + 80, headY + mh * 0.6);
        cairo_close_path(c);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) { // collar points
            cairo_move_to(c, Cx + s * 60, headY + mh * 0.7);
            cairo_line_to(c, Cx + s * (mw + 70), headY - 10);
            cairo_line_to(c, Cx + s * (mw + 40), headY + mh + 40);
            cairo_close_path(c);
            cairo_fill(c);
        }
        // Mask: wide at the brow, pointed at the chin
        cairo_move_to(c, Cx - mw, headY - mh * 0.4);
        // The brow is one curve whose control points lie 1.1 mh above headY, so the mask tops out
        // at about 0.93 mh. The chin ends at 1.05 mh below.
        cairo_curve_to(c, Cx - mw, headY - mh * 1.1, Cx + mw, headY - mh * 1.1, Cx + mw, headY - mh * 0.4);
        cairo_curve_to(c, Cx + mw, headY + mh * 0.4, Cx + mw * 0.4, headY + mh, Cx, headY + mh * 1.05);
        cairo_curve_to(c, Cx - mw * 0.4, headY + mh, Cx - mw, headY + mh * 0.4, Cx - mw, headY - mh * 0.4);
        cairo_close_path(c);
        cairo_fill(c);
        // Horns sweeping out and up
        for (double s : {-1.0, 1.0}) {
            // The factor s mirrors one set of formulas for both horns. The root at 0.75 mh above
            // headY lies inside the mask, so horn and mask merge into one shape without a seam.
            double bx = Cx + s * mw * 0.55, by = headY - mh * 0.75;
            double tx = Cx + s * hornSpan, ty = hornTop;
            cairo_move_to(c, bx - s * 32, by + 10);
            cairo_curve_to(c, bx + s * 20, by - 90, tx - s * (60 + hornCurl), ty + 60, tx, ty);
            cairo_curve_to(c, tx - s * (20 + hornCurl), ty + 90, bx + s * 60, by - 20, bx + s * 40, by + 20);
            cairo_close_path(c);
            cairo_fill(c);
        }
        if (cane) { // a showman's cane, held out from the cloak
            const double x = Cx + caneSide * (cloak + 30);
            // The sleeve starts 40 units inside the cloak's edge and ends 30 outside it, on the
            // cane. The overlap with the cloak is what makes the arm look attached.
            ThickLine(c, Cx + caneSide * (cloak - 40), caneTop + 90, x, caneTop + 40, 34);
            ThickLine(c, x, caneTop, x + caneSide * 10, Ground, 14);
            cairo_arc(c, x, caneTop - 6, 24, 0, 2 * M_PI);
            cairo_fill(c);
        }
        if (hat) { // a showman's top hat between the horns
            cairo_rectangle(c, Cx - mw * 0.55, headY - mh * 1.6, mw * 1.1, mh * 0.9);
            cairo_fill(c);
            Ellipse(c, Cx, headY - mh * 0.75, mw * 0.95, 16);
            cairo_fill(c);
        }
    };
    // Smoke behind the figure
    for (int i = 0; i < 7; ++i) {
        // These seven puffs are painted before the silhouette and so stay behind it. Each has its
        // own fill, which lets overlapping puffs build up into thicker smoke, unlike the single
        // fill in Cloud.
        double x = Cx + rnd.Range(-260, 260), y = rnd.Range(620, 860), r = rnd.Range(50, 95);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColor(cr, Mix(pal.detail, Hex(0x555555), 0.5), 0.35);
        cairo_fill(cr);
    }
    Silhouette(cr, shape, pal, 200, Ground, 9, 0.6);
    // Eye slits and grin
    for (double s : {-1.0, 1.0}) {
        // The inner corner lies 38 units inward from the eye centre. At the smallest mask, mw =
        // 95, that centre is 39.9 from the middle, so the two slits stop just short of each other.
        // A mask narrower than about 91 would make them cross.
        double ex = Cx + s * mw * 0.42, ey = headY - mh * 0.1;
        Glow(cr, ex, ey, 60, pal.accent, 0.55);
        cairo_move_to(cr, ex - s * 38, ey - 20);
        cairo_line_to(cr, ex + s * 34, ey + 4);
        cairo_line_to(cr, ex - s * 26, ey + 14);
        cairo_close_path(cr);
        SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.4));
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, Cx - mw * 0.45, headY + mh * 0.38);
    cairo_curve_to(cr, Cx - mw * 0.2, headY + mh * 0.62, Cx + mw * 0.2, headY + mh * 0.62, Cx + mw * 0.45, headY + mh * 0.38);
    SetColor(cr, pal.rim, 0.9);
    cairo_stroke(cr);
    // Smoke curling in front, lighter
    for (int i = 0; i < 4; ++i) {
        double x = Cx + rnd.Range(-280, 280), y = rnd.Range(700, 880), r = rnd.Range(40, 80);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColor(cr, Hex(0x8a7070), 0.25);
        cairo_fill(cr);
    }
}

void Robot(cairo_t* cr, const Palette& pal, PaintRandom& rnd, bool shredder) {
    const double bw = rnd.Range(220, 300), bh = rnd.Range(200, 250), hw = rnd.Range(150, 220), hh = rnd.Range(110, 140);
    const int eyes = rnd.Int(1, 3), antennas = rnd.Int(1, 2);
    const bool treads = rnd.Chance(0.5);
    // Works upward from a fixed base: with treads the body ends at 720, where they begin, and with
    // legs it ends 20 higher. For bh = 220 and hh = 120 on treads the body starts at 500 and the
    // head at 500 - 30 - 120 = 350. The neck is 40 long and bridges the gap of 30 with 5 units of
    // overlap at both ends.
    const double bodyY = 720 - bh - (treads ? 0 : 20), headY = bodyY - 30 - hh;
    const double armDrop = rnd.Range(-60, 80);
    auto shape = [&](cairo_t* c) {
        RoundedRect(c, Cx - bw / 2, bodyY, bw, bh, 26);
        cairo_fill(c);
        RoundedRect(c, Cx - hw / 2, headY, hw, hh, 22);
        cairo_fill(c);
        cairo_rectangle(c, Cx - 26, headY + hh - 5, 52, 40);
        cairo_fill(c);
        for (int i = 0; i < antennas; ++i) {
            // A single antenna stands on the centre line and rises straight, because its lean is
            // 0.4 of its distance from the centre. With two and hw = 200 they start at 250 and 370
            // and lean outwards to 226 and 394. The glowing bulbs are placed later by the same
            // formulas, so both copies must change together.
            double ax = antennas == 1 ? Cx : Cx + (i == 0 ? -hw * 0.3 : hw * 0.3);
            ThickLine(c, ax, headY, ax + (ax - Cx) * 0.4, headY - 80, 10);
            cairo_arc(c, ax + (ax - Cx) * 0.4, headY - 88, 17, 0, 2 * M_PI);
            cairo_fill(c);
        }
        for (double s : {-1.0, 1.0}) { // arms with claws
            double shx = Cx + s * (bw / 2 + 6), shy = bodyY + 40;
            // Multiplying the drop by s moves the arms in opposite directions: a drop of 40 puts
            // one elbow 130 below the shoulder and the other 50, which gives the robot a gesture
            // instead of a stiff pose.
            double ex = shx + s * 70, ey = shy + 90 + armDrop * s;
            ThickLine(c, shx, shy, ex, ey, 34);
            ThickLine(c, ex, ey, ex + s * 10, ey + 70, 30);
            ThickLine(c, ex + s * 10, ey + 70, ex + s * 40, ey + 110, 16);
            ThickLine(c, ex + s * 10, ey + 70, ex - s * 16, ey + 112, 16);
        }
        if (treads) {
            // The corner radius is half the height, 60 of 120 units, which turns both ends of the
            // treads into half circles.
            RoundedRect(c, Cx - bw * 0.6, 720, bw * 1.2, Ground - 720, (Ground - 720) / 2);
            cairo_fill(c);
        } else {
            ThickLine(c, Cx - bw * 0.25, bodyY + bh, Cx - bw * 0.28, Ground - 24, 44);
            ThickLine(c, Cx + bw * 0.25, bodyY + bh, Cx + bw * 0.28, Ground - 24, 44);
            RoundedRect(c, Cx - bw * 0.28 - 44, Ground - 40, 88, 40, 14);
            RoundedRect(c, Cx + bw * 0.28 - 44, Ground - 40, 88, 40, 14);
            cairo_fill(c);
        }
    };
    Silhouette(cr, shape, pal, headY - 90, Ground, 8, 0.5);
    // Panel seams, lamp eyes, the chest lamp, antenna bulbs
    SetColor(cr, pal.rim, 0.35);
    cairo_set_line_width(cr, 4);
    RoundedRect(cr, Cx - bw / 2 + 22, bodyY + 22, bw - 44, bh - 44, 14);
    cairo_stroke(cr);
    cairo_move_to(cr, Cx, bodyY + 22);
    cairo_line_to(cr, Cx, bodyY + bh - 22);
    cairo_stroke(cr);
    for (int i = 0; i < eyes; ++i) {
        // Eyes are spread evenly about the centre by subtracting (eyes - 1) / 2. With hw = 200 two
        // eyes sit at -42 and 42, and three at -60, 0 and 60.
        double ex = Cx + (eyes == 1 ? 0 : (i - (eyes - 1) / 2.0) * hw * (eyes == 2 ? 0.42 : 0.3));
        GlowEye(cr, ex, headY + hh * 0.45, eyes == 1 ? 28 : 20, pal.accent);
    }
    for (int i = 0; i < antennas; ++i) {
        double ax = antennas == 1 ? Cx : Cx + (i == 0 ? -hw * 0.3 : hw * 0.3);
        GlowEye(cr, ax + (ax - Cx) * 0.4, headY - 88, 9, pal.accent);
    }
    if (shredder) { // shredders: a spinning saw in the chest and a toothed jaw
        // Sizing by the smaller side keeps the saw inside the chest. Its centre is at 0.55 of the
        // body height and its radius at most 0.34 of it, so it ends at 0.89 of the height or
        // above.
        double gx = Cx, gy = bodyY + bh * 0.55, r = std::fmin(bw, bh) * 0.34;
        GearPath(cr, gx, gy, r, r * 0.8, 14);
        SetColor(cr, pal.accent, 0.9);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, gx, gy, r * 0.35, 0, 2 * M_PI);
        SetColor(cr, pal.bodyBottom);
        cairo_fill(cr);
        cairo_move_to(cr, Cx - hw * 0.35, headY + hh * 0.78);
        // Seven points alternate between 0.76 and 0.92 of the head height across 0.7 of its width,
        // giving a zigzag of teeth.
        for (int i = 0; i <= 6; ++i)
            cairo_line_to(cr, Cx - hw * 0.35 + i * hw * 0.7 / 6, headY + hh * (i % 2 ? 0.92 : 0.76));
        SetColor(cr, pal.accent, 0.9);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else {
        // This branch takes one more random number than the shredder's. That disturbs nothing in
        // PaintCardArt, where the figure is the last to draw from the generator.
        GlowEye(cr, Cx + bw * 0.25, bodyY + bh * 0.3, 12, rnd.Chance(0.5) ? Hex(0xffd84a) : pal.accent);
    }
}

void Creature(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    // The body's centre is derived from its height so that its underside stays 40 units above the
    // ground: with ry = 180 the centre is at 620 and the underside at 800. The feet fill the space
    // below.
    const double rx = rnd.Range(165, 220), ry = rnd.Range(150, 205), cy = Ground - ry - 40;
    // The second chance is tried just when the first fails. One eye has a share of 20 percent,
    // three eyes 15 percent of the remaining 80, which is 12, and two eyes the other 68.
    const int eyes = rnd.Chance(0.2) ? 1 : (rnd.Chance(0.15) ? 3 : 2);
    const int horns = rnd.Int(0, 2); // 0: ears, 1: horns, 2: lantern stalk
    const double hornLen = rnd.Range(70, 120);
    const bool tail = rnd.Chance(0.5);
    const double tailSide = rnd.Sign();
    auto shape = [&](cairo_t* c) {
        Ellipse(c, Cx, cy, rx, ry);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) { // feet
            Ellipse(c, Cx + s * rx * 0.5, Ground - 30, rx * 0.3, 34);
            cairo_fill(c);
        }
        for (double s : {-1.0, 1.0}) {
            // Ears and horns share this root, set 0.8 ry above the centre. At half the body's
            // width the outline is about 0.87 ry high, so the root is inside the body and the
            // parts join without a gap.
            double bx = Cx + s * rx * 0.5, by = cy - ry * 0.8;
            if (horns == 0) {
                Ellipse(c, bx + s * 20, by - 20, 42, 62);
                cairo_fill(c);
            } else if (horns == 1) {
                cairo_move_to(c, bx - s * 30, by + 20);
                cairo_curve_to(c, bx, by - hornLen * 0.6, bx + s * hornLen * 0.6, by - hornLen, bx + s * hornLen * 0.8, by - hornLen * 1.1);
                cairo_curve_to(c, bx + s * hornLen * 0.3, by - hornLen * 0.5, bx + s * 40, by, bx + s * 36, by + 30);
                cairo_close_path(c);
                cairo_fill(c);
            }
        }
        if (horns == 2) {
            cairo_set_line_width(c, 12);
            cairo_move_to(c, Cx, cy - ry * 0.9);
            // The stalk ends at (Cx + 140, cy - ry - 60). The lamp painted after the silhouette is
            // centred 10 units lower with a radius of 20, so it covers the stroke's end; moving
            // one means moving the other.
            cairo_curve_to(c, Cx + 30, cy - ry - 80, Cx + 110, cy - ry - 120, Cx + 140, cy - ry - 60);
            cairo_stroke(c);
        }
        if (tail) {
            cairo_set_line_width(c, 34);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(c, Cx + tailSide * rx * 0.8, cy + ry * 0.4);
            cairo_curve_to(c, Cx + tailSide * (rx + 90), cy + ry * 0.5, Cx + tailSide * (rx + 110), cy - 40, Cx + tailSide * (rx + 60), cy - 80);
            cairo_stroke(c);
        }
    };
    Silhouette(cr, shape, pal, cy - ry - 120, Ground, 9, 0.5);
    if (horns == 2) GlowEye(cr, Cx + 140, cy - ry - 50, 20, pal.rim);
    // Belly patch
    Ellipse(cr, Cx, cy + ry * 0.35, rx * 0.55, ry * 0.45);
    SetColor(cr, pal.rim, 0.18);
    cairo_fill(cr);
    // Big eyes: the face is the whole point
    const double eyeR = eyes == 1 ? rx * 0.34 : rx * 0.24;
    // One value serves all the eyes, so they look the same way.
    const double look = rnd.Range(-0.3, 0.3);
    for (int i = 0; i < eyes; ++i) {
        // Spacing and eye size both scale with rx, so the eyes stay clear of each other at any
        // body size. With rx = 200 two eyes sit 124 apart with a radius of 48. Three sit 100
        // apart, the outer ones shrunk to 40.8 and the middle one raised.
        double ex = Cx + (eyes == 1 ? 0 : (i - (eyes - 1) / 2.0) * rx * (eyes == 2 ? 0.62 : 0.5));
        double ey = cy - ry * 0.25 - (eyes == 3 && i == 1 ? ry * 0.18 : 0);
        double r = eyes == 3 && i != 1 ? eyeR * 0.85 : eyeR;
        BigEye(cr, ex, ey, r, look);
    }
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, Cx - 30, cy + ry * 0.15);
    cairo_curve_to(cr, Cx - 10, cy + ry * 0.25, Cx + 10, cy + ry * 0.25, Cx + 30, cy + ry * 0.15);
    SetColor(cr, pal.rim, 0.8);
    cairo_stroke(cr);
}

void Dragon(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double span = rnd.Range(250, 300), wingTop = rnd.Range(170, 250), shoulderY = rnd.Range(440, 480);
    const bool coiled = rnd.Chance(0.55);
    const double side = rnd.Sign(), headX = Cx + side * rnd.Range(30, 70), headY = rnd.Range(195, 235);
    const int scallops = rnd.Int(3, 4);
    const double coilW = rnd.Range(70, 92);
    auto wing = [&](cairo_t* c, double s) {
        double tipX = Cx + s * span, tipY = wingTop;
        cairo_move_to(c, Cx + s * 50, shoulderY - 20);
        cairo_curve_to(c, Cx + s * 130, shoulderY - 130, tipX - s * 90, tipY + 10, tipX, tipY);
        double lowX = Cx + s * 50, lowY = shoulderY + 120;
        for (int i = 1; i <= scallops; ++i) {
            double t0 = static_cast<double>(i - 1) / scallops, t1 = static_cast<double>(i) / scallops;
            // The lower edge follows a straight line from the wing tip to a point near the body,
            // bowed down by up to 40 units at its middle. For a span of 270, wingTop 200 and
            // shoulderY 460, three scallops put the first point at t = 1/3: x = 580 - 73.3 = 506.7
            // and y = 200 + 126.7 + 34.6 = 361.3.
            double x0 = tipX + (lowX - tipX) * t0, y0 = tipY + (lowY - tipY) * t0 + 40 * std::sin(t0 * M_PI);
            double x1 = tipX + (lowX - tipX) * t1, y1 = tipY + (lowY - tipY) * t1 + 40 * std::sin(t1 * M_PI);
            // The doubled control point lies 36 above the middle of each piece, so the skin is
            // drawn up between the points and they stand out as wing fingers.
            double mx = (x0 + x1) / 2 - s * 10, my = (y0 + y1) / 2 - 36;
            cairo_curve_to(c, mx, my, mx, my, x1, y1);
        }
        cairo_close_path(c);
        cairo_fill(c);
    };
    auto shape = [&](cairo_t* c) {
        wing(c, -1);
        wing(c, 1);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        if (coiled) { // an S of coils from the ground up to the neck
            cairo_set_line_width(c, coilW * 1.5);
            cairo_move_to(c, Cx - side * 170, Ground - 40);
            // The coil ends at shoulderY + 90 and the neck begins at shoulderY + 110. Both strokes
            // are thick, so they overlap. In the sitting pose the neck starts inside the chest
            // ellipse, and the same neck code serves both.
            cairo_curve_to(c, Cx + side * 220, Ground - 40, Cx + side * 200, shoulderY + 180, Cx, shoulderY + 90);
            cairo_stroke(c);
        } else { // sitting up, chest out, on strong hind legs
            Ellipse(c, Cx, shoulderY + 170, coilW * 1.25, 200);
            cairo_fill(c);
            for (double k : {-1.0, 1.0}) {
                Ellipse(c, Cx + k * coilW * 1.1, Ground - 60, 56, 70);
                cairo_fill(c);
                Ellipse(c, Cx + k * coilW * 1.6, Ground - 14, 70, 20);
                cairo_fill(c);
            }
        }
        cairo_set_line_width(c, coilW);
        cairo_move_to(c, Cx, shoulderY + 110);
        cairo_curve_to(c, Cx - side * 120, shoulderY + 20, Cx - side * 20, headY + 60, headX, headY + 20);
        cairo_stroke(c);
        // Tail tip flick
        cairo_set_line_width(c, 26);
        cairo_move_to(c, Cx - side * 170, Ground - 40);
        cairo_curve_to(c, Cx - side * 250, Ground - 50, Cx - side * 270, Ground - 120, Cx - side * 230, Ground - 160);
        cairo_stroke(c);
        StarPath(c, Cx - side * 230, Ground - 170, 28, 10, 3, side * 0.3);
        cairo_fill(c);
        // Head: skull, snout pointing to the side, swept horns
        Ellipse(c, headX, headY, 62, 52);
        cairo_fill(c);
        // The rectangle is placed by its left edge, so a snout pointing left has to start 120
        // units, its full width, before the head's centre.
        RoundedRect(c, side > 0 ? headX : headX - 120, headY - 6, 120, 48, 22);
        cairo_fill(c);
        for (double k : {0.0, 1.0}) {
            // The second horn is set 26 units further back and 8 lower than the first, so both
            // show in a side view.
            double bx = headX - side * (20 + k * 26), by = headY - 36 + k * 8;
            cairo_move_to(c, bx - 16, by + 12);
            cairo_curve_to(c, bx - side * 40, by - 60, bx - side * 90, by - 70, bx - side * (120 + k * 10), by - 60 + k * 30);
            cairo_curve_to(c, bx - side * 60, by - 30, bx - side * 20, by, bx + 16, by + 16);
            cairo_close_path(c);
            cairo_fill(c);
        }
    };
    Silhouette(cr, shape, pal, wingTop, Ground, 9, 0.55);
    // Wing bones, scales along the coil, a glowing eye
    SetColor(cr, pal.rim, 0.35);
    cairo_set_line_width(cr, 5);
    for (double s : {-1.0, 1.0})
        for (int i = 1; i < scallops; ++i) {
            double t = static_cast<double>(i) / scallops;
            cairo_move_to(cr, Cx + s * 60, shoulderY - 30);
            // Repeats the formula for the wing's lower edge, so each bone ends at the point
            // between two scallops. The loop skips both ends, the tip and the body side. A change
            // to the 40-unit bow or to the end points must be made in both places.
            cairo_line_to(cr, Cx + s * span + (Cx + s * 50 - Cx - s * span) * t, wingTop + (shoulderY + 120 - wingTop) * t + 40 * std::sin(t * M_PI));
        }
    cairo_stroke(cr);
    // The test on coiled sits in the loop condition, so a sitting dragon gets no scales. The row
    // starts where the coil and the tail begin.
    for (int i = 0; coiled && i < 6; ++i) {
        double t = i / 6.0;
        double x = Cx - side * 170 + side * 300 * t, y = Ground - 40 - 150 * std::sin(t * M_PI * 0.9);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 16, M_PI, 2 * M_PI);
        SetColor(cr, pal.detail, 0.35);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    GlowEye(cr, headX + side * 18, headY - 8, 11, Hex(0xffd84a));
}

void Bonus(cairo_t* cr, const Palette& pal, PaintRandom& rnd, int kind) { // 0 gem, 1 star, 2 gear
    const double cy = 470, R = rnd.Range(190, 230);
    const double rot = rnd.Range(-0.25, 0.25);
    const int points = rnd.Int(5, 8), teeth = rnd.Int(8, 12);
    auto shape = [&](cairo_t* c) {
        if (kind == 0) {
            // The gem is flat on top, widest at mid and pointed below. With R = 200 the top is at
            // 320, the widest line at 410 and the point at 670. The facets drawn later work out
            // the same two heights again and must agree with these.
            const double top = cy - R * 0.75, mid = cy - R * 0.3;
            cairo_move_to(c, Cx - R * 0.55, top);
            cairo_line_to(c, Cx + R * 0.55, top);
            cairo_line_to(c, Cx + R, mid);
            cairo_line_to(c, Cx, cy + R);
            cairo_line_to(c, Cx - R, mid);
            cairo_close_path(c);
        } else if (kind == 1) {
            StarPath(c, Cx, cy, R, R * rnd.Range(0.42, 0.5), points, rot);
        } else {
            GearPath(c, Cx, cy, R, R * 0.8, teeth);
            cairo_new_sub_path(c);
            // The body is filled with cairo's winding rule, under which a second circle in the
            // same direction would be painted over. Turning the other way makes the counts cancel
            // and leaves the middle open.
            cairo_arc_negative(c, Cx, cy, R * 0.3, 2 * M_PI, 0); // the hole, wound the other way
        }
        cairo_fill(c);
    };
    // A near-white object (silver) would melt into a strong halo of its own colour.
    const bool whiteBody = pal.bodyTop.r > 0.9 && pal.bodyTop.g > 0.9 && pal.bodyTop.b > 0.9;
    // The halo goes down before the object. The silver body starts at 0xf4f7fa, whose smallest
    // channel is 244 / 255, about 0.96, so it counts as white and gets the weaker halo. The normal
    // body's red channel, 200 / 255 or about 0.78, stays under the limit.
    Glow(cr, Cx, cy, R * 1.7, pal.halo, whiteBody ? 0.25 : 0.5);
    Palette dark = pal;
    dark.rim = Hex(0xffffff);
    Silhouette(cr, shape, dark, cy - R, cy + R, 10, 0.6);
    // Facets: lighter and darker planes make it read as a solid, bright object
    cairo_save(cr);
    shape(cr);
    cairo_new_path(cr);
    if (kind == 0) {
        const double top = cy - R * 0.75, mid = cy - R * 0.3;
        SetColor(cr, Hex(0xffffff), 0.45);
        cairo_move_to(cr, Cx - R * 0.55, top);
        cairo_line_to(cr, Cx - R * 0.2, mid);
        cairo_line_to(cr, Cx + R * 0.2, mid);
        cairo_line_to(cr, Cx + R * 0.55, top);
        cairo_close_path(cr);
        cairo_fill(cr);
        SetColor(cr, pal.scenery, 0.35);
        cairo_move_to(cr, Cx + R * 0.2, mid);
        cairo_line_to(cr, Cx + R, mid);
        cairo_line_to(cr, Cx, cy + R);
        cairo_close_path(cr);
        cairo_fill(cr);
        SetColor(cr, pal.scenery, 0.6);
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, Cx - R, mid);
        cairo_line_to(cr, Cx + R, mid);
        cairo_move_to(cr, Cx - R * 0.2, mid);
        cairo_line_to(cr, Cx, cy + R);
        cairo_line_to(cr, Cx + R * 0.2, mid);
        cairo_stroke(cr);
    } else if (kind == 1) {
        for (int i = 0; i < points; ++i) { // each ray lit on one side
            // Angle a points at a ray's tip and b at the valley half a step on. For five points
            // the steps are 72 and 36 degrees. Subtracting a quarter turn starts at the top, since
            // y grows downwards. The valley factor 0.46 is the middle of the range used for the
            // star's inner radius.
            double a = rot - M_PI / 2 + i * 2 * M_PI / points;
            double b = a + M_PI / points;
            cairo_move_to(cr, Cx, cy);
            cairo_line_to(cr, Cx + R * std::cos(a), cy + R * std::sin(a));
            cairo_line_to(cr, Cx + R * 0.46 * std::cos(b), cy + R * 0.46 * std::sin(b));
            cairo_close_path(cr);
        }
        SetColor(cr, pal.scenery, 0.3);
        cairo_fill(cr);
    } else {
        cairo_arc(cr, Cx, cy, R * 0.62, 0, 2 * M_PI);
        SetColor(cr, pal.scenery, 0.5);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            // Three spokes a third of a turn apart run from 0.32 R to 0.6 R, filling the space
            // between the hole at 0.3 R and the ring at 0.62 R.
            double a = rot + i * 2 * M_PI / 3;
            ThickLine(cr, Cx + R * 0.32 * std::cos(a), cy + R * 0.32 * std::sin(a), Cx + R * 0.6 * std::cos(a), cy + R * 0.6 * std::sin(a), 14);
        }
    }
    cairo_restore(cr);
    for (int i = 0, n = rnd.Int(4, 6); i < n; ++i) {
        // The distance is at least 1.1 R, which puts the sparkles outside the object: 220 to 280
        // units from the centre for R = 200.
        double a = rnd.Range(0, 2 * M_PI), d = R * rnd.Range(1.1, 1.4);
        Sparkle(cr, Cx + d * std::cos(a), cy + d * std::sin(a), rnd.Range(14, 30), Hex(0xffffff), 0.9);
    }
}

} // namespace

// These counts must match the branches in PaintFigure, since LookOfCard takes its form modulo this
// number. Too low a count leaves a figure unused, and too high a one sends extra cards to the
// fallback figure. The five for Bonus are gem, star and gear from Bonus itself plus the two
// separate painters.
int FigureForms(Category c) {
    switch (c) {
    case Category::Hero: return 3;
    case Category::Villain: return 5;
    case Category::Robot: return 2;
    case Category::Creature: return 4;
    case Category::PurpleDragon: return 3;
    case Category::Bonus: return 5;
    }
    // One, not zero, because LookOfCard divides by the result.
    return 1;
}

// Form 0 and unknown forms fall back to the category's basic figure. Bonus differs: it receives
// the form as its kind, and a value other than 0 or 1 comes out as a gear. The shredder flag
// matters for robots alone. Save and restore keep a figure's line caps and widths from leaking
// out.
void PaintFigure(cairo_t* cr, Category c, const Palette& pal, PaintRandom& rnd, bool shredder, int form) {
    cairo_save(cr);
    switch (c) {
    case Category::Hero:
        if (form == 1) HeroGlider(cr, pal, rnd);
        else if (form == 2) HeroTinker(cr, pal, rnd);
        else Hero(cr, pal, rnd);
        break;
    case Category::Villain:
        switch (form) {
        case 1: VillainSmuggler(cr, pal, rnd); break;
        case 2: VillainHooded(cr, pal, rnd); break;
        case 3: VillainBrute(cr, pal, rnd); break;
        case 4: VillainSeer(cr, pal, rnd); break;
        default: Villain(cr, pal, rnd); break;
        }
        break;
    case Category::Robot:
        // RobotDrone takes no shredder flag, so a shredder gets the standing robot with saw and
        // jaw even when its form is 1.
        if (form == 1 && !shredder) RobotDrone(cr, pal, rnd);
        else Robot(cr, pal, rnd, shredder);
        break;
    case Category::Creature:
        if (form == 1) CreatureEel(cr, pal, rnd);
        else if (form == 2) CreatureGull(cr, pal, rnd);
        else if (form == 3) CreatureBear(cr, pal, rnd);
        else Creature(cr, pal, rnd);
        break;
    case Category::PurpleDragon:
        if (form == 1) DragonPortrait(cr, pal, rnd);
        else if (form == 2) DragonFlight(cr, pal, rnd);
        else Dragon(cr, pal, rnd);
        break;
    case Category::Bonus:
        if (form == 3) BonusCompass(cr, pal, rnd);
        else if (form == 4) BonusStormJar(cr, pal, rnd);
        else Bonus(cr, pal, rnd, form);
        break;
    }
    cairo_restore(cr);
}

CardLook LookOfCard(const CardArtInfo& card) {
    // Cards next to each other in the catalogue have consecutive numbers, so stepping through
    // the forms by number keeps neighbours apart, where a random pick would often repeat one.
    long n = 0;
    bool digits = false;
    for (char ch : card.id)
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            // Collects all digits of the id into one number, wherever they stand: an id like
            // "a1-042" gives 1042. The modulo keeps n below 1000003, so n * 10 + 9 fits even in a
            // 32-bit long, however many digits there are.
            n = (n * 10 + (ch - '0')) % 1000003;
            digits = true;
        }
    // An id without digits has no place in a numbered row, so its hash stands in and spreads such
    // cards over the looks.
    if (!digits) n = static_cast<long>(HashKey(card.id) % 997);
    // The series adds a constant offset from 0 to 6. Within a series consecutive numbers stay
    // consecutive, while equal numbers in two series can start at different looks.
    const long k = n + static_cast<long>(HashKey("look:" + card.series) % 7);
    const int forms = FigureForms(card.category);
    CardLook look;
    // For a villain with k = 12 there are 5 forms: the form is 12 % 5 = 2, the backdrop 12 / 5 =
    // 2, and the tone (6 + 1) % 3 = 1. The next card, k = 13, moves to form 3 and keeps backdrop
    // and tone.
    look.form = static_cast<int>(k % forms);
    // One form per card in a row of `forms`: the backdrop steps once per row, so two cards of one
    // form never share a backdrop either; a category of one form steps it every card.
    look.backdrop = static_cast<int>((forms > 1 ? k / forms : k) % 3);
    // The tone steps every second card, with an extra step at each multiple of 7 that keeps it
    // from running in lockstep with the form. At k = 13 it is (6 + 1) % 3 = 1, at k = 14 it is (7
    // + 2) % 3 = 0.
    look.tone = static_cast<int>((k / 2 + k / 7) % 3);
    return look;
}

namespace {

// Shifts within the category's palette: another hour or weather over the same place, another
// colour of lamp light on the figure.
void ApplyTone(Palette& p, Category c, int tone) {
    // Tone 0 leaves the category's palette as it is. Tones 1 and 2 pick a column of the table, so
    // the argument has to stay within 0 to 2, as LookOfCard's modulo ensures.
    if (tone == 0) return;
    struct Shift {
        std::uint32_t skyTop, skyBottom;
        double topMix, bottomMix;
        // Because zero means keep, pure black cannot be asked for here.
        std::uint32_t rim, accent; // 0: keep
    };
    static const Shift shifts[6][2] = {
        /* Hero */ {{0x0c2a3a, 0xf0b868, 0.3, 0.45, 0, 0}, {0x0e1e36, 0x6f9fc8, 0.5, 0.5, 0, 0xfff0a0}},
        /* Villain */ {{0x1a0618, 0x6a1f4a, 0.6, 0.6, 0xff4f7a, 0xffd0e0}, {0x180804, 0xa04a14, 0.4, 0.55, 0xffb040, 0xfff0a0}},
        /* Robot */ {{0x1a1a22, 0xa08a70, 0.4, 0.4, 0xffd8a0, 0xffb347}, {0x0c2226, 0x5fa8a0, 0.4, 0.45, 0xc8fff0, 0x7fffc8}},
        /* Creature */ {{0x2a2a3a, 0xe08a5a, 0.4, 0.5, 0, 0xffd060}, {0x163a30, 0x8fc0a0, 0.45, 0.5, 0, 0}},
        /* PurpleDragon */ {{0x200818, 0x8a3a70, 0.4, 0.55, 0xffc0e0, 0xff7ab8}, {0x0c0a24, 0x3a3a8a, 0.5, 0.55, 0xd8c8ff, 0}},
        /* Bonus */ {{0x1a1040, 0x7a5ad0, 0.45, 0.45, 0, 0}, {0x06302e, 0x2ab0a0, 0.45, 0.45, 0, 0}},
    };
    // The enum value is used directly as the row index, so the rows must stand in the order in
    // which Category declares its values. A new category needs a row of its own and a larger
    // array.
    const Shift& s = shifts[static_cast<int>(c)][tone - 1];
    // Mixing instead of replacing keeps part of the random variation from CategoryPalette: a
    // topMix of 0.3 leaves most of the card's own sky. Body and halo colours are not touched.
    p.skyTop = Mix(p.skyTop, Hex(s.skyTop), s.topMix);
    p.skyBottom = Mix(p.skyBottom, Hex(s.skyBottom), s.bottomMix);
    p.scenery = Mix(p.scenery, Hex(s.skyTop), 0.25);
    if (s.rim) p.rim = Hex(s.rim);
    if (s.accent) p.accent = Hex(s.accent);
}

// Behind the figure, before the halo: a moon or sun to one side, or beams of light rising from
// below, each painted faintly enough to keep the silhouette the strongest shape.
void PaintBackdrop(cairo_t* cr, int backdrop, Category c, const Palette& pal, PaintRandom& rnd) {
    // Backdrop 0 paints nothing, and 1 and 2 select the disc and the beams. The disc becomes a
    // crescent for the three dark categories and stays whole for the others.
    const double w = CardArtWidth, h = CardArtHeight;
    const bool night = c == Category::Villain || c == Category::Robot || c == Category::PurpleDragon;
    if (backdrop == 1) {
        const double x = Cx + rnd.Sign() * rnd.Range(120, 170), y = rnd.Range(170, 240), r = rnd.Range(95, 125);
        const Rgb disc = night ? Mix(pal.halo, Hex(0xffffff), 0.45) : Mix(pal.halo, Hex(0xffe8a0), 0.5);
        Glow(cr, x, y, r * 2.2, disc, 0.4);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColor(cr, disc, 0.6);
        cairo_fill(cr);
        if (night) { // a crescent: the sky takes a bite out of the moon
            // The bite is a sky-coloured circle, smaller than the moon and shifted up and to the
            // right: for r = 100 it has radius 90 and is moved by 45 and 25. The clip keeps it
            // from tinting the glow outside the disc, and the restore lifts that clip again.
            cairo_save(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x + r * 0.45, y - r * 0.25, r * 0.9, 0, 2 * M_PI);
            SetColor(cr, Mix(pal.skyTop, pal.skyBottom, 0.3), 0.55);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else if (backdrop == 2) {
        const int beams = rnd.Int(3, 4);
        for (int i = 0; i < beams; ++i) {
            // The middle 70 percent of the width is divided into one slot per beam, and each foot
            // stays between 0.2 and 0.8 of its own slot. The first of three beams with a draw of
            // 0.5 starts at 0.15 + 0.7 * 0.5 / 3, about 0.27 of the width. Feet therefore never
            // coincide, though leaning beams may cross higher up.
            const double x0 = w * (0.15 + 0.7 * (i + rnd.Range(0.2, 0.8)) / beams), lean = rnd.Range(-0.5, 0.5) * w;
            const double spread = rnd.Range(40, 70);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, h, 0, 0);
            AddStop(g, 0, Mix(pal.halo, Hex(0xffffff), 0.3), night ? 0.2 : 0.16);
            AddStop(g, 1, Mix(pal.halo, Hex(0xffffff), 0.3), 0);
            cairo_move_to(cr, x0 - 12, h);
            cairo_line_to(cr, x0 + lean - spread, 0);
            cairo_line_to(cr, x0 + lean + spread, 0);
            cairo_line_to(cr, x0 + 12, h);
            cairo_close_path(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // cairo_set_source holds its own reference, so the pattern can be released here. A new
            // one is made for each beam and would leak without this call.
            cairo_pattern_destroy(g);
        }
    }
}

} // namespace

// Paints from back to front: scene, pattern, backdrop, halo, ground shadow, series extras, figure
// and vignette. Each layer covers the ones before it, so the order is part of the picture. One
// generator runs through palette, scene, halo, extras and figure, and a change in how many numbers
// one of them draws alters those that follow.
void PaintCardArt(cairo_t* cr, const CardArtInfo& card) {
    const double w = CardArtWidth, h = CardArtHeight;
    PaintRandom rnd = PaintRandom::FromKey("card:" + card.id);
    const bool silver = card.series == "silver";
    const CardLook look = LookOfCard(card);
    Palette pal = CategoryPalette(card.category, silver, rnd);
    // Silver cards skip the tone, because its shifts would bring the category's colours back into
    // the grey palette.
    if (!silver) ApplyTone(pal, card.category, look.tone);
    PaintScene(cr, CategoryScene(card.category), w, h, pal, rnd);
    // Series other than "silver" and "s2" get the lantern rows, including an unknown or empty
    // series name. The glowing lamps further down are stricter and need "s1".
    const Pattern pattern = silver ? Pattern::Silver : (card.series == "s2" ? Pattern::SkyFront : Pattern::Lights);
    PaintPattern(cr, pattern, w, h, Hex(0xffffff), silver ? 0.12 : 0.07);
    // The backdrop has a generator and key of its own, so the number of draws it makes, which
    // differs between disc and beams, does not shift the numbers used for halo and figure.
    PaintRandom backdropRnd = PaintRandom::FromKey("backdrop:" + card.id);
    const int backdrop = card.category == Category::Bonus ? 0 : look.backdrop; // bonus cards have their rays
    PaintBackdrop(cr, backdrop, card.category, pal, backdropRnd);
    // The halo behind the figure carries most of the contrast at hand-card size.
    const bool brightObject = silver && card.category == Category::Bonus;
    // The halo is weakened where it would compete: behind a light silver object, and somewhat when
    // a moon or sun already glows there. Its centre at height 470 is also that of the Bonus
    // objects and of the vignette.
    Glow(cr, Cx, 470, rnd.Range(300, 360), pal.halo, brightObject ? 0.35 : (backdrop == 1 ? 0.7 : 0.85));
    // A ground shadow
    cairo_save(cr);
    cairo_translate(cr, Cx, Ground);
    cairo_scale(cr, 240, 30);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The unit circle was added under the scaled matrix, so the stored path is an ellipse 480 wide
    // and 60 high around (Cx, Ground). Cairo keeps a path across a restore, which is why it can be
    // filled afterwards with the normal matrix back in place.
    cairo_restore(cr);
    SetColor(cr, Hex(0x000000), 0.3);
    cairo_fill(cr);
    if (card.series == "s2") { // Sky Front: a storm front rolls in behind
        for (int i = 0; i < 2; ++i) {
            double x = rnd.Range(60, 560), y = rnd.Range(60, 220);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 30, y + 90);
            cairo_line_to(cr, x + 4, y + 86);
            cairo_line_to(cr, x - 24, y + 180);
            cairo_line_to(cr, x + 40, y + 60);
            cairo_line_to(cr, x + 6, y + 64);
            cairo_line_to(cr, x + 30, y);
            cairo_close_path(cr);
            SetColor(cr, Hex(0xfff4c2), 0.35);
            cairo_fill(cr);
        }
    } else if (card.series == "s1") { // Lights of Windgrad: lamps glowing in the distance
        for (int i = 0; i < 5; ++i)
            Glow(cr, rnd.Range(20, 600), rnd.Range(560, 780), rnd.Range(14, 26), Hex(0xffd27a), 0.8);
    }
    // A case-sensitive search in the English title, so "Shredder" matches anywhere in it, also
    // inside "Shredders". Renaming a card can therefore change its figure.
    const bool shredder = card.titleEn.find("Shredder") != std::string::npos;
    // Proportions vary by card: the figure stands a little bigger or smaller, left or right.
    cairo_save(cr);
    const double scale = rnd.Range(0.9, 1.04);
    // Cairo applies the transform nearest the drawing first: the figure is moved so that (Cx,
    // Ground) is the origin, scaled, then moved back with a sideways shift. At a scale of 0.9 the
    // feet stay at 840 while a head at 350 comes down to 840 - 490 * 0.9 = 399.
    cairo_translate(cr, Cx + rnd.Range(-22, 22), Ground);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -Cx, -Ground);
    PaintFigure(cr, card.category, pal, rnd, shredder, look.form);
    cairo_restore(cr);
    // Vignette: pulls the eye to the middle and keeps the frame's edges calm
    cairo_pattern_t* v = cairo_pattern_create_radial(Cx, 470, h * 0.35, Cx, 470, h * 0.75);
    // Clear out to 0.35h from the centre, then darkening to 0.45 black at 0.75h. Gradients in
    // cairo extend their last colour by default, so corners further out keep that shade. It is
    // painted last and so tones down the outer parts of the figure too.
    AddStop(v, 0, Hex(0x000000), 0);
    AddStop(v, 1, Hex(0x000000), 0.45);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

} // namespace Paint
