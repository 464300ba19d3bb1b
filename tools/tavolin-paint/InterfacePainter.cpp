// InterfacePainter: stat plates, the crystal, navigation glyphs and nine-slice skins, in the card
// art's flat look (soft gradients, a rim of light on the upper-left) but made for the interface.
//
// Sections: Lettering, Stat plates, The crystal, Navigation glyphs (with the padlock and the
// paging chevrons), Nine-slice skins.
#include "InterfacePainter.hpp"

#include "PaintKit.hpp"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Paint {

namespace {

// --- Lettering ---

// The family fontconfig really hands out for `family`: the toy API never fails, it silently
// substitutes, so asking for a face that is not installed has to be caught by its name.
std::string ResolvedFamily(const char* family) {
    cairo_font_face_t* face = cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 20, 20);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    std::string name;
    if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS && cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT) {
        FT_Face ft = cairo_ft_scaled_font_lock_face(font);
        if (ft && ft->family_name) name = ft->family_name;
        cairo_ft_scaled_font_unlock_face(font);
    }
    cairo_scaled_font_destroy(font);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    return name;
}

const std::string& Family() {
    static const std::string family = ResolvedFamily("Roboto Condensed") == "Roboto Condensed" ? "Roboto Condensed" : "DejaVu Sans";
    return family;
}

void SelectLettering(cairo_t* cr, double size) {
    cairo_select_font_face(cr, Family().c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_font_options_t* options = cairo_font_options_create();
    // Slight hinting snaps the stems to the pixel grid: small capitals stay crisp.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// Text with its left edge at x, its capitals centred on centreY, and a soft shadow under it.
void Lettering(cairo_t* cr, const std::string& text, double x, double centreY, double size, const Rgb& ink) {
    SelectLettering(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double baseline = std::round(centreY - (e.y_bearing + e.height / 2));
    x = std::round(x);
    cairo_move_to(cr, x, baseline + 1.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_show_text(cr, text.c_str());
    cairo_move_to(cr, x, baseline);
    SetColor(cr, ink);
    cairo_show_text(cr, text.c_str());
}

// --- Stat plates ---

constexpr double PlateW = 200, PlateH = 58, PlateR = 13, NameLeft = 20;

struct StatLook {
    const char* path;
    const char* name; // empty: the blank plate
    Rgb accent;
};

const StatLook Stats[] = {
    {"Sprites/Stats/StrengthRu", "СИЛА", Hex(0xff6a3d)},
    {"Sprites/Stats/AgilityRu", "ЛОВКОСТЬ", Hex(0x5fe08a)},
    {"Sprites/Stats/MasteryRu", "МАСТЕРСТВО", Hex(0xffd84a)},
    {"Sprites/Stats/IntelligenceRu", "ИНТЕЛЛЕКТ", Hex(0x6fb8ff)},
    {"Sprites/Stats/Blank", "", Hex(0xc9d1da)},
};

// One size for every name, the largest at which the longest still fits before the value well,
// so the plates stacked on a card read as one set.
double StatNameSize(cairo_t* cr) {
    const double room = StatValueLeft - NameLeft - 8;
    double size = 22;
    cairo_save(cr);
    for (const auto& s : Stats) {
        if (!*s.name) continue;
        SelectLettering(cr, size);
        double w = TextWidth(cr, s.name);
        if (w > room) size = std::floor(size * room / w * 2) / 2;
    }
    cairo_restore(cr);
    return size;
}

void StatPlate(cairo_t* cr, const StatLook& look) {
    const Rgb navyTop = Hex(0x24334f), navyBottom = Hex(0x0c1426);
    const double x = 1, y = 1, w = PlateW - 2, h = PlateH - 4;
    // Drop shadow, then the body
    RoundedRect(cr, x, y + 2.5, w, h, PlateR);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, PlateR);
    FillVertical(cr, 0, y, PlateW, h, Mix(navyTop, look.accent, 0.1), navyBottom);
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, PlateR);
    cairo_clip(cr);
    // The stat's colour washes in from the left, behind the name
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, PlateW * 0.75, 0);
    AddStop(wash, 0, look.accent, 0.5);
    AddStop(wash, 0.55, look.accent, 0.14);
    AddStop(wash, 1, look.accent, 0);
    cairo_set_source(cr, wash);
    cairo_paint(cr);
    cairo_pattern_destroy(wash);
    // Soft sheen over the upper half
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
    AddStop(sheen, 0, Hex(0xffffff), 0.24);
    AddStop(sheen, 1, Hex(0xffffff), 0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    // The accent bar at the left end
    RoundedRect(cr, 9, y + 11, 5, h - 22, 2.5);
    SetColor(cr, Mix(look.accent, Hex(0xffffff), 0.25));
    cairo_fill(cr);
    // The value well: a darker inset the number sits in
    RoundedRect(cr, StatValueLeft, StatValueTop, StatValueWidth, StatValueHeight, 10);
    cairo_pattern_t* well = cairo_pattern_create_linear(0, StatValueTop, 0, StatValueTop + StatValueHeight);
    AddStop(well, 0, Hex(0x03060d), 0.85);
    AddStop(well, 1, Mix(Hex(0x0a1222), look.accent, 0.18), 0.85);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(well);
    SetColor(cr, look.accent, 0.75);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Edge in the stat's colour, and a rim of light along the top-left
    RoundedRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, PlateR - 0.75);
    SetColor(cr, Mix(look.accent, Hex(0xffffff), 0.15), 0.95);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, PlateR - 2.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, PlateW * 0.45, PlateH);
    AddStop(rim, 0, Hex(0xffffff), 0.6);
    AddStop(rim, 1, Hex(0xffffff), 0);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    if (*look.name) Lettering(cr, look.name, NameLeft, y + h / 2, StatNameSize(cr), Hex(0xf6f9ff));
}

