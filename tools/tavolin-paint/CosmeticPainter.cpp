// CosmeticPainter: draws each kind of referenced sprite in the card art's style, choosing the
// look from the sprite's id (known ids get their own picture, others a seeded variant).
#include "CosmeticPainter.hpp"

#include "CardArtPainter.hpp"
#include "PaintKit.hpp"

#include <cmath>

namespace Paint {

namespace {

// --- Paths and shared bits ---

struct SpriteName {
    // Text before the first slash, once a leading "Sprites/" is gone. SizeOfSprite and PaintSprite
    // compare it exactly, case included.
    std::string kind; // "Avatars", "Frames", ... or "CardBack"
    std::string id;
};

// Cuts at the first slash only: "Sprites/Packs/series1" gives kind "Packs" and id "series1", and
// any later slash stays in the id. A path with no slash becomes the kind with an empty id, which
// is how a bare "CardBack" is recognised.
SpriteName Split(const std::string& path) {
    // rfind with position 0 can match only at the start, so this is a prefix test; 8 is the length
    // of "Sprites/".
    std::string rest = path.rfind("Sprites/", 0) == 0 ? path.substr(8) : path;
    auto slash = rest.find('/');
    if (slash == std::string::npos) return {rest, {}};
    return {rest.substr(0, slash), rest.substr(slash + 1)};
}

// A case-sensitive substring test, not a word test: "bot" is also found in "bottle" and "eel" in
// "steel". Bear that in mind when adding ids or keywords.
bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// Strokes the current path and uses it up, so a fill that comes before it must preserve the path.
// The round join, width and dark colour stay set on the context afterwards.
void Outline(cairo_t* cr, double width, double alpha = 0.85) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 0.05, 0.06, 0.1, alpha);
    cairo_stroke(cr);
}

// Fills the current path with a vertical gradient. y0 and y1 are positions in the current
// coordinates, not offsets from the shape, so callers pass the shape's own top and bottom. With
// keep true the path survives for a following Outline or stroke; with false it is consumed.
void FillGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, bool keep) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(g, 0, top);
    AddStop(g, 1, bottom);
    cairo_set_source(cr, g);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to the pattern, so dropping ours here is right and
    // needed to avoid a leak. The gradient remains the current source until the caller sets
    // another colour.
    cairo_pattern_destroy(g);
}

// Draws a kite-shaped gem of height h centred on (cx, cy), its widest point a little above the
// middle. For h = 100 the tips lie 50 above and below the centre and the shoulders 28 to each
// side, 10 above it. Line widths scale with h, so small gems keep the same look.
void Crystal(cairo_t* cr, double cx, double cy, double h, const Rgb& c) {
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx + h * 0.28, cy - h * 0.1);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - h * 0.28, cy - h * 0.1);
    cairo_close_path(cr);
    FillGradient(cr, cy - h / 2, cy + h / 2, Mix(c, Hex(0xffffff), 0.6), c, true);
    Outline(cr, h * 0.06);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, h * 0.03);
    cairo_stroke(cr);
}