// --- The crystal ---

// The currency: a faceted sky-crystal in a 128-unit box. The small one keeps the same facets
// but a heavier outline and no sparkle, which would turn to noise at 48 px.
void CrystalIcon(cairo_t* cr, double size, bool small) {
    const Rgb cyan = Hex(0x7fe6ff), ink = Hex(0x0c2a44);
    cairo_save(cr);
    cairo_scale(cr, size / 128, size / 128);
    if (!small) Glow(cr, 64, 68, 60, cyan, 0.45); // a halo at 48 px only muddies the edge
    struct P { double x, y; };
    const P T{64, 8}, L{24, 46}, CL{50, 53}, CR{80, 53}, R{104, 46}, BL{38, 94}, B{64, 122}, BR{90, 94};
    auto facet = [&](std::initializer_list<P> pts, const Rgb& c) {
        bool first = true;
        for (const P& p : pts) {
            first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
            first = false;
        }
        cairo_close_path(cr);
        SetColor(cr, c);
        cairo_fill(cr);
    };
    facet({T, L, CL}, Hex(0xbff5ff));
    facet({T, CL, CR}, Hex(0xf2fdff));
    facet({T, CR, R}, Hex(0x86e4fb));
    facet({L, BL, B, CL}, Hex(0x5ccbec));
    facet({CL, B, CR}, Hex(0x9debff));
    facet({CR, B, BR, R}, Hex(0x2f9fcf));
    // A streak of light down the bright facet
    facet({{60, 20}, {66, 22}, {58, 48}, {54, 46}}, Hex(0xffffff));
    // Outline of the whole stone, then the rim light on its upper-left edges
    cairo_move_to(cr, T.x, T.y);
    for (const P& p : {R, BR, B, BL, L}) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, ink, 0.9);
    cairo_set_line_width(cr, small ? 6 : 4);
    cairo_stroke(cr);
    if (!small) { // the facet edges, faint
        for (auto [a, b] : {std::pair{L, CL}, {CL, CR}, {CR, R}, {CL, B}, {CR, B}, {T, CL}, {T, CR}}) {
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        SetColor(cr, Hex(0xffffff), 0.45);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, BL.x + 4, BL.y - 6);
    cairo_line_to(cr, L.x + 6, L.y);
    cairo_line_to(cr, T.x, T.y + 8);
    SetColor(cr, Hex(0xffffff), 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, small ? 3.5 : 2.5);
    cairo_stroke(cr);
    if (!small) Sparkle(cr, 100, 22, 13, Hex(0xffffff), 0.95);
    cairo_restore(cr);
}

// --- Navigation glyphs ---

// Glyphs are drawn white into a 100-unit box centred on the origin, cut-outs with CLEAR; the
// result is filled with a near-white gradient over a faint shadow, so tinting keeps the shape.
void Glyph(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& draw) {
    const double k = std::min(w, h) * 0.0078; // 100 units span 78 % of the picture
    cairo_push_group(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw(cr);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, 0, -std::max(1.5, h * 0.02)); // the shadow sits a little lower
    cairo_pattern_set_matrix(mask, &m);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.1, 0.3);
    cairo_mask(cr, mask);
    cairo_matrix_init_identity(&m);
    cairo_pattern_set_matrix(mask, &m);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, h * 0.1, 0, h * 0.9);
    AddStop(fill, 0, Hex(0xffffff));
    AddStop(fill, 1, Hex(0xd6e2f0));
    cairo_set_source(cr, fill);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(fill);
    cairo_pattern_destroy(mask);
}

// Fills the current path after clearing a moat around it, so overlapping parts stay apart.
void FillApart(cairo_t* cr, double moat) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, moat * 2);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    cairo_fill(cr);
}

void Cut(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void SwordPath(cairo_t* cr) { // pointing up, the hilt at the bottom
    cairo_move_to(cr, 0, -68);
    cairo_line_to(cr, 9, -46);
    cairo_line_to(cr, 9, 14);
    cairo_line_to(cr, -9, 14);
    cairo_line_to(cr, -9, -46);
    cairo_close_path(cr);
    RoundedRect(cr, -24, 13, 48, 11, 5.5); // crossguard
    cairo_rectangle(cr, -5.5, 22, 11, 20);  // grip
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 46, 8.5, 0, 2 * M_PI); // pommel
}

void Battle(cairo_t* cr) {
    for (double a : {-M_PI / 4, M_PI / 4}) {
        cairo_save(cr);
        cairo_translate(cr, 0, 6);
        cairo_rotate(cr, a);
        SwordPath(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        FillApart(cr, 4);
        cairo_restore(cr);
        // The fuller down the blade
        cairo_save(cr);
        cairo_translate(cr, 0, 6);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -48);
        cairo_line_to(cr, 0, 8);
        cairo_set_line_width(cr, 3.5);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    StarPath(cr, 0, -50, 12, 3.5, 4, 0); // the clash
    cairo_fill(cr);
}

void Collection(cairo_t* cr) {
    const double angles[] = {-0.38, 0.0, 0.38};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, 44);
        cairo_rotate(cr, angles[i]);
        RoundedRect(cr, -25, -90, 50, 72, 8);
        FillApart(cr, 4);
        if (i == 2 || i == 0) { // the art window of the side cards, a shade darker
            RoundedRect(cr, -17, -82, 34, 56, 4);
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
    // The front card carries a star
    cairo_save(cr);
    cairo_translate(cr, 0, 44);
    cairo_rotate(cr, angles[1]);
    RoundedRect(cr, -25, -90, 50, 72, 8);
    FillApart(cr, 4);
    StarPath(cr, 0, -54, 15, 6.5, 5, 0);
    Cut(cr);
    cairo_restore(cr);
}

void Shop(cairo_t* cr) {
    // A striped awning with a scalloped hem, two posts and the counter
    const double top = -44, hem = -18;
    auto awning = [&] {
        cairo_move_to(cr, -36, top);
        cairo_line_to(cr, 36, top);
        cairo_line_to(cr, 46, hem);
        for (int i = 0; i < 4; ++i) {
            double x1 = 46 - i * 23, x0 = x1 - 23;
            cairo_curve_to(cr, x1 - 2, hem + 14, x0 + 2, hem + 14, x0, hem);
        }
        cairo_close_path(cr);
    };
    awning();
    cairo_fill(cr);
    cairo_save(cr);
    awning();
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    for (int i = 0; i < 4; ++i) { // every other stripe lighter, following the awning's slant
        double xb = -46 + i * 23 + 11.5 - 5.75, xt = xb * 36.0 / 46.0;
        if (i % 2) continue;
        cairo_move_to(cr, xt, top);
        cairo_line_to(cr, xt + 11.5 * 36 / 46, top);
        cairo_line_to(cr, xb + 11.5, hem + 16);
        cairo_line_to(cr, xb, hem + 16);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, -40, -8, 7, 30);
    cairo_rectangle(cr, 33, -8, 7, 30);
    cairo_fill(cr);
    RoundedRect(cr, -46, 18, 92, 28, 5);
    cairo_fill(cr);
    // A crystal for sale cut into the counter
    cairo_move_to(cr, 0, 22);
    cairo_line_to(cr, 9, 30);
    cairo_line_to(cr, 0, 42);
    cairo_line_to(cr, -9, 30);
    cairo_close_path(cr);
    Cut(cr);
    // A little pennant on the roof
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, 0, -56);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -58);
    cairo_line_to(cr, 14, -53);
    cairo_line_to(cr, 0, -48);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Profile(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, -60, -60, 120, 106);
    cairo_clip(cr);
    Ellipse(cr, 0, 50, 42, 40);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -14, 22, 0, 2 * M_PI);
    FillApart(cr, 4);
}