// Category glyphs in a box of size s centred on (cx, cy): the same motifs as the card art.
void CategoryGlyph(cairo_t* cr, Category c, double cx, double cy, double s, const Rgb& ink) {
    // The save pairs with the restore after the switch, keeping the move and scale away from the
    // caller. Shapes below use a box of about -50 to 50 on each axis; line widths scale too, so a
    // width of 6 at s = 50 comes out as 3.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100.0, s / 100.0);
    SetColor(cr, ink);
    switch (c) {
    case Category::Hero: // a kite shield with a star
        cairo_move_to(cr, -34, -38);
        cairo_curve_to(cr, -12, -46, 12, -46, 34, -38);
        cairo_curve_to(cr, 34, 0, 20, 28, 0, 44);
        cairo_curve_to(cr, -20, 28, -34, 0, -34, -38);
        cairo_close_path(cr);
        cairo_fill(cr);
        StarPath(cr, 0, -4, 20, 8, 5, 0);
        // Translucent black darkens whatever ink the caller chose, so the details inside a glyph
        // need no second colour parameter.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        break;
    case Category::Villain: // a horned mask
        cairo_move_to(cr, -30, -10);
        cairo_curve_to(cr, -30, -34, 30, -34, 30, -10);
        cairo_curve_to(cr, 30, 14, 12, 32, 0, 36);
        cairo_curve_to(cr, -12, 32, -30, 14, -30, -10);
        cairo_close_path(cr);
        cairo_fill(cr);
        // k mirrors the shape across x = 0. The same trick draws the other paired parts in this
        // switch.
        for (double k : {-1.0, 1.0}) {
            cairo_move_to(cr, k * 10, -26);
            cairo_curve_to(cr, k * 20, -46, k * 36, -48, k * 44, -46);
            cairo_curve_to(cr, k * 36, -38, k * 30, -26, k * 26, -16);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
        for (double k : {-1.0, 1.0}) {
            cairo_move_to(cr, k * 22, -12);
            cairo_line_to(cr, k * 4, -4);
            cairo_line_to(cr, k * 18, 0);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        break;
    case Category::Robot: // a robot head with antenna and lamp eyes
        RoundedRect(cr, -34, -22, 68, 52, 10);
        cairo_fill(cr);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, 0, -22);
        cairo_line_to(cr, 0, -38);
        cairo_stroke(cr);
        cairo_arc(cr, 0, -42, 8, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_arc(cr, -14, 0, 9, 0, 2 * M_PI);
        // Starts the second eye as a separate contour; cairo_arc otherwise adds a line from the
        // current point to the start of the arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 14, 0, 9, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_rectangle(cr, -16, 16, 32, 5);
        cairo_fill(cr);
        break;
    case Category::Creature: // round body, big eyes, little horns
        cairo_arc(cr, 0, 6, 36, 0, 2 * M_PI);
        cairo_fill(cr);
        for (double k : {-1.0, 1.0}) {
            cairo_move_to(cr, k * 14, -24);
            cairo_line_to(cr, k * 28, -46);
            cairo_line_to(cr, k * 30, -20);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        for (double k : {-1.0, 1.0}) {
            // The colour has to be set again on each pass, because the glint below switches back
            // to ink.
            cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
            cairo_arc(cr, k * 14, 0, 11, 0, 2 * M_PI);
            cairo_fill(cr);
            SetColor(cr, ink);
            // The -3 is outside the k factor, so both glints sit to the upper left of their eye,
            // as if lit from one side, instead of mirroring each other.
            cairo_arc(cr, k * 14 - 3, -3, 3.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        break;
    case Category::PurpleDragon: // a spread wing
        for (double k : {-1.0, 1.0}) {
            cairo_move_to(cr, k * 6, 10);
            cairo_curve_to(cr, k * 10, -20, k * 30, -40, k * 46, -36);
            cairo_curve_to(cr, k * 40, -20, k * 44, -8, k * 40, 4);
            cairo_curve_to(cr, k * 32, 0, k * 30, 10, k * 24, 16);
            cairo_curve_to(cr, k * 18, 10, k * 14, 18, k * 6, 24);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_arc(cr, 0, 10, 12, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, -8, 20);
        cairo_curve_to(cr, -10, 40, 10, 40, 4, 46);
        cairo_line_to(cr, 8, 20);
        // The tail is left open; cairo_fill closes it implicitly.
        cairo_fill(cr);
        break;
    case Category::Bonus: // a faceted gem
        cairo_move_to(cr, -20, -30);
        cairo_line_to(cr, 20, -30);
        cairo_line_to(cr, 38, -10);
        cairo_line_to(cr, 0, 40);
        cairo_line_to(cr, -38, -10);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, -38, -10);
        cairo_line_to(cr, 38, -10);
        cairo_move_to(cr, -8, -10);
        cairo_line_to(cr, 0, 40);
        cairo_line_to(cr, 8, -10);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

// --- Kinds ---

void Avatar(cairo_t* cr, const std::string& id, double w, double h) {
    // Hero is the result for ids that match none of the words below.
    Category c = Category::Hero;
    // The first match wins, so order matters: an id holding both "mech" and "crab" is a Robot, and
    // "crystal_gull" is a Creature because the gull test comes before the crystal one.
    // "crystal_seeker" is kept out of Bonus by name and stays a Hero.
    if (Has(id, "mech") || Has(id, "bot") || Has(id, "drone")) c = Category::Robot;
    else if (Has(id, "mask") || Has(id, "hail") || Has(id, "smuggl")) c = Category::Villain;
    else if (Has(id, "gull") || Has(id, "bear") || Has(id, "eel") || Has(id, "crab")) c = Category::Creature;
    else if (Has(id, "whelp") || Has(id, "drake") || Has(id, "dragon") || Has(id, "amethyst")) c = Category::PurpleDragon;
    else if (Has(id, "crystal_") && !Has(id, "seeker")) c = Category::Bonus;
    // The key makes the picture depend on the id, and the "avatar:" prefix separates it from a
    // background or frame of the same id. This one generator is handed to the palette, scene and
    // figure in turn, so reordering those calls can change existing avatars.
    PaintRandom rnd = PaintRandom::FromKey("avatar:" + id);
    Palette pal = CategoryPalette(c, false, rnd);
    // Runs after CategoryPalette so that it overrides those colours. It changes colours only; the
    // figure still comes from the category picked above.
    if (Has(id, "golden")) { // the golden gull is the prize avatar
        pal.bodyTop = Hex(0x6b4a10);
        pal.bodyBottom = Hex(0x2a1a04);
        pal.rim = Hex(0xffd84a);
        pal.skyBottom = Hex(0xf5c65a);
    }
    // Head-and-shoulders crop of the card-sized figure
    double top = 130;
    // top is the y in card coordinates where the crop begins, set for each category because their
    // heads sit at different heights. A new category without a case here would get the 130 above.
    switch (c) {
    case Category::Hero: top = 100; break;
    case Category::Villain: top = 140; break;
    case Category::Robot: top = 120; break;
    case Category::Creature: top = 280; break;
    case Category::PurpleDragon: top = 120; break;
    case Category::Bonus: top = 210; break;
    }
    // The crop is a square of 540 card units shrunk to the sprite's width: for 256 pixels, k is
    // about 0.474. For a Hero it shows card rows 100 to 640.
    const double region = 540, k = w / region;
    cairo_save(cr);
    cairo_scale(cr, k, k);
    // Since the scale is already in place, this shift is in card units. It centres the crop across
    // the card and brings row top to the sprite's upper edge.
    cairo_translate(cr, -(CardArtWidth - region) / 2, -top);
    // The scene is painted at full card size, so it shares the figure's coordinates; whatever
    // falls outside the sprite is cut off by the surface.
    PaintScene(cr, CategoryScene(c), CardArtWidth, CardArtHeight, pal, rnd);
    // Drawn between scene and figure so that it lights the figure from behind. x = 310 is the line
    // the card figures are centred on, and for a Hero y is 100 + 297 = 397.
    Glow(cr, 310, top + region * 0.55, 300, pal.halo, 0.85);
    PaintFigure(cr, c, pal, rnd, false);
    cairo_restore(cr);
    // A vignette, drawn after the restore and so in sprite pixels. It is clear up to 0.3 of the
    // width and darkens outwards: at 256 pixels a corner is about 181 from the centre, between the
    // radii 77 and 192, which gives an alpha near 0.41.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, w * 0.3, w / 2, h / 2, w * 0.75);
    AddStop(v, 0, Hex(0), 0);
    AddStop(v, 1, Hex(0), 0.45);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// Draws a border around a transparent window. The id picks three colours: light and dark for the
// metal, deco for the corner ornaments. "plain" keeps the defaults, and ids not listed keep the
// white deco but blend their own light and dark from the seed.
void Frame(cairo_t* cr, const std::string& id, double w, double h) {
    Rgb light = Hex(0xd9dde3), dark = Hex(0x6e7681), deco = Hex(0xffffff);
    // The commas join three assignments into one statement, so all of them hang on the condition
    // without braces.
    if (id == "brass" || id == "gold") light = Hex(0xffe08a), dark = Hex(0x9a6a1c), deco = Hex(0x5a3c0c);
    else if (id == "silver") light = Hex(0xffffff), dark = Hex(0x8d97a3), deco = Hex(0x5b6470);
    else if (id == "storm") light = Hex(0x9ff4ff), dark = Hex(0x1aa576), deco = Hex(0xffd84a);
    else if (id == "amethyst") light = Hex(0xe4a4f0), dark = Hex(0x6a3a60), deco = Hex(0xc86bd8);
    else if (id != "plain") {
        PaintRandom rnd = PaintRandom::FromKey("frame:" + id);
        // light takes the first draw and dark the second; swapping these lines would recolour
        // every seeded frame.
        light = Mix(Hex(0xffffff), Hex(0x7fe6ff), rnd.Unit());
        dark = Mix(Hex(0x5c6f82), Hex(0x6a3a60), rnd.Unit());
    }
    // The opening leaves a 256 x 256 window for the avatar, transparent.
    const double ix = (w - 256) / 2, iy = (h - 256) / 2;
    // Both rectangles go into one path. At 300 x 292 the window starts at x = 22 and y = 18.
    RoundedRect(cr, 4, 4, w - 8, h - 8, 34);
    RoundedRect(cr, ix, iy, 256, 256, 22);
    // Points inside both rectangles are crossed twice, so the even-odd rule leaves them empty and
    // the window becomes a hole. Under the winding rule, two outlines running the same way would
    // fill it in.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    AddStop(g, 0, light);
    AddStop(g, 0.5, dark);
    AddStop(g, 0.75, Mix(light, dark, 0.4));
    AddStop(g, 1, dark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // The fill preserved the path, so this edges the outer border and the window together.
    Outline(cr, 4, 0.7);
    // Puts the default rule back before the ornaments are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, 10, 10, w - 20, h - 20, 28);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Corner ornaments by style
    const double cxs[2] = {ix / 2 + 2, w - ix / 2 - 2}, cys[2] = {iy / 2 + 2, h - iy / 2 - 2};
    for (double x : cxs)
        for (double y : cys) {
            // Ornament centres lie 2 beyond the middle of the border: at 300 x 292 that is x = 13
            // and 287, y = 11 and 281.
            if (id == "amethyst") Crystal(cr, x, y, 22, deco);
            else if (id == "storm") {
                StarPath(cr, x, y, 10, 4, 4, 0.4);
                SetColor(cr, deco);
                cairo_fill(cr);
            } else {
                cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                SetColor(cr, deco, 0.8);
                cairo_fill(cr);
            }
        }
    for (double x : {w / 2}) // a keystone at the top
        if (id != "plain") {
            // Drawn for every id but "plain". "storm" uses yellow here rather than its own light
            // tone.
            Crystal(cr, x, iy / 2 + 2, 18, id == "storm" ? Hex(0xffd84a) : light);
        }
}

// Maps words in the id to a category, which gives the palette, and a scene. An id with no known
// word keeps the Hero palette and draws its scene from the seed, except the exact id "sky", which
// is fixed to Sky.
void Background(cairo_t* cr, const std::string& id, double w, double h) {
    PaintRandom rnd = PaintRandom::FromKey("background:" + id);
    Category c = Category::Hero;
    Scene scene = Scene::Sky;
    bool silver = false;
    // First match wins here too: an id with both "harbor" and "silver" becomes a Dock and does not
    // get the silver palette or pattern.
    if (Has(id, "harbor") || Has(id, "dock")) c = Category::Robot, scene = Scene::Dock;
    else if (Has(id, "cliff")) c = Category::Creature, scene = Scene::Cliff;
    else if (Has(id, "lair")) c = Category::PurpleDragon, scene = Scene::Lair;
    else if (Has(id, "silver")) silver = true, scene = Scene::Mist;
    else if (id != "sky") scene = static_cast<Scene>(rnd.Int(0, 4));
    Palette pal = CategoryPalette(c, silver, rnd);
    PaintScene(cr, scene, w, h, pal, rnd);
    // Placed right of centre, at about x = 369 of 512, away from the side that is darkened below.
    Glow(cr, w * 0.72, h * 0.55, h * 1.3, pal.halo, 0.35);
    PaintPattern(cr, silver ? Pattern::Silver : Pattern::Lights, w, h, Hex(0xffffff), 0.06);
    // Darken the left, where the name and level sit
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    // The shade falls from 0.45 at the left edge to nothing at 60% of the width, x = 307 of 512,
    // and stays clear from there on.
    AddStop(g, 0, Hex(0), 0.45);
    AddStop(g, 0.6, Hex(0), 0.0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The category colours from the art direction: the primary fills a badge, the accent rings it.
Rgb PrimaryOf(Category c) {
    // Keep this switch and the one in AccentOf in step with Category. A value with no case falls
    // through to the return below, which is the Hero green.
    switch (c) {
    case Category::Hero: return Hex(0x1aa576);
    case Category::Villain: return Hex(0xc0392b);
    case Category::Robot: return Hex(0x5c6f82);
    case Category::Creature: return Hex(0x97b145);
    case Category::PurpleDragon: return Hex(0x6a3a60);
    case Category::Bonus: return Hex(0x2a8fc8);
    }
    return Hex(0x1aa576);
}

// The Villain accent is nearly black, so callers that draw a glyph in the accent choose another
// ink for that category.
Rgb AccentOf(Category c) {
    switch (c) {
    case Category::Hero: return Hex(0xffd84a);
    case Category::Villain: return Hex(0x111111);
    case Category::Robot: return Hex(0x7fe6ff);
    case Category::Creature: return Hex(0xf08a24);
    case Category::PurpleDragon: return Hex(0xc86bd8);
    case Category::Bonus: return Hex(0xffffff);
    }
    return Hex(0xffffff);
}

// Draws a round badge: primary colour inside, accent as the ring, category glyph on top.
void Icon(cairo_t* cr, const std::string& id, double w, double h) {
    auto parsed = ParseCategory(id);
    // An id that names no category still gets a steady choice, because the generator is keyed on
    // the id. The cast ties 0 and 5 to the values of Category, so changes to that enum must be
    // carried over here and in Fallback.
    Category cat = parsed ? *parsed : static_cast<Category>(PaintRandom::FromKey(id).Int(0, 5));
    const Rgb base = PrimaryOf(cat), accent = AccentOf(cat);
    // The 4 leaves room for the ring. At 96 x 96, r is 44 and the 5-wide stroke reaches 46.5,
    // still inside the 48 available.
    const double r = std::fmin(w, h) / 2 - 4;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    // The inner centre is moved up and to the left of the badge's middle, which makes the disc
    // look domed.
    cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.35, 0, w / 2, h / 2, r);
    AddStop(g, 0, Mix(base, Hex(0xffffff), 0.3));
    AddStop(g, 1, Mix(base, Hex(0), 0.4));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, accent);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    const Rgb ink = cat == Category::Villain ? Hex(0x141414) : (cat == Category::Bonus ? Hex(0xe8fbff) : accent);
    // Creature overrides ink with a cream tone; the other categories use the ink picked above. The
    // glyph box is 1.3 times the radius, about 57 units on a 96-pixel badge.
    CategoryGlyph(cr, cat, w / 2, h / 2 + 2, r * 1.3, cat == Category::Creature ? Hex(0xfff2d0) : ink);
}

// --- Pack pictures (400 x 560) ---

struct PackLook {
    // PackLookOf fills these fields by position, so changing their order means changing each of
    // its initialisers.
    Rgb top, bottom, accent;
    Pattern pattern;
    // Selects the case in Emblem; a number outside 0 to 3 ends up as the star, through the
    // default.
    int emblem; // 0 lantern, 1 airship, 2 gem, 3 chest, 4 star
};

// Ids are matched whole, not by substring. Unlisted ids get a seeded top colour and emblem over a
// fixed dark bottom, yellow accent and light pattern.
PackLook PackLookOf(const std::string& id) {
    if (id == "series1") return {Hex(0x1aa576), Hex(0x0b3a40), Hex(0xffd84a), Pattern::Lights, 0};
    if (id == "series2") return {Hex(0x3a78c8), Hex(0x141e48), Hex(0x7fe6ff), Pattern::SkyFront, 1};
    if (id == "silver") return {Hex(0xdfe5ec), Hex(0x58616c), Hex(0xffffff), Pattern::Silver, 2};
    if (id == "storm_chest") return {Hex(0x6a3a60), Hex(0x1c0c22), Hex(0xffd84a), Pattern::SkyFront, 3};
    if (id == "welcome") return {Hex(0xffb347), Hex(0xc0392b), Hex(0xfff4c2), Pattern::Lights, 4};
    PaintRandom rnd = PaintRandom::FromKey("pack:" + id);
    // Braced initialisers are evaluated left to right, so the colour draw comes before the emblem
    // draw. Turning this into a function call with arguments would lose that guarantee.
    return {Mix(Hex(0x1aa576), Hex(0xc86bd8), rnd.Unit()), Hex(0x141e30), Hex(0xffd84a), Pattern::Lights, rnd.Int(0, 4)};
}

// Works like CategoryGlyph: the cases draw in a box of about -50 to 50, scaled to s and centred on
// (cx, cy). CrystalIcon reuses case 0 for its lantern.
void Emblem(cairo_t* cr, int emblem, double cx, double cy, double s, const Rgb& accent) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 100.0, s / 100.0);
    switch (emblem) {
    case 0: // lantern
        Glow(cr, 0, 6, 60, accent, 0.8);
        RoundedRect(cr, -22, -26, 44, 60, 10);
        FillGradient(cr, -26, 34, Mix(accent, Hex(0xffffff), 0.6), accent, true);
        Outline(cr, 5);
        cairo_rectangle(cr, -28, -36, 56, 10);
        cairo_rectangle(cr, -28, 34, 56, 10);
        SetColor(cr, Hex(0x2a2a2a));
        cairo_fill(cr);
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle,
        // giving the handle. It is stroked in the dark colour left over from the caps.
        cairo_arc(cr, 0, -44, 10, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        break;
    case 1: // airship
        Ellipse(cr, 0, -10, 46, 24);
        FillGradient(cr, -34, 14, Mix(accent, Hex(0xffffff), 0.5), Mix(accent, Hex(0), 0.3), true);
        Outline(cr, 5);
        RoundedRect(cr, -16, 20, 32, 14, 5);
        SetColor(cr, Hex(0x2a2a2a));
        cairo_fill(cr);
        cairo_move_to(cr, 42, -10);
        cairo_line_to(cr, 58, -26);
        cairo_line_to(cr, 58, 6);
        cairo_close_path(cr);
        SetColor(cr, accent);
        cairo_fill_preserve(cr);
        Outline(cr, 4);
        break;
    case 2: // gem
        // The grey side gems go first so that the larger white one overlaps them.
        Crystal(cr, -22, 8, 60, Hex(0xc9d1da));
        Crystal(cr, 22, 8, 60, Hex(0xc9d1da));
        Crystal(cr, 0, -4, 90, Hex(0xffffff));
        break;
    case 3: // chest
        Glow(cr, 0, -10, 60, accent, 0.7);
        RoundedRect(cr, -40, -8, 80, 44, 6);
        FillGradient(cr, -8, 36, Hex(0xb07a34), Hex(0x5a3a14), true);
        Outline(cr, 5);
        cairo_move_to(cr, -40, -8);
        cairo_curve_to(cr, -40, -40, 40, -40, 40, -8);
        cairo_close_path(cr);
        // The gradient starts at -32, not at the control points' -40, because the curve only gets
        // that high: its midpoint is (-8 - 120 - 120 - 8) / 8 = -32.
        FillGradient(cr, -32, -8, Hex(0xd09a4a), Hex(0x7a5020), true);
        Outline(cr, 5);
        RoundedRect(cr, -8, -14, 16, 20, 4);
        SetColor(cr, accent);
        cairo_fill(cr);
        break;
    default: // star
        Glow(cr, 0, 0, 70, accent, 0.8);
        StarPath(cr, 0, 0, 46, 20, 5, 0);
        FillGradient(cr, -46, 46, Hex(0xffffff), accent, true);
        Outline(cr, 5);
        break;
    }
    cairo_restore(cr);
}

void Pack(cairo_t* cr, const std::string& id, double w, double h) {
    PackLook look = PackLookOf(id);
    // Foil body with crimped ends
    const double crimp = 26;
    // Traces the outline clockwise from the top left. Each 16-unit step makes one tooth, with its
    // peak at y = 4 and its valley at 26 * 0.6 = 15.6; a 400-wide pack has 24 teeth along the top.
    // The lower edge repeats this from right to left.
    cairo_move_to(cr, 12, crimp);
    for (double x = 12; x < w - 12; x += 16) {
        cairo_line_to(cr, x + 8, 4);
        cairo_line_to(cr, x + 16, crimp * 0.6);
    }
    cairo_line_to(cr, w - 12, crimp);
    cairo_line_to(cr, w - 12, h - crimp);
    for (double x = w - 12; x > 12; x -= 16) {
        cairo_line_to(cr, x - 8, h - 4);
        cairo_line_to(cr, x - 16, h - crimp * 0.6);
    }
    cairo_line_to(cr, 12, h - crimp);
    cairo_close_path(cr);
    // The outline is needed three times, for the fill, the clip and the final stroke, and each of
    // them consumes the current path. The copy belongs to this function and is freed after the
    // last use.
    cairo_path_t* body = cairo_copy_path(cr);
    FillGradient(cr, 0, h, look.top, look.bottom, false);
    cairo_save(cr);
    cairo_append_path(cr, body);
    // Keeps the pattern, sheen and bands within the crimped edge, so they can be drawn as plain
    // shapes across the full width.
    cairo_clip(cr);
    PaintPattern(cr, look.pattern, w, h, Hex(0xffffff), 0.1);
    // Sheen across the foil
    cairo_move_to(cr, 0, h * 0.25);
    cairo_line_to(cr, w, h * 0.05);
    cairo_line_to(cr, w, h * 0.2);
    cairo_line_to(cr, 0, h * 0.4);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_fill(cr);
    // Bands near the ends
    for (double y : {crimp + 14, h - crimp - 30}) {
        // At a height of 560 the bands cover 40 to 56 and 504 to 520, the same distance from
        // either end.
        cairo_rectangle(cr, 0, y, w, 16);
        SetColor(cr, look.accent, 0.8);
        cairo_fill(cr);
    }
    // The clip must be lifted before the outline is stroked, or the outer half of the line would
    // be cut away.
    cairo_restore(cr);
    cairo_append_path(cr, body);
    Outline(cr, 5, 0.7);
    cairo_path_destroy(body);
    // Medallion
    const double cx = w / 2, cy = h * 0.48, r = w * 0.3;
    // On a 400 x 560 pack the medallion has radius 120 around (200, 268.8). The glow reaches 1.6
    // times that, so it shows around the disc drawn over it.
    Glow(cr, cx, cy, r * 1.6, look.accent, 0.45);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillGradient(cr, cy - r, cy + r, Mix(look.bottom, Hex(0), 0.3), Mix(look.bottom, Hex(0), 0.6), true);
    SetColor(cr, look.accent);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    Emblem(cr, look.emblem, cx, cy, r * 1.4, look.accent);
}

// --- The card back (620 x 880) ---

void CardBack(cairo_t* cr, double w, double h) {
    FillVertical(cr, 0, 0, w, h, Hex(0x123a52), Hex(0x07172a));
    PaintPattern(cr, Pattern::Silver, w, h, Hex(0x7fe6ff), 0.1);
    RoundedRect(cr, 24, 24, w - 48, h - 48, 30);
    cairo_set_source_rgba(cr, 1, 0.85, 0.29, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    RoundedRect(cr, 44, 44, w - 88, h - 88, 20);
    // Only the width changes; the gold set for the outer border is still the source, so both
    // borders match.
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double cx = w / 2, cy = h / 2;
    Glow(cr, cx, cy, 300, Hex(0x7fe6ff), 0.5);
    // A wind-rose: Windgrad's crews steer by the storms
    StarPath(cr, cx, cy, 230, 40, 8, 0);
    FillGradient(cr, cy - 230, cy + 230, Hex(0xfff4c2), Hex(0xc99a20), true);
    Outline(cr, 5);
    StarPath(cr, cx, cy, 150, 30, 4, M_PI / 4);
    FillGradient(cr, cy - 150, cy + 150, Hex(0x1aa576), Hex(0x0b3a40), true);
    Outline(cr, 4);
    // Drawn after both stars to cover their centres. With a radius of 70 it leaves a margin around
    // the gem, whose tips are 50 from the middle.
    cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI);
    SetColor(cr, Hex(0x07172a));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xffd84a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Crystal(cr, cx, cy, 100, Hex(0x7fe6ff));
    // The literals are written 90.0 because a braced list in a range-for needs a single type, and
    // w - 90 is a double.
    for (double x : {90.0, w - 90})
        for (double y : {90.0, h - 90}) Sparkle(cr, x, y, 22, Hex(0xffd84a), 0.9);
}

// --- Shop and social icons (128 x 128) ---

void CrystalIcon(cairo_t* cr, const std::string& id, double w, double h) {
    // Most shapes below use fixed coordinates for a 128 x 128 sprite; only the glow and the
    // lantern follow w and h. Changing the size in SizeOfSprite would therefore not rescale the
    // pouch, crate or vault.
    const Rgb gem = Hex(0x7fe6ff);
    Glow(cr, w / 2, h / 2, w * 0.5, gem, 0.5);
    if (id == "pouch") {
        cairo_move_to(cr, 40, 52);
        cairo_curve_to(cr, 10, 80, 22, 116, 64, 116);
        cairo_curve_to(cr, 106, 116, 118, 80, 88, 52);
        cairo_close_path(cr);
        FillGradient(cr, 52, 116, Hex(0xc08a4a), Hex(0x6a4420), true);
        Outline(cr, 4);
        Crystal(cr, 52, 40, 40, gem);
        Crystal(cr, 76, 36, 46, Hex(0xc86bd8));
        // The band comes last because it hides the lower tips of the gems, which end at y = 60 and
        // 59, behind its span of 50 to 60. That makes them look tucked into the pouch.
        RoundedRect(cr, 38, 50, 52, 10, 5);
        SetColor(cr, Hex(0xffd84a));
        cairo_fill(cr);
    } else if (id == "lantern") {
        Emblem(cr, 0, w / 2, h / 2 + 4, 110, gem);
        Crystal(cr, w / 2, h / 2 + 8, 34, Hex(0xffffff));
    } else if (id == "crate") {
        Crystal(cr, 44, 40, 44, gem);
        Crystal(cr, 66, 30, 56, Hex(0xc86bd8));
        Crystal(cr, 88, 42, 40, gem);
        // Drawn over the gems, which reach down to 58 and 62 while the crate begins at 54, so they
        // seem to stand inside it.
        RoundedRect(cr, 18, 54, 92, 62, 6);
        FillGradient(cr, 54, 116, Hex(0xb07a34), Hex(0x5a3a14), true);
        Outline(cr, 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, 18, 74);
        cairo_line_to(cr, 110, 74);
        cairo_move_to(cr, 18, 96);
        cairo_line_to(cr, 110, 96);
        cairo_stroke(cr);
    } else { // vault
        RoundedRect(cr, 14, 18, 100, 96, 12);
        FillGradient(cr, 18, 114, Hex(0x9aa8b6), Hex(0x3c4854), true);
        Outline(cr, 4);
        cairo_arc(cr, 64, 66, 34, 0, 2 * M_PI);
        SetColor(cr, Hex(0x24303a));
        cairo_fill(cr);
        GearPath(cr, 64, 66, 26, 20, 10);
        SetColor(cr, Hex(0xffd84a));
        cairo_fill(cr);
        Crystal(cr, 64, 66, 30, gem);
        Sparkle(cr, 104, 22, 12, Hex(0xffffff), 1);
    }
}

void OfferIcon(cairo_t* cr, const std::string& id, double w, double h) {
    Glow(cr, w / 2, h / 2, w * 0.5, Hex(0xffd84a), 0.45);
    if (id == "daily_gift") {
        RoundedRect(cr, 20, 54, 88, 60, 6);
        FillGradient(cr, 54, 114, Hex(0x1aa576), Hex(0x0b5a44), true);
        Outline(cr, 4);
        // The lid is wider than the box and overlaps its top by 4 units, so it has to follow it.
        // The ribbon then crosses both, from 40 to 114.
        RoundedRect(cr, 14, 40, 100, 18, 5);
        FillGradient(cr, 40, 58, Hex(0x2cc58e), Hex(0x138060), true);
        Outline(cr, 4);
        cairo_rectangle(cr, 56, 40, 16, 74);
        SetColor(cr, Hex(0xffd84a));
        cairo_fill(cr);
        for (double k : {-1.0, 1.0}) {
            Ellipse(cr, 64 + k * 16, 30, 16, 10);
            SetColor(cr, Hex(0xffd84a));
            cairo_fill_preserve(cr);
            Outline(cr, 3);
        }
    } else { // harbor_breeze and other offers: a sail in the wind
        cairo_move_to(cr, 58, 14);
        cairo_curve_to(cr, 96, 40, 104, 74, 100, 92);
        cairo_line_to(cr, 58, 92);
        cairo_close_path(cr);
        FillGradient(cr, 14, 92, Hex(0xffffff), Hex(0xbfe8f5), true);
        Outline(cr, 4);
        cairo_move_to(cr, 22, 98);
        cairo_line_to(cr, 106, 98);
        cairo_line_to(cr, 92, 116);
        cairo_line_to(cr, 34, 116);
        cairo_close_path(cr);
        FillGradient(cr, 98, 116, Hex(0xc08a4a), Hex(0x6a4420), true);
        Outline(cr, 4);
        // Rounds the ends of the wind strokes. The cap stays set until PaintSprite restores the
        // context.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 0.5, 0.9, 1, 0.95);
        cairo_set_line_width(cr, 6);
        for (double y : {36.0, 60.0}) {
            cairo_move_to(cr, 10, y);
            cairo_curve_to(cr, 24, y - 10, 36, y + 10, 48, y);
            cairo_stroke(cr);
        }
    }
}

// "crew_hall" and "harbor_chat" have their own pictures, and any other id gets the news sheet.
// Coordinates are fixed for 128 x 128, as in the other small icons.
void SocialIcon(cairo_t* cr, const std::string& id, double w, double h) {
    Glow(cr, w / 2, h / 2, w * 0.5, Hex(0x7fe6ff), 0.4);
    if (id == "crew_hall") {
        cairo_move_to(cr, 12, 56);
        cairo_line_to(cr, 64, 22);
        cairo_line_to(cr, 116, 56);
        cairo_close_path(cr);
        FillGradient(cr, 22, 56, Hex(0xc0392b), Hex(0x7a1f1a), true);
        Outline(cr, 4);
        cairo_rectangle(cr, 22, 56, 84, 56);
        FillGradient(cr, 56, 112, Hex(0xe8e0c8), Hex(0xa89c80), true);
        Outline(cr, 4);
        RoundedRect(cr, 52, 78, 24, 34, 10);
        SetColor(cr, Hex(0x3a2a18));
        cairo_fill(cr);
        // The flagpole is stroked in the door's brown, which is still the current source.
        cairo_move_to(cr, 64, 22);
        cairo_line_to(cr, 64, 4);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, 64, 4);
        cairo_line_to(cr, 88, 10);
        cairo_line_to(cr, 64, 16);
        SetColor(cr, Hex(0xffd84a));
        cairo_fill(cr);
    } else if (id == "harbor_chat") {
        RoundedRect(cr, 10, 16, 76, 56, 18);
        FillGradient(cr, 16, 72, Hex(0x2cc58e), Hex(0x138060), true);
        Outline(cr, 4);
        RoundedRect(cr, 42, 52, 76, 52, 18);
        FillGradient(cr, 52, 104, Hex(0xffffff), Hex(0xcfe8f0), true);
        Outline(cr, 4);
        // The tail starts inside the bubble, whose lower edge is at 104, and so paints over the
        // outline there. Its colour equals the bottom stop of the bubble's gradient, which makes
        // the two read as one shape.
        cairo_move_to(cr, 90, 102);
        cairo_line_to(cr, 104, 120);
        cairo_line_to(cr, 104, 100);
        SetColor(cr, Hex(0xcfe8f0));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // The dots fall at x = 62, 80 and 98, centred on the front bubble, whose middle is
            // (80, 78).
            cairo_arc(cr, 62 + i * 18, 78, 5, 0, 2 * M_PI);
            SetColor(cr, Hex(0x1d5a86));
            cairo_fill(cr);
        }
    } else { // news: a rolled broadsheet
        RoundedRect(cr, 18, 20, 92, 88, 8);
        FillGradient(cr, 20, 108, Hex(0xfff8e8), Hex(0xd8ccb0), true);
        Outline(cr, 4);
        cairo_rectangle(cr, 28, 30, 72, 16);
        SetColor(cr, Hex(0xc0392b));
        cairo_fill(cr);
        SetColor(cr, Hex(0x5a5040), 0.8);
        for (int i = 0; i < 4; ++i) {
            // Four lines of text at y = 56, 68, 80 and 92; the last is shorter, like the end of a
            // paragraph.
            cairo_rectangle(cr, 28, 56 + i * 12, i == 3 ? 40 : 72, 5);
            cairo_fill(cr);
        }
        Sparkle(cr, 102, 24, 14, Hex(0xffd84a), 1);
    }
}

// Handles kinds that PaintSprite does not know, with a plain disc and a category glyph. The key is
// the whole path, so the same id under two unknown kinds can look different.
void Fallback(cairo_t* cr, const std::string& path, double w, double h) {
    PaintRandom rnd = PaintRandom::FromKey("sprite:" + path);
    Category c = static_cast<Category>(rnd.Int(0, 5));
    double r = std::fmin(w, h) / 2 - 4;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    SetColor(cr, PrimaryOf(c));
    cairo_fill(cr);
    // White replaces the Villain accent, which is nearly black and would be hard to see on the red
    // disc.
    CategoryGlyph(cr, c, w / 2, h / 2, r * 1.2, c == Category::Villain ? Hex(0xffffff) : AccentOf(c));
}

} // namespace

// Gives the pixel size for a path without drawing, so a caller can create a surface of that size
// before PaintSprite. Crystals, Offers, Social and unknown kinds share the 128 x 128 at the end.
SpriteSize SizeOfSprite(const std::string& spritePath) {
    const std::string kind = Split(spritePath).kind;
    if (kind == "Avatars") return {256, 256};
    // Must stay larger than the 256 x 256 window that Frame cuts out; this size leaves borders of
    // 22 at the sides and 18 at top and bottom.
    if (kind == "Frames") return {300, 292};
    if (kind == "Backgrounds") return {512, 128};
    if (kind == "Icons") return {96, 96};
    if (kind == "Packs") return {400, 560};
    if (kind == "CardBack") return {620, 880};
    return {128, 128};
}

// Draws the sprite with its upper left corner at the context's origin, in the size SizeOfSprite
// reports. A new kind needs a branch here, and one there too unless 128 x 128 suits it.
void PaintSprite(cairo_t* cr, const std::string& spritePath) {
    const SpriteName name = Split(spritePath);
    const SpriteSize size = SizeOfSprite(spritePath);
    const double w = size.width, h = size.height;
    // The painters leave colours, line widths and caps changed; this pair gives the caller its
    // drawing state back.
    cairo_save(cr);
    if (name.kind == "Avatars") Avatar(cr, name.id, w, h);
    else if (name.kind == "Frames") Frame(cr, name.id, w, h);
    else if (name.kind == "Backgrounds") Background(cr, name.id, w, h);
    else if (name.kind == "Icons") Icon(cr, name.id, w, h);
    else if (name.kind == "Packs") Pack(cr, name.id, w, h);
    else if (name.kind == "CardBack") CardBack(cr, w, h);
    else if (name.kind == "Crystals") CrystalIcon(cr, name.id, w, h);
    else if (name.kind == "Offers") OfferIcon(cr, name.id, w, h);
    else if (name.kind == "Social") SocialIcon(cr, name.id, w, h);
    else Fallback(cr, spritePath, w, h);
    cairo_restore(cr);
}

} // namespace Paint