void Settings(cairo_t* cr) {
    GearPath(cr, 0, 0, 46, 35, 8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4); // rounds the teeth a touch
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 15, 0, 2 * M_PI);
    Cut(cr);
}

void Back(cairo_t* cr) {
    cairo_set_line_width(cr, 13);
    cairo_move_to(cr, 34, 0);
    cairo_line_to(cr, -30, 0);
    cairo_move_to(cr, -4, -28);
    cairo_line_to(cr, -32, 0);
    cairo_line_to(cr, -4, 28);
    cairo_stroke(cr);
}

void Close(cairo_t* cr) {
    cairo_set_line_width(cr, 14);
    cairo_move_to(cr, -28, -28);
    cairo_line_to(cr, 28, 28);
    cairo_move_to(cr, 28, -28);
    cairo_line_to(cr, -28, 28);
    cairo_stroke(cr);
}

// A padlock: the body with a keyhole cut out, under a shackle.
void Lock(cairo_t* cr) {
    cairo_set_line_width(cr, 13);
    cairo_arc(cr, 0, -14, 24, M_PI, 2 * M_PI);
    cairo_line_to(cr, 24, 0);
    cairo_move_to(cr, -24, 0);
    cairo_line_to(cr, -24, -14);
    cairo_stroke(cr);
    RoundedRect(cr, -40, -6, 80, 64, 12);
    cairo_fill(cr);
    cairo_arc(cr, 0, 20, 9, 0, 2 * M_PI);
    Cut(cr);
    cairo_rectangle(cr, -4, 22, 8, 20);
    Cut(cr);
}

// Chevrons for paging through a grid.
void Next(cairo_t* cr) {
    cairo_set_line_width(cr, 15);
    cairo_move_to(cr, -14, -34);
    cairo_line_to(cr, 20, 0);
    cairo_line_to(cr, -14, 34);
    cairo_stroke(cr);
}

void Prev(cairo_t* cr) {
    cairo_set_line_width(cr, 15);
    cairo_move_to(cr, 14, -34);
    cairo_line_to(cr, -20, 0);
    cairo_line_to(cr, 14, 34);
    cairo_stroke(cr);
}

// --- Nine-slice skins ---

// A skin must stretch: every band of the border looks the same along its length and the middle
// is one flat colour, so any gradient stays inside the top or bottom border.
struct SkinLook {
    Rgb face;
    double faceAlpha = 1;
    Rgb edge;            // the outline
    double edgeAlpha = 0.8;
    double radius = 28;
    double lip = 0;      // a darker ledge under the face: buttons look pressable
    double sheen = 0.35; // strength of the highlight in the top border
    bool inset = false;  // a text field: shaded from the top, inwards
};

void Skin(cairo_t* cr, double w, double h, int border, const SkinLook& s) {
    const double x = 1, y = 1, fw = w - 2, fh = h - 2 - s.lip, r = s.radius;
    if (s.lip > 0) { // the ledge: the same shape, lower and darker
        RoundedRect(cr, x, y + s.lip, fw, fh, r);
        SetColor(cr, Mix(s.face, Hex(0x000000), 0.5), s.faceAlpha);
        cairo_fill(cr);
    }
    RoundedRect(cr, x, y, fw, fh, r);
    SetColor(cr, s.face, s.faceAlpha);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, x, y, fw, fh, r);
    cairo_clip(cr);
    if (s.inset) { // shade falling in from the top edge
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + border * 0.7);
        AddStop(g, 0, Hex(0x000000), 0.45);
        AddStop(g, 1, Hex(0x000000), 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    } else {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, border - 2);
        AddStop(g, 0, Hex(0xffffff), s.sheen);
        AddStop(g, 1, Hex(0xffffff), 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // The face darkens a little towards its lower edge, inside the bottom border
        cairo_pattern_t* d = cairo_pattern_create_linear(0, h - border, 0, y + fh);
        AddStop(d, 0, Hex(0x000000), 0);
        AddStop(d, 1, Hex(0x000000), s.lip > 0 ? 0.16 : 0.1);
        cairo_set_source(cr, d);
        cairo_paint(cr);
        cairo_pattern_destroy(d);
    }
    cairo_restore(cr);
    // Inner rim light: bright along the top, constant down the sides' stretched middle
    RoundedRect(cr, x + 2, y + 2, fw - 4, fh - 4, r - 2);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, h);
    const double top = s.inset ? 0.06 : 0.6, side = s.inset ? 0.1 : 0.16;
    AddStop(rim, 0, Hex(0xffffff), top);
    AddStop(rim, border / h, Hex(0xffffff), side);
    AddStop(rim, (h - border) / h, Hex(0xffffff), side);
    AddStop(rim, 1, Hex(0xffffff), s.inset ? 0.22 : 0.04);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    RoundedRect(cr, x + 0.75, y + 0.75, fw - 1.5, h - 3.5, r - 0.75);
    SetColor(cr, s.edge, s.edgeAlpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

InterfacePiece SkinPiece(const char* path, int size, int border, const SkinLook& look) {
    return {path, size, size, {border, border, border, border},
            [size, border, look](cairo_t* cr) { Skin(cr, size, size, border, look); }};
}

SkinLook Button(std::uint32_t face, double sheen = 0.4) {
    SkinLook s;
    s.face = Hex(face);
    s.edge = Hex(0x081020);
    s.edgeAlpha = 0.75;
    s.radius = 26; // the lower arc must end inside the bottom border, above the ledge
    s.lip = 5;
    s.sheen = sheen;
    return s;
}

SkinLook PanelLook(std::uint32_t face, double alpha, std::uint32_t edge, double edgeAlpha, double sheen) {
    SkinLook s;
    s.face = Hex(face);
    s.faceAlpha = alpha;
    s.edge = Hex(edge);
    s.edgeAlpha = edgeAlpha;
    s.radius = 24;
    s.sheen = sheen;
    return s;
}

std::vector<InterfacePiece> BuildPieces() {
    std::vector<InterfacePiece> pieces;
    for (const StatLook& s : Stats)
        pieces.push_back({s.path, static_cast<int>(PlateW), static_cast<int>(PlateH), {}, [&s](cairo_t* cr) { StatPlate(cr, s); }});
    pieces.push_back({"Sprites/Icons/Crystal", 128, 128, {}, [](cairo_t* cr) { CrystalIcon(cr, 128, false); }});
    pieces.push_back({"Sprites/Icons/CrystalSmall", 48, 48, {}, [](cairo_t* cr) { CrystalIcon(cr, 48, true); }});
    const std::pair<const char*, void (*)(cairo_t*)> nav[] = {
        {"Sprites/Nav/Battle", Battle}, {"Sprites/Nav/Collection", Collection}, {"Sprites/Nav/Shop", Shop},
        {"Sprites/Nav/Profile", Profile}, {"Sprites/Nav/Settings", Settings}, {"Sprites/Nav/Back", Back},
        {"Sprites/Nav/Close", Close}, {"Sprites/Nav/Lock", Lock}, {"Sprites/Nav/Prev", Prev},
        {"Sprites/Nav/Next", Next}};
    for (const auto& [path, draw] : nav) {
        const int size = (draw == Back || draw == Close || draw == Prev || draw == Next) ? 96 : 128;
        pieces.push_back({path, size, size, {}, [size, draw = draw](cairo_t* cr) { Glyph(cr, size, size, draw); }});
    }
    pieces.push_back(SkinPiece("Sprites/Skins/ButtonPrimary", 96, 32, Button(0xffd84a, 0.5)));
    pieces.push_back(SkinPiece("Sprites/Skins/ButtonSecondary", 96, 32, Button(0x1aa576)));
    pieces.push_back(SkinPiece("Sprites/Skins/ButtonDanger", 96, 32, Button(0xc0392b)));
    SkinLook disabled = Button(0x6f7782, 0.2);
    disabled.lip = 3;
    disabled.edgeAlpha = 0.5;
    pieces.push_back(SkinPiece("Sprites/Skins/ButtonDisabled", 96, 32, disabled));
    pieces.push_back(SkinPiece("Sprites/Skins/Panel", 96, 32, PanelLook(0x0e1d38, 0.86, 0x6fb8ff, 0.4, 0.1)));
    pieces.push_back(SkinPiece("Sprites/Skins/PanelLight", 96, 32, PanelLook(0x2e4a78, 0.92, 0xa9d4ff, 0.55, 0.16)));
    SkinLook chip = PanelLook(0x15274a, 0.9, 0x7fb8e8, 0.5, 0.14);
    chip.radius = 30; // a pill whose arcs stay inside the 31 px border, leaving a plain middle
    pieces.push_back(SkinPiece("Sprites/Skins/Chip", 64, 31, chip));
    SkinLook chipOn = PanelLook(0x2f8fd8, 1.0, 0xbfe6ff, 0.9, 0.35);
    chipOn.radius = 30;
    pieces.push_back(SkinPiece("Sprites/Skins/ChipSelected", 64, 31, chipOn));
    SkinLook input = PanelLook(0x081224, 0.92, 0x6f8fb8, 0.8, 0);
    input.radius = 18;
    input.inset = true;
    pieces.push_back(SkinPiece("Sprites/Skins/Input", 96, 24, input));
    return pieces;
}

} // namespace

const std::vector<InterfacePiece>& InterfacePieces() {
    static const std::vector<InterfacePiece> pieces = BuildPieces();
    return pieces;
}

std::string SkinBordersJson() {
    std::vector<const InterfacePiece*> skins;
    for (const auto& p : InterfacePieces())
        if (p.IsSkin()) skins.push_back(&p);
    std::sort(skins.begin(), skins.end(), [](auto* a, auto* b) { return a->path < b->path; });
    std::ostringstream out;
    out << "{\n";
    for (size_t i = 0; i < skins.size(); ++i) {
        const auto& b = skins[i]->border;
        out << "  \"" << skins[i]->path << "\": [" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]"
            << (i + 1 < skins.size() ? ",\n" : "\n");
    }
    out << "}\n";
    return out.str();
}

std::string LetteringFamily() { return Family(); }

void PaintCrystal(cairo_t* cr, double size) { CrystalIcon(cr, size, false); }

} // namespace Paint
