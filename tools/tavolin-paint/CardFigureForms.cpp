// CardFigureForms: the other rim-lit silhouettes each category can take, beside its own motif.
// at hand size by its outline alone: a brim, a hood, a barrel of shoulders, a wing overhead.
//
// Sections: Villains, Heroes, Robots, Creatures, Dragons, Bonus items.
#include "CardFigureForms.hpp"

#include <cmath>
#include <vector>

namespace Paint {

namespace {

// Short local names for the shared figure frame, so the forms place their parts relative to the
// same centre line and ground. Some y values are still plain numbers (the brute's fists at 640,
// the seer's ball at 600), so a change to the ground level does not move everything with it.
constexpr double Cx = FigureCx;
constexpr double Ground = FigureGround;

// Clears a shape from the silhouette mask being drawn: a hole the background shows through.
template <typename Fn>
void CutOut(cairo_t* c, Fn&& path) {
    // The callback only builds a path; the fill happens here. Save and restore limit the CLEAR
    // operator to this one fill, so shapes drawn afterwards paint normally. The hole affects only
    // what is already on the context, so a part drawn later can cover it again. Callers fill their
    // own path first, since a leftover path would be cleared along with the hole.
    cairo_save(c);
    cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
    path();
    cairo_fill(c);
    cairo_restore(c);
}

// Adds a path only; the caller sets the colour and fills. The size is half the height, and the
// half width is 0.6 of it, so a size of 26 gives a gem 52 high and about 31 wide.
void Diamond(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x + s * 0.6, y);
    cairo_line_to(cr, x, y + s);
    cairo_line_to(cr, x - s * 0.6, y);
    cairo_close_path(cr);
}

// Goggle lenses: rings of light, not glowing eyes, so a person never reads as a machine.
void Goggles(cairo_t* cr, double cx, double y, double apart, double r, const Palette& pal) {
    for (double s : {-1.0, 1.0}) {
        // Drops any current point, because cairo_arc would otherwise join it to the start of the
        // circle with a straight line.
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * apart, y, r, 0, 2 * M_PI);
        SetColor(cr, Mix(pal.accent, pal.bodyTop, 0.35), 0.9);
        // Keeps the circle so that the stroke below can trace the same path as a rim over the
        // filled lens.
        cairo_fill_preserve(cr);
        SetColor(cr, pal.rim, 0.9);
        cairo_set_line_width(cr, r * 0.3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The glint sits up and to the left in both lenses and is not mirrored by s, as it would
        // be with a single light source.
        cairo_arc(cr, cx + s * apart - r * 0.3, y - r * 0.3, r * 0.22, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.85);
        cairo_fill(cr);
    }
}

// Narrow slanted eyes glowing out of a shadowed face.
void SlitEyes(cairo_t* cr, double cx, double y, double apart, double len, const Rgb& c) {
    // Each eye is a triangle mirrored by s: the inner corner lies high, the outer one low. With
    // len 16 the inner corner is 5.6 above y and the outer one 2.4 below it. The glow goes first
    // so that the bright triangle stays crisp on top. Keep apart larger than len, or the inner
    // corners meet in the middle of the face; with 20 and 16 they stay 8 apart.
    for (double s : {-1.0, 1.0}) {
        const double ex = cx + s * apart;
        Glow(cr, ex, y, len * 2.4, c, 0.6);
        cairo_move_to(cr, ex - s * len, y - len * 0.35);
        cairo_line_to(cr, ex + s * len, y + len * 0.15);
        cairo_line_to(cr, ex - s * len * 0.6, y + len * 0.4);
        cairo_close_path(cr);
        SetColor(cr, Mix(c, Hex(0xffffff), 0.45));
        cairo_fill(cr);
    }
}

} // namespace

// --- Villains ---

void VillainSmoke(cairo_t* cr, const Palette& pal, PaintRandom& rnd, bool inFront) {
    // Every villain calls this twice: first with false, before its silhouette, for seven puffs
    // behind the figure, and last with true for four lower, fainter puffs across its feet. Each
    // puff takes three random numbers in a fixed order (x, y, radius), so changing the counts
    // changes what the later draws from the same generator return.
    for (int i = 0, n = inFront ? 4 : 7; i < n; ++i) {
        double x = Cx + rnd.Range(-280, 280), y = inFront ? rnd.Range(700, 880) : rnd.Range(620, 860);
        double r = inFront ? rnd.Range(40, 80) : rnd.Range(50, 95);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        if (inFront) SetColor(cr, Hex(0x8a7070), 0.25);
        else SetColor(cr, Mix(pal.detail, Hex(0x555555), 0.5), 0.35);
        cairo_fill(cr);
    }
}

// The random choices are made up front and the shape lambda only reads them. The outline is
// therefore the same however often the lambda runs, and the eyes, hat band and lantern light
// painted afterwards land on the right parts. The other forms work the same way. Adding or
// reordering a draw changes the values of those that follow, and so the look of existing cards.
void VillainSmuggler(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double headY = rnd.Range(300, 340), brimW = rnd.Range(150, 185), tilt = rnd.Range(-0.14, 0.14);
    const double shoulder = rnd.Range(120, 145), hem = rnd.Range(170, 205), side = rnd.Sign();
    const bool lantern = rnd.Chance(0.4);
    // The hand lies 60 beyond the shoulder on the chosen side. The load hangs from it, while the
    // scarf streams to the opposite side and balances the outline.
    const double handX = Cx + side * (shoulder + 60), handY = rnd.Range(540, 600);
    auto shape = [&](cairo_t* c) {
        // A long coat from narrow shoulders to a wide hem
        cairo_move_to(c, Cx - 55, headY + 45);
        cairo_curve_to(c, Cx - shoulder, headY + 55, Cx - shoulder - 8, headY + 110, Cx - shoulder - 4, headY + 190);
        cairo_line_to(c, Cx - hem, Ground);
        cairo_line_to(c, Cx + hem, Ground);
        cairo_line_to(c, Cx + shoulder + 4, headY + 190);
        cairo_curve_to(c, Cx + shoulder + 8, headY + 110, Cx + shoulder, headY + 55, Cx + 55, headY + 45);
        cairo_close_path(c);
        cairo_fill(c);
        Ellipse(c, Cx, headY, 50, 58);
        cairo_fill(c);
        // The hat: a dented crown over a wide brim, worn at an angle
        cairo_save(c);
        // Moves the origin to the middle of the brim, so the tilt turns crown and brim together
        // about the point where the hat meets the head. The hat band below repeats this translate
        // and rotate and must change with it.
        cairo_translate(c, Cx, headY - 40);
        cairo_rotate(c, tilt);
        cairo_move_to(c, -62, 0);
        cairo_curve_to(c, -66, -70, -50, -108, -30, -110);
        cairo_curve_to(c, -10, -94, 10, -94, 30, -110);
        cairo_curve_to(c, 50, -108, 66, -70, 62, 0);
        cairo_close_path(c);
        cairo_fill(c);
        Ellipse(c, 0, 0, brimW, 24);
        cairo_fill(c);
        cairo_restore(c);
        // A scarf streaming away from the loot
        cairo_move_to(c, Cx - side * 40, headY + 62);
        cairo_curve_to(c, Cx - side * 140, headY + 40, Cx - side * 200, headY + 110, Cx - side * 290, headY + 70);
        cairo_curve_to(c, Cx - side * 210, headY + 150, Cx - side * 140, headY + 100, Cx - side * 30, headY + 100);
        cairo_close_path(c);
        cairo_fill(c);
        // The arm ends 40 above handY, where the fist is drawn, so that lantern or sack hangs
        // below the fist.
        ThickLine(c, Cx + side * (shoulder - 10), headY + 90, handX, handY - 40, 44);
        cairo_arc(c, handX, handY - 40, 26, 0, 2 * M_PI);
        cairo_fill(c);
        if (lantern) {
            ThickLine(c, handX, handY - 40, handX, handY + 14, 8);
            RoundedRect(c, handX - 32, handY + 10, 64, 84, 16);
        } else { // a sack of crystals, knotted at the neck
            Ellipse(c, handX + side * 10, handY + 70, 72, 82);
            cairo_fill(c);
            cairo_rectangle(c, handX - 20, handY - 30, 40, 44);
        }
        // Finishes both branches: it fills the lantern body in one case and the neck of the sack
        // in the other, as each branch leaves its last path open for it.
        cairo_fill(c);
    };
    VillainSmoke(cr, pal, rnd, false);
    // The upper bound sits just over the hat: its peaks are 150 above headY when level and about
    // 153 at the full tilt of 0.14, which leaves a small margin within the 160.
    Silhouette(cr, shape, pal, headY - 160, Ground, 9, 0.6);
    SlitEyes(cr, Cx, headY + 4, 20, 16, pal.accent);
    cairo_save(cr); // the hat band catches the light
    cairo_translate(cr, Cx, headY - 40);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -60, -12);
    cairo_line_to(cr, 60, -12);
    SetColor(cr, pal.rim, 0.75);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, Cx + 10, headY + 140 + i * 70, 7, 0, 2 * M_PI);
        SetColor(cr, pal.accent, 0.8);
        cairo_fill(cr);
    }
    if (lantern) {
        // The glow is centred on the lantern body, which runs from handY + 10 to handY + 94 and so
        // has its middle at handY + 52. The lit pane shares that centre and is inset by 12 at the
        // sides and 14 at top and bottom, leaving a dark frame around the light.
        Glow(cr, handX, handY + 52, 120, pal.accent, 0.8);
        RoundedRect(cr, handX - 20, handY + 24, 40, 56, 10);
        SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.55));
        cairo_fill(cr);
    } else {
        const double sx = handX + side * 10, sy = handY + 8;
        Glow(cr, sx, sy, 90, pal.accent, 0.75);
        // Three crystals poke out of the sack's neck, 24 apart. The middle one is larger (26
        // against 18) and sits 14 higher, so the group forms a peak.
        for (int i = -1; i <= 1; ++i) {
            Diamond(cr, sx + i * 24, sy - (i == 0 ? 16 : 2), i == 0 ? 26 : 18);
            SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.5));
            cairo_fill(cr);
        }
    }
    VillainSmoke(cr, pal, rnd, true);
}

// The raised arm and weapon go to one side and the cloak billows to the other. Both are built from
// the same side factor, so the whole pose flips as one.
void VillainHooded(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), hoodTop = rnd.Range(170, 215), headY = rnd.Range(360, 390);
    const double lean = side * rnd.Range(20, 60), flare = rnd.Range(240, 290);
    const bool hook = rnd.Chance(0.5);
    const double ex = Cx + side * 190, ey = headY + 40, hx = Cx + side * 172, hy = headY - 70;
    // Draws the hook or the blade around the hand at (hx, hy) in whatever colour the context has.
    // It is used twice: at width 16 in the mask and at width 5 as a streak of light on top. Only
    // the thickness follows the width; the blade's tip stays at hy - 160, so the streak runs down
    // the middle of the weapon.
    auto weapon = [&](cairo_t* c, double width) {
        if (hook) {
            ThickLine(c, hx, hy, hx, hy - 90, width);
            cairo_new_path(c);
            // Both arcs start at the top of the shaft, pass over the top and go 0.6 radians beyond
            // the half circle to form the point. The mirrored hook needs cairo_arc_negative,
            // because cairo_arc only sweeps towards growing angles and would take the other way
            // round.
            if (side > 0) cairo_arc(c, hx + 38, hy - 90, 38, M_PI, 2 * M_PI + 0.6);
            else cairo_arc_negative(c, hx - 38, hy - 90, 38, 0, -M_PI - 0.6);
            cairo_set_line_width(c, width);
            cairo_stroke(c);
        } else {
            cairo_move_to(c, hx - width * 0.7, hy - 20);
            cairo_line_to(c, hx, hy - 160);
            cairo_line_to(c, hx + width * 0.7, hy - 20);
            cairo_close_path(c);
            cairo_fill(c);
            ThickLine(c, hx - 28, hy - 22, hx + 28, hy - 22, width * 0.8);
        }
    };
    auto shape = [&](cairo_t* c) {
        // The cloak billows behind, away from the raised arm, with a ragged hem
        cairo_move_to(c, Cx - side * 60, headY + 80);
        // The hem zigzags through y 780, 750, 812 and 772 while stepping back towards the body,
        // which gives the ragged edge. The steps are offsets from flare, so the tears keep their
        // shape at any width of cloak.
        cairo_curve_to(c, Cx - side * 200, headY + 140, Cx - side * flare, 640, Cx - side * (flare + 20), 780);
        cairo_line_to(c, Cx - side * (flare - 40), 750);
        cairo_line_to(c, Cx - side * (flare - 70), 812);
        cairo_line_to(c, Cx - side * (flare - 120), 772);
        cairo_line_to(c, Cx - side * 120, Ground - 10);
        cairo_line_to(c, Cx + side * 60, Ground - 10);
        cairo_curve_to(c, Cx + side * 90, 700, Cx + side * 100, headY + 160, Cx + side * 70, headY + 80);
        cairo_close_path(c);
        cairo_fill(c);
        // A pointed hood, its tip bent by the wind
        cairo_move_to(c, Cx + lean, hoodTop);
        cairo_curve_to(c, Cx + 100, hoodTop + 60, Cx + 112, headY + 40, Cx + 80, headY + 110);
        cairo_line_to(c, Cx - 80, headY + 110);
        cairo_curve_to(c, Cx - 112, headY + 40, Cx - 100, hoodTop + 60, Cx + lean, hoodTop);
        cairo_close_path(c);
        cairo_fill(c);
        cairo_move_to(c, Cx - 100, headY + 100);
        cairo_line_to(c, Cx + 100, headY + 100);
        cairo_line_to(c, Cx + 70, 650);
        cairo_line_to(c, Cx - 70, 650);
        cairo_close_path(c);
        cairo_fill(c);
        ThickLine(c, Cx - 30, 640, Cx - 85, Ground - 14, 46);
        ThickLine(c, Cx + 30, 640, Cx + 75, Ground - 14, 46);
        ThickLine(c, Cx + side * 85, headY + 120, ex, ey, 40);
        ThickLine(c, ex, ey, hx, hy, 36);
        cairo_arc(c, hx, hy, 24, 0, 2 * M_PI);
        cairo_fill(c);
        weapon(c, 16);
    };
    VillainSmoke(cr, pal, rnd, false);
    Silhouette(cr, shape, pal, hoodTop, Ground, 9, 0.6);
    // The dark of the hood, and the eyes in it
    Ellipse(cr, Cx + lean * 0.15, headY + 22, 50, 60);
    // The dark oval has to be painted over the finished silhouette and before the eyes, which
    // would otherwise be covered. It follows just 0.15 of the lean, at most 9 of the 60, so the
    // face stays inside the hood.
    SetColor(cr, Hex(0x050203), 0.9);
    cairo_fill(cr);
    SlitEyes(cr, Cx + lean * 0.15, headY + 16, 19, 15, pal.accent);
    // The colour is set first because weapon takes none and paints with the current source.
    SetColor(cr, pal.rim, 0.85); // light running along the blade
    weapon(cr, 5);
    VillainSmoke(cr, pal, rnd, true);
}

// The torso, collar and buttons hang from top, 40 below the head's centre, and move with headY.
// The fists and the umbrella use fixed heights instead, so they meet at any head position. As top
// lies between 400 and 435, the arms start at 490 to 525 and still reach down to their end at 610.
void VillainBrute(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), span = rnd.Range(215, 245), headY = rnd.Range(360, 395), waist = rnd.Range(140, 165);
    const double top = headY + 40, ux = Cx + side * (span + 30);
    auto shape = [&](cairo_t* c) {
        // A barrel of shoulders narrowing to the waist
        cairo_move_to(c, Cx - 60, top);
        cairo_curve_to(c, Cx - span + 30, top - 10, Cx - span - 20, top + 40, Cx - span, top + 110);
        cairo_curve_to(c, Cx - span + 20, 600, Cx - waist - 20, 680, Cx - waist, 720);
        cairo_line_to(c, Cx + waist, 720);
        cairo_curve_to(c, Cx + waist + 20, 680, Cx + span - 20, 600, Cx + span, top + 110);
        cairo_curve_to(c, Cx + span + 20, top + 40, Cx + span - 30, top - 10, Cx + 60, top);
        cairo_close_path(c);
        cairo_fill(c);
        ThickLine(c, Cx - 70, 700, Cx - 90, Ground - 24, 84);
        ThickLine(c, Cx + 70, 700, Cx + 90, Ground - 24, 84);
        // RoundedRect takes the left edge, so the mirrored boot is written out by hand: one spans
        // -160 to -44 from the centre, the other 44 to 160. The legs end 24 above the ground,
        // inside the boots.
        RoundedRect(c, Cx - 160, Ground - 50, 116, 50, 20);
        RoundedRect(c, Cx + 44, Ground - 50, 116, 50, 20);
        cairo_fill(c);
        // A small head sunk between the shoulders, a bowler on top
        cairo_arc(c, Cx, headY, 54, 0, 2 * M_PI);
        cairo_fill(c);
        // With y growing downwards, the angles from pi to two pi trace the upper half of the
        // circle. Closing the path adds the flat base that rests on the brim.
        cairo_arc(c, Cx, headY - 30, 60, M_PI, 2 * M_PI);
        cairo_close_path(c);
        cairo_fill(c);
        Ellipse(c, Cx, headY - 30, 92, 14);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) {
            ThickLine(c, Cx + s * (span - 20), top + 90, Cx + s * (span + 22), 610, 74);
            cairo_arc(c, Cx + s * (span + 22), 640, 52, 0, 2 * M_PI);
            cairo_fill(c);
        }
        // The umbrella, held like a club: crook above the fist, furled canopy to the ground
        cairo_new_path(c);
        // The arc's centre is offset by its own radius, so the crook begins on the shaft line ux
        // and curls outwards. Crook and canopy do not touch: the fist, from 588 to 692, and the
        // arm above it bridge the space between 580 and 680 in the mask.
        cairo_arc(c, ux + side * 22, 580, 22, M_PI, 2 * M_PI);
        cairo_set_line_width(c, 14);
        cairo_stroke(c);
        cairo_move_to(c, ux, 680);
        cairo_line_to(c, ux + 28, 742);
        cairo_line_to(c, ux + 7, Ground - 18);
        cairo_line_to(c, ux - 7, Ground - 18);
        cairo_line_to(c, ux - 28, 742);
        cairo_close_path(c);
        cairo_fill(c);
    };
    VillainSmoke(cr, pal, rnd, false);
    Silhouette(cr, shape, pal, headY - 90, Ground, 9, 0.6);
    SlitEyes(cr, Cx, headY + 4, 19, 13, pal.accent);
    // Collar, tie and buttons on the chest
    cairo_move_to(cr, Cx - 52, top + 8);
    cairo_line_to(cr, Cx, top + 84);
    cairo_line_to(cr, Cx + 52, top + 8);
    SetColor(cr, pal.rim, 0.65);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The buttons sit 130, 186 and 242 below top, clear of the collar's point at 84. Even with
        // top at its lowest, 435, the last one is at 677 and stays above the waist at 720.
        cairo_arc(cr, Cx, top + 130 + i * 56, 8, 0, 2 * M_PI);
        SetColor(cr, pal.accent, 0.85);
        cairo_fill(cr);
    }
    cairo_move_to(cr, ux, 694);
    cairo_line_to(cr, ux, Ground - 28);
    SetColor(cr, pal.rim, 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    VillainSmoke(cr, pal, rnd, true);
}

// The seated figure, the table and the hands go into one silhouette, and the ball is painted over
// it in full colour. Table, sleeves and hands are all placed from ballY and ballR, so a bigger
// ball pushes the table down and the hands apart.
void VillainSeer(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double headY = rnd.Range(290, 320), ballR = rnd.Range(66, 80), ballY = 600, side = rnd.Sign();
    auto shape = [&](cairo_t* c) {
        // The table under its drape
        cairo_move_to(c, Cx - 170, ballY + ballR - 8);
        cairo_line_to(c, Cx + 170, ballY + ballR - 8);
        cairo_line_to(c, Cx + 215, Ground);
        cairo_line_to(c, Cx - 215, Ground);
        cairo_close_path(c);
        cairo_fill(c);
        // Robed shoulders with wide sleeves reaching to hover over the ball
        cairo_move_to(c, Cx - 60, headY + 60);
        cairo_curve_to(c, Cx - 130, headY + 70, Cx - 140, headY + 200, Cx - 140, ballY + 20);
        cairo_line_to(c, Cx + 140, ballY + 20);
        cairo_curve_to(c, Cx + 140, headY + 200, Cx + 130, headY + 70, Cx + 60, headY + 60);
        cairo_close_path(c);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) { // wide sleeves swinging out, the hands spread over the ball
            // (ex, ey) is the elbow, 215 out from the centre, and (px, py) is the hand, 40 further
            // out than the ball's edge and 70 above its middle. The sleeve runs shoulder, elbow,
            // hand, which keeps open space between arm and body in the outline.
            const double px = Cx + s * (ballR + 40), py = ballY - 70, ex = Cx + s * 215, ey = ballY - 120;
            ThickLine(c, Cx + s * 110, headY + 110, ex, ey, 54);
            cairo_move_to(c, ex - s * 10, ey - 40);
            cairo_line_to(c, ex + s * 40, ey + 60);
            cairo_line_to(c, ex - s * 50, ey + 40);
            cairo_close_path(c);
            cairo_fill(c);
            ThickLine(c, ex, ey, px + s * 10, py + 8, 40);
            Ellipse(c, px, py, 26, 32);
            cairo_fill(c);
            // Three fingers fan out from 12 apart at the palm to 22 apart at the tips and lean 6
            // towards the middle. The outer two end 10 lower, so the middle finger is the longest.
            for (int f = -1; f <= 1; ++f) ThickLine(c, px + f * 12, py - 10, px + f * 22 - s * 6, py - 58 + std::abs(f) * 10, 10);
        }
        cairo_arc(c, Cx, headY, 52, 0, 2 * M_PI);
        cairo_fill(c);
        Ellipse(c, Cx, headY - 50, 80, 48); // turban
        cairo_fill(c);
        // A plume curling from the turban
        cairo_move_to(c, Cx + side * 10, headY - 90);
        cairo_curve_to(c, Cx + side * 40, headY - 190, Cx + side * 110, headY - 200, Cx + side * 130, headY - 168);
        cairo_curve_to(c, Cx + side * 90, headY - 160, Cx + side * 50, headY - 130, Cx + side * 25, headY - 84);
        cairo_close_path(c);
        cairo_fill(c);
    };
    VillainSmoke(cr, pal, rnd, false);
    Silhouette(cr, shape, pal, headY - 200, Ground, 9, 0.6);
    SlitEyes(cr, Cx, headY - 6, 20, 13, pal.accent);
    cairo_move_to(cr, Cx - 48, headY + 6);
    cairo_curve_to(cr, Cx - 20, headY + 30, Cx + 20, headY + 30, Cx + 48, headY + 6);
    SetColor(cr, pal.rim, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    GlowEye(cr, Cx, headY - 52, 11, pal.accent); // the turban's jewel
    // The crystal ball: the brightest thing on the card
    Glow(cr, Cx, ballY, ballR * 2.6, pal.accent, 0.85);
    // The small inner circle is shifted up and to the left, which puts the highlight off centre
    // and makes the disc read as a sphere. For a radius of 70 it is moved by 21 and 24.5 and has
    // radius 7, well inside the outer circle. If it reached outside, cairo would paint a cone and
    // not a ball.
    cairo_pattern_t* g = cairo_pattern_create_radial(Cx - ballR * 0.3, ballY - ballR * 0.35, ballR * 0.1, Cx, ballY, ballR);
    AddStop(g, 0, Hex(0xffffff));
    AddStop(g, 0.5, Mix(pal.accent, Hex(0xffffff), 0.35));
    AddStop(g, 1, Mix(pal.accent, pal.detail, 0.5));
    cairo_new_path(cr);
    cairo_arc(cr, Cx, ballY, ballR, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Gives up the reference from creating the pattern. The context holds its own for as long as
    // the pattern is its source, so the release does not disturb it, but without this call each
    // card would leak one.
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    // From 0.3 to 2.6 radians the arc runs along the lower part of the ball, as y grows downwards:
    // a reflection opposite the highlight.
    cairo_arc(cr, Cx, ballY, ballR * 0.55, 0.3, 2.6);
    SetColor(cr, Hex(0xffffff), 0.55);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // Angles from -pi to 0 keep the sparkles above the ball, and 1.3 to 1.8 radii keep their
        // centres outside it: 91 to 126 from the middle for a radius of 70.
        double a = rnd.Range(-M_PI, 0), d = ballR * rnd.Range(1.3, 1.8);
        Sparkle(cr, Cx + d * std::cos(a), ballY + d * std::sin(a), rnd.Range(10, 18), Hex(0xffffff), 0.9);
    }
    VillainSmoke(cr, pal, rnd, true);
}

// --- Heroes ---

void HeroGlider(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    // The sail is its own silhouette, painted before the pilot so that the arms and struts lie in
    // front of it. The head is fixed at 360 with a radius of at most 52, so its top is at 308 or
    // lower, below the control bar at wingY + 50, which is 285 at most.
    const double side = rnd.Sign(), wingY = rnd.Range(200, 235), span = rnd.Range(250, 285);
    const double sw = rnd.Range(140, 165), headR = rnd.Range(44, 52), kick = rnd.Range(30, 70), tilt = side * rnd.Range(0.04, 0.12);
    const double headY = 360, shoulderY = 430, waistY = 610;
    auto wing = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, Cx, wingY);
        cairo_rotate(c, tilt);
        cairo_move_to(c, 0, -70);
        // Each half runs from the nose out to the wing tip and back to the keel. The move_to after
        // the first half starts a second sub-path at the nose; without it the left wing would
        // begin at the keel. Filling closes the first half by itself, so only the last one is
        // closed explicitly.
        for (double s : {1.0, -1.0}) {
            cairo_curve_to(c, s * span * 0.5, -40, s * span * 0.9, -10, s * span, 30);
            cairo_curve_to(c, s * span * 0.6, 10, s * span * 0.3, 22, 0, 10);
            if (s > 0) cairo_move_to(c, 0, -70);
        }
        cairo_close_path(c);
        cairo_fill(c);
        cairo_restore(c);
    };
    // A copy, so that the pilot keeps the card's own body colours while the sail takes on the
    // scenery colour. The rim colour is carried over, and the two still look lit by the same
    // light.
    Palette sail = pal;
    sail.bodyTop = Mix(pal.scenery, pal.bodyTop, 0.3);
    sail.bodyBottom = Mix(pal.scenery, pal.bodyBottom, 0.5);
    Silhouette(cr, wing, sail, wingY - 70, wingY + 40, 7, 0.35);
    // Stripes on the sail
    cairo_save(cr);
    wing(cr);
    cairo_new_path(cr);
    // Repeats the wing's translate and rotate, so the stripes are given in the sail's own
    // coordinates and tilt with it.
    cairo_translate(cr, Cx, wingY);
    cairo_rotate(cr, tilt);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, -58);
        cairo_line_to(cr, s * span * 0.62, 12);
    }
    SetColor(cr, pal.accent, 0.85);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_restore(cr);
    auto shape = [&](cairo_t* c) {
        cairo_move_to(c, Cx - sw / 2, shoulderY - 10);
        cairo_line_to(c, Cx + sw / 2, shoulderY - 10);
        cairo_line_to(c, Cx + sw * 0.34, waistY);
        cairo_line_to(c, Cx - sw * 0.34, waistY);
        cairo_close_path(c);
        cairo_fill(c);
        // Legs trail in the wind
        ThickLine(c, Cx - sw * 0.18, waistY, Cx - sw * 0.2 - side * kick, Ground - 70, 50);
        ThickLine(c, Cx + sw * 0.18, waistY, Cx + sw * 0.25 - side * kick * 0.4, Ground - 36, 50);
        cairo_arc(c, Cx, headY, headR, 0, 2 * M_PI);
        cairo_fill(c);
        ThickLine(c, Cx, headY + headR * 0.6, Cx, shoulderY, headR * 0.8);
        Ellipse(c, Cx, headY - headR * 0.45, headR * 1.1, headR * 0.6); // flying cap
        cairo_fill(c);
        // Both arms up to the control bar, struts up to the sail
        for (double s : {-1.0, 1.0}) {
            ThickLine(c, Cx + s * sw * 0.42, shoulderY + 10, Cx + s * 88, wingY + 52, 34);
            ThickLine(c, Cx, wingY + 12, Cx + s * 100, wingY + 50, 9);
        }
        ThickLine(c, Cx - 104, wingY + 50, Cx + 104, wingY + 50, 12);
        // A scarf streaming behind
        cairo_move_to(c, Cx, shoulderY - 4);
        cairo_curve_to(c, Cx - side * 90, shoulderY - 30, Cx - side * 170, shoulderY + 40, Cx - side * 260, shoulderY + 10);
        cairo_curve_to(c, Cx - side * 180, shoulderY + 80, Cx - side * 90, shoulderY + 40, Cx, shoulderY + 24);
        cairo_close_path(c);
        cairo_fill(c);
    };
    Silhouette(cr, shape, pal, wingY, Ground, 9, 0.5);
    // Goggles on the cap
    Goggles(cr, Cx, headY - headR * 0.42, headR * 0.4, headR * 0.26, pal);
    Glow(cr, Cx, shoulderY + 70, 50, pal.accent, 0.5); // a badge on the chest
    StarPath(cr, Cx, shoulderY + 70, 22, 9, 5, 0);
    SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.3));
    cairo_fill(cr);
}

// The wrench is laid out first, as a foot, a head and the direction between them, and the arm is
// then led to a hand near its lower end. In the mask it is drawn before the body, so the cuts for
// its mouth cannot bite into torso, head or fist.
void HeroTinker(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), sw = rnd.Range(160, 195), headR = rnd.Range(48, 56);
    const double headY = 350, shoulderY = 430, waistY = 630;
    const double hx = Cx + side * (sw * 0.5 + 30), hy = 470;
    const double ax = hx + side * 40, ay = hy + 90;                      // the wrench's foot
    const double bx = Cx - side * rnd.Range(10, 60), by = rnd.Range(170, 200); // its head, over the shoulder
    // (dx, dy) is the unit vector from the wrench's foot to its head, and (-dy, dx) is the
    // sideways direction. The length cannot be zero: the foot is at y 560 and the head at 200 or
    // higher, so they are at least 360 apart.
    const double len = std::hypot(bx - ax, by - ay), dx = (bx - ax) / len, dy = (by - ay) / len;
    auto shape = [&](cairo_t* c) {
        ThickLine(c, ax, ay, bx, by, 30);
        cairo_new_path(c);
        cairo_arc(c, bx, by, 54, 0, 2 * M_PI);
        cairo_fill(c);
        // The mouth is a round hole 36 beyond the head's centre plus a straight channel from there
        // out to 90. The channel is as wide as the hole, 54, and passes the head's edge at radius
        // 54, so the jaws stand open at the end. Both cuts use the wrench's direction and so turn
        // with it.
        CutOut(c, [&] { cairo_arc(c, bx + dx * 36, by + dy * 36, 27, 0, 2 * M_PI); });
        CutOut(c, [&] {
            cairo_move_to(c, bx + dx * 36 - dy * 27, by + dy * 36 + dx * 27);
            cairo_line_to(c, bx + dx * 90 - dy * 27, by + dy * 90 + dx * 27);
            cairo_line_to(c, bx + dx * 90 + dy * 27, by + dy * 90 - dx * 27);
            cairo_line_to(c, bx + dx * 36 + dy * 27, by + dy * 36 - dx * 27);
            cairo_close_path(c);
        });
        cairo_move_to(c, Cx - sw / 2, shoulderY - 10);
        cairo_line_to(c, Cx + sw / 2, shoulderY - 10);
        cairo_line_to(c, Cx + sw * 0.36, waistY);
        cairo_line_to(c, Cx - sw * 0.36, waistY);
        cairo_close_path(c);
        cairo_fill(c);
        // A wide, sure stance in heavy boots
        ThickLine(c, Cx - sw * 0.22, waistY, Cx - sw * 0.48, Ground - 24, 56);
        ThickLine(c, Cx + sw * 0.22, waistY, Cx + sw * 0.48, Ground - 24, 56);
        // The two boots mirror each other: each reaches 50 outwards from the ankle and 42 inwards,
        // so the toes point away from the body.
        RoundedRect(c, Cx - sw * 0.48 - 50, Ground - 44, 92, 44, 16);
        RoundedRect(c, Cx + sw * 0.48 - 42, Ground - 44, 92, 44, 16);
        cairo_fill(c);
        cairo_arc(c, Cx, headY, headR, 0, 2 * M_PI);
        cairo_fill(c);
        ThickLine(c, Cx, headY + headR * 0.6, Cx, shoulderY, headR * 0.8);
        for (int i = -1; i <= 1; ++i) { // spiky hair
            cairo_move_to(c, Cx + i * headR * 0.6 - 24, headY - headR * 0.6);
            // The tips lean 14 towards side, and the outer two end 16 lower than the middle one,
            // so the hair follows the round of the head.
            cairo_line_to(c, Cx + i * headR * 0.75 + side * 14, headY - headR * 1.55 + std::abs(i) * 16);
            cairo_line_to(c, Cx + i * headR * 0.6 + 24, headY - headR * 0.6);
            cairo_close_path(c);
            cairo_fill(c);
        }
        // One fist on the hip, the other holding the wrench
        const double elbowX = Cx - side * (sw * 0.5 + 70);
        ThickLine(c, Cx - side * sw * 0.44, shoulderY + 10, elbowX, 540, 40);
        ThickLine(c, elbowX, 540, Cx - side * sw * 0.36, 612, 36);
        ThickLine(c, Cx + side * sw * 0.44, shoulderY + 10, Cx + side * (sw * 0.5 + 62), 548, 40);
        ThickLine(c, Cx + side * (sw * 0.5 + 62), 548, hx, hy, 36);
        cairo_arc(c, hx, hy, 27, 0, 2 * M_PI);
        cairo_fill(c);
    };
    // The wrench's head has radius 54 and is the highest part, so 60 above its centre takes in the
    // whole figure.
    Silhouette(cr, shape, pal, by - 60, Ground, 9, 0.5);
    // Goggles pushed up on the forehead, the tool belt, light along the wrench
    cairo_move_to(cr, Cx - headR, headY - headR * 0.42);
    cairo_line_to(cr, Cx + headR, headY - headR * 0.42);
    SetColor(cr, pal.rim, 0.6);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    Goggles(cr, Cx, headY - headR * 0.42, headR * 0.42, headR * 0.27, pal);
    // The torso tapers to 0.36 of sw at the waist and is about 0.375 wide on each side at this
    // height, so 0.37 brings the belt to the edge without sticking out.
    cairo_move_to(cr, Cx - sw * 0.37, waistY - 22);
    cairo_line_to(cr, Cx + sw * 0.37, waistY - 22);
    SetColor(cr, pal.accent, 0.85);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    RoundedRect(cr, Cx - 16, waistY - 36, 32, 28, 5);
    SetColor(cr, Mix(pal.accent, Hex(0xffffff), 0.4));
    cairo_fill(cr);
    // The streak stays on the handle: it begins 40 past the foot, ends 60 short of the head's
    // centre and is moved 8 sideways. With its width of 6 it reaches 11 from the middle of a
    // handle that is 15 to each side.
    cairo_move_to(cr, ax + dx * 40 - dy * 8, ay + dy * 40 + dx * 8);
    cairo_line_to(cr, bx - dx * 60 - dy * 8, by - dy * 60 + dx * 8);
    SetColor(cr, pal.rim, 0.5);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// --- Robots ---

void RobotDrone(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    // The drone hovers, so nothing here is tied to the ground. Rotors, claw and crate are all
    // placed from the body's centre and radius and move with them.
    const double bodyR = rnd.Range(125, 155), cy = rnd.Range(420, 460), reach = rnd.Range(95, 125);
    const bool cargo = rnd.Chance(0.5);
    const double clawY = cy + bodyR + 80;
    auto shape = [&](cairo_t* c) {
        Ellipse(c, Cx, cy, bodyR * 1.15, bodyR);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) {
            const double rx = Cx + s * (bodyR + reach), ry = cy - bodyR - 10;
            ThickLine(c, Cx + s * bodyR * 0.8, cy - bodyR * 0.45, rx, ry, 24);
            ThickLine(c, rx, ry, rx, ry - 26, 14);
            Ellipse(c, rx, ry - 30, 112, 16);
            cairo_fill(c);
        }
        ThickLine(c, Cx, cy + bodyR * 0.9, Cx, clawY, 20);
        ThickLine(c, Cx, clawY, Cx - 46, clawY + 50, 16);
        ThickLine(c, Cx, clawY, Cx + 46, clawY + 50, 16);
        if (cargo) {
            RoundedRect(c, Cx - 70, clawY + 40, 140, 100, 12);
            cairo_fill(c);
        }
    };
    // The lower bound depends on the cargo: the crate ends at clawY + 140, while the bare claws
    // end at clawY + 50.
    Silhouette(cr, shape, pal, cy - bodyR - 60, cargo ? clawY + 140 : clawY + 60, 8, 0.5);
    // Rotor blur, a panel seam, the one big lens
    for (double s : {-1.0, 1.0}) {
        // Has the same centre as the rotor discs in the mask, whose y is also cy - bodyR - 40, and
        // is slightly smaller, so a dark edge stays visible around the blur.
        Ellipse(cr, Cx + s * (bodyR + reach), cy - bodyR - 40, 104, 10);
        SetColor(cr, pal.rim, 0.3);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, Cx, cy, bodyR * 0.8, M_PI * 0.15, M_PI * 0.85);
    SetColor(cr, pal.rim, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, Cx, cy - bodyR * 0.1, 50, 0, 2 * M_PI);
    SetColor(cr, pal.rim, 0.5);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    GlowEye(cr, Cx, cy - bodyR * 0.1, 30, pal.accent);
    if (cargo) {
        cairo_move_to(cr, Cx - 50, clawY + 90);
        cairo_line_to(cr, Cx + 50, clawY + 90);
        SetColor(cr, pal.accent, 0.6);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // Downdraft lines under the rotors
    SetColor(cr, Hex(0xffffff), 0.18);
    cairo_set_line_width(cr, 5);
    for (double s : {-1.0, 1.0})
        for (int i = -1; i <= 1; ++i) {
            const double x = Cx + s * (bodyR + reach) + i * 40;
            // The colour is set once and the six lines are collected into one path for a single
            // stroke. At such low opacity, separate strokes would show darker spots wherever lines
            // touched.
            cairo_move_to(cr, x, cy - bodyR + 10);
            cairo_line_to(cr, x + i * 10, cy - bodyR + 70);
        }
    cairo_stroke(cr);
}

// --- Creatures ---

namespace {

struct Point {
    double x, y;
};

// A point on the cubic curve with end points a and d and control points b and c: t = 0 gives a and
// t = 1 gives d. It uses the same order of points as cairo_curve_to, so a caller can find
// positions along a curve that cairo draws.
Point Bezier(Point a, Point b, Point c, Point d, double t) {
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

} // namespace

// The body follows one S-shaped curve from below the ground to the head. The control points are
// named a to d, so the drawing context inside the lambda is called cx and not c as elsewhere.
void CreatureEel(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), headX = Cx + side * rnd.Range(40, 80), headY = rnd.Range(300, 340);
    const double thick = rnd.Range(125, 145);
    const Point a{Cx - side * 200, Ground + 40}, b{Cx + side * 280, 760}, c{Cx - side * 230, 470}, d{headX - side * 20, headY + 60};
    const Point bulb{headX + side * 130, headY - 150};
    auto shape = [&](cairo_t* cx) {
        // The body as a tube that thickens towards the head
        for (int i = 0; i <= 80; ++i) {
            // Overlapping circles make up the tube. With thick at 130 the radius grows from 39 at
            // the tail to 65 at the head, while neighbouring centres are at most about 22 apart,
            // so the edge looks smooth. Far fewer steps would make it beaded.
            const double t = i / 80.0;
            const Point p = Bezier(a, b, c, d, t);
            // Starts each circle on its own. Without it cairo would add a line from the end of the
            // previous circle, and the fill would take in the extra area.
            cairo_new_sub_path(cx);
            cairo_arc(cx, p.x, p.y, thick * (0.3 + 0.2 * t), 0, 2 * M_PI);
        }
        cairo_fill(cx);
        // A ridge of fins along the back
        for (int i = 2; i <= 8; ++i) {
            const double t = i / 10.0;
            const Point p = Bezier(a, b, c, d, t), q = Bezier(a, b, c, d, t + 0.02);
            // (nx, ny) is perpendicular to the step from p to q, a point slightly further along
            // the curve. The sign test then picks the upward one of the two perpendiculars, as
            // negative y is up.
            double nx = q.y - p.y, ny = p.x - q.x;
            const double len = std::hypot(nx, ny);
            nx /= len, ny /= len;
            if (ny > 0) nx = -nx, ny = -ny; // the fins stand up, away from the ground
            const double r = thick * (0.3 + 0.2 * t), fin = thick * 0.45;
            // The base lies on the centre line, inside the tube, so the fin joins the body without
            // a seam. The tip stands fin beyond the skin: halfway along, with thick at 130, the
            // skin is 52 out and the tip 110.5.
            cairo_move_to(cx, p.x - (q.x - p.x) * 2, p.y - (q.y - p.y) * 2);
            cairo_line_to(cx, p.x + nx * (r + fin), p.y + ny * (r + fin));
            cairo_line_to(cx, p.x + (q.x - p.x) * 2, p.y + (q.y - p.y) * 2);
            cairo_close_path(cx);
            cairo_fill(cx);
        }
        Ellipse(cx, headX + side * 20, headY, 95, 74);
        cairo_fill(cx);
        Ellipse(cx, headX + side * 55, headY + 38, 72, 34);
        cairo_fill(cx);
        // The lantern on its stalk
        cairo_move_to(cx, headX, headY - 60);
        cairo_curve_to(cx, headX + side * 10, headY - 170, bulb.x - side * 40, bulb.y - 60, bulb.x, bulb.y);
        cairo_set_line_width(cx, 12);
        cairo_stroke(cx);
        cairo_arc(cx, bulb.x, bulb.y, 24, 0, 2 * M_PI);
        cairo_fill(cx);
    };
    Silhouette(cr, shape, pal, headY - 200, Ground, 9, 0.5);
    GlowEye(cr, bulb.x, bulb.y, 20, pal.accent);
    BigEye(cr, headX + side * 34, headY - 14, 27, side * 0.25);
    cairo_move_to(cr, headX + side * 10, headY + 34); // a wide grin with small teeth
    cairo_curve_to(cr, headX + side * 50, headY + 50, headX + side * 90, headY + 40, headX + side * 110, headY + 20);
    SetColor(cr, pal.rim, 0.8);
    cairo_set_line_width(cr, 6);
    // Set directly on cr with no save around it, so the ripples on the pool further down are
    // stroked with round ends as well.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // Each tooth sits 5 higher than the one before, to follow the grin as it rises towards the
        // corner of the mouth.
        const double x = headX + side * (40 + i * 24), y = headY + 44 - i * 5;
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x, y + 12);
        cairo_line_to(cr, x + 6, y);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xfffbea));
        cairo_fill(cr);
    }
    // The eel rises out of a pool at the foot of the cliff
    FillVertical(cr, 0, Ground - 26, FigureCx * 2, 80, Mix(pal.scenery, pal.skyBottom, 0.35), pal.skyTop);
    SetColor(cr, Hex(0xffffff), 0.22);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 4; ++i) {
        // The four ripples are 12 apart, from 14 above the ground to 22 below it, inside the
        // pool's band. A start of at most 500 plus a length of at most 110 ends at 610, within the
        // 620 wide card.
        const double x = rnd.Range(40, 500), y = Ground - 14 + i * 12;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rnd.Range(50, 110), y);
    }
    cairo_stroke(cr);
}

void CreatureGull(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), bodyY = rnd.Range(560, 600), rx = rnd.Range(140, 160), ry = rnd.Range(115, 130);
    const double headR = 68, headX = Cx + side * 55, headY = bodyY - ry - 40, lift = rnd.Range(0, 70);
    auto shape = [&](cairo_t* c) {
        Ellipse(c, Cx, bodyY, rx, ry);
        cairo_fill(c);
        cairo_arc(c, headX, headY, headR, 0, 2 * M_PI);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) { // wings raised, the feathers fanned
            // The wing on the side the gull faces is raised to 210, and the other tip is up to 70
            // lower, so the pose is not symmetrical. The raised tip never moves, which is why the
            // silhouette's upper bound can be the fixed 200.
            const double tipX = Cx + s * (rx + 135), tipY = 210 + (s == side ? 0 : lift);
            const double endX = Cx + s * rx * 0.9, endY = bodyY - 10;
            cairo_move_to(c, Cx + s * rx * 0.5, bodyY - ry * 0.6);
            cairo_curve_to(c, Cx + s * rx * 0.9, 330, Cx + s * (rx + 60), tipY + 30, tipX, tipY);
            for (int i = 1; i <= 3; ++i) {
                // The trailing edge runs straight from tip to body in three equal steps, and each
                // step becomes one feather. Using the same point for both controls, 30 outwards
                // and 16 down from the middle, pulls the curve into a rounded bulge between the
                // two ends.
                const double t0 = (i - 1) / 3.0, t1 = i / 3.0;
                const double x0 = tipX + (endX - tipX) * t0, y0 = tipY + (endY - tipY) * t0;
                const double x1 = tipX + (endX - tipX) * t1, y1 = tipY + (endY - tipY) * t1;
                const double mx = (x0 + x1) / 2 + s * 30, my = (y0 + y1) / 2 + 16;
                cairo_curve_to(c, mx, my, mx, my, x1, y1);
            }
            cairo_close_path(c);
            cairo_fill(c);
            // Crab claws on short arms in front
            const double px = Cx + s * (rx + 62), py = bodyY + 86;
            ThickLine(c, Cx + s * rx * 0.7, bodyY + 30, px - s * 20, py - 14, 26);
            cairo_arc(c, px, py, 42, 0, 2 * M_PI);
            cairo_fill(c);
            // Opens the claw with a wedge from its centre to 60 outwards, past the radius of 42,
            // so the notch breaks through the edge. The wedge points away from the gull, so it
            // does not cut into the body already drawn.
            CutOut(c, [&] {
                cairo_move_to(c, px, py);
                cairo_line_to(c, px + s * 60, py - 34);
                cairo_line_to(c, px + s * 60, py + 6);
                cairo_close_path(c);
            });
            ThickLine(c, Cx + s * 45, bodyY + ry * 0.8, Cx + s * 55, Ground - 12, 16);
            for (int t = -1; t <= 1; ++t) ThickLine(c, Cx + s * 55, Ground - 12, Cx + s * 55 + t * 26, Ground - 2, 10);
        }
        for (int i = -1; i <= 1; ++i) { // a tuft on the crown
            cairo_move_to(c, headX + i * 18 - 14, headY - headR * 0.85);
            cairo_line_to(c, headX + i * 28 - side * 10, headY - headR - 48 + std::abs(i) * 14);
            cairo_line_to(c, headX + i * 18 + 14, headY - headR * 0.85);
            cairo_close_path(c);
            cairo_fill(c);
        }
    };
    Silhouette(cr, shape, pal, 200, Ground, 9, 0.5);
    Ellipse(cr, Cx, bodyY + ry * 0.25, rx * 0.6, ry * 0.55);
    SetColor(cr, pal.rim, 0.18);
    cairo_fill(cr);
    // The base of the beak lies inside the head, at 0.7 and 0.8 of its radius, so no gap appears
    // where the two meet; only the tip reaches 66 past it.
    cairo_move_to(cr, headX + side * headR * 0.8, headY - 2); // the beak
    cairo_line_to(cr, headX + side * (headR + 66), headY + 20);
    cairo_line_to(cr, headX + side * headR * 0.7, headY + 34);
    cairo_close_path(cr);
    SetColor(cr, pal.accent);
    cairo_fill(cr);
    BigEye(cr, headX + side * 18, headY - 14, 24, side * 0.3);
}

void CreatureBear(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    // The bear is built upwards from the ground: the belly ends 30 above it, leaving room for the
    // feet, and the head's centre is 30 above the top of the belly. With a radius of at least 86
    // the head sinks 56 or more into the body, so no neck shows.
    const double rx = rnd.Range(185, 210), ry = rnd.Range(180, 200), bodyY = Ground - ry - 30;
    const double headR = rnd.Range(86, 96), headY = bodyY - ry - 30, wave = rnd.Sign();
    const Point paw{Cx + wave * (rx + 55), headY - 30};
    std::vector<Point> moss;
    for (int i = 0; i < 7; ++i) { // tufts over the head and shoulders
        // Seven tufts spread over the upper arc from 1.1 to 1.9 pi. Odd ones sit on the head's
        // circle and even ones on a flatter ellipse over the shoulders. For i = 3 the angle is 1.5
        // pi, the very top of the head. The list is kept because the mask uses it for bumps and
        // the colour pass below for the moss on them.
        const double a = M_PI * (1.1 + 0.8 * i / 6.0);
        moss.push_back({Cx + std::cos(a) * (i % 2 ? headR : rx * 0.8), (i % 2 ? headY : bodyY - ry * 0.55) + std::sin(a) * (i % 2 ? headR : ry * 0.5)});
    }
    auto shape = [&](cairo_t* c) {
        Ellipse(c, Cx, bodyY, rx, ry);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) {
            Ellipse(c, Cx + s * rx * 0.5, Ground - 28, 74, 32);
            cairo_fill(c);
        }
        cairo_arc(c, Cx, headY, headR, 0, 2 * M_PI);
        cairo_fill(c);
        for (double s : {-1.0, 1.0}) {
            cairo_arc(c, Cx + s * headR * 0.75, headY - headR * 0.72, 34, 0, 2 * M_PI);
            cairo_fill(c);
        }
        ThickLine(c, Cx + wave * rx * 0.65, bodyY - ry * 0.45, paw.x, paw.y, 64); // one paw up, waving
        cairo_arc(c, paw.x, paw.y - 10, 44, 0, 2 * M_PI);
        cairo_fill(c);
        ThickLine(c, Cx - wave * rx * 0.72, bodyY - ry * 0.3, Cx - wave * (rx + 22), bodyY + 60, 60);
        cairo_arc(c, Cx - wave * (rx + 22), bodyY + 70, 40, 0, 2 * M_PI);
        cairo_fill(c);
        for (const Point& m : moss) {
            cairo_new_sub_path(c);
            cairo_arc(c, m.x, m.y, 26, 0, 2 * M_PI);
        }
        cairo_fill(c);
    };
    Silhouette(cr, shape, pal, headY - headR - 40, Ground, 9, 0.5);
    const Rgb mossInk = Mix(Hex(0xb8d860), pal.scenery, 0.3);
    for (const Point& m : moss) {
        // Smaller than the bump in the mask and 6 higher, so the moss lies on top and the bump's
        // dark lower edge still shows.
        Ellipse(cr, m.x, m.y - 6, 22, 14);
        SetColor(cr, mossInk, 0.85);
        cairo_fill(cr);
    }
    Ellipse(cr, Cx, bodyY + ry * 0.2, rx * 0.55, ry * 0.55);
    SetColor(cr, pal.rim, 0.16);
    cairo_fill(cr);
    // Snout, nose and eyes are all fractions of headR, so the face keeps its proportions on a
    // bigger head. The nose must follow the snout, which would cover it.
    Ellipse(cr, Cx, headY + headR * 0.38, headR * 0.46, headR * 0.32); // snout and nose
    SetColor(cr, Mix(pal.bodyTop, pal.rim, 0.35));
    cairo_fill(cr);
    Ellipse(cr, Cx, headY + headR * 0.28, headR * 0.16, headR * 0.1);
    SetColor(cr, Hex(0x141414));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) BigEye(cr, Cx + s * headR * 0.4, headY - headR * 0.08, headR * 0.17, 0);
}

// --- Dragons ---

void DragonPortrait(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), headX = Cx + side * rnd.Range(10, 40), headY = rnd.Range(330, 370);
    const double hornReach = rnd.Range(170, 220);
    auto shape = [&](cairo_t* c) {
        // The neck is one stroke 190 wide and not an outline, which keeps it evenly thick round
        // the bend. It starts 60 below the ground so that its cut end stays out of sight.
        cairo_move_to(c, Cx - side * 90, Ground + 60); // the neck rising from below
        cairo_curve_to(c, Cx - side * 60, 650, headX - side * 110, headY + 210, headX - side * 20, headY + 50);
        cairo_set_line_width(c, 190);
        cairo_stroke(c);
        Ellipse(c, headX, headY, 128, 104);
        cairo_fill(c);
        // The rectangle is given by its left edge, so facing left means starting a full snout
        // length, 250, before the head's centre.
        RoundedRect(c, side > 0 ? headX : headX - 250, headY - 34, 250, 104, 46); // the snout
        cairo_fill(c);
        for (int k = 0; k < 2; ++k) { // two horns swept back
            // The second horn starts 58 further back and 22 lower, and sweeps back further but
            // less high. The first horn's tip is the highest point, at headY - 256, just under the
            // silhouette's upper bound of headY - 260.
            const double bx = headX - side * (10 + k * 58), by = headY - 86 + k * 22;
            const double tx = bx - side * (hornReach + 40 * k), ty = by - 170 + k * 80;
            cairo_move_to(c, bx - 26, by + 18);
            cairo_curve_to(c, bx - side * 30, by - 80, tx + side * 40, ty + 30, tx, ty);
            cairo_curve_to(c, tx + side * 70, ty + 60, bx + side * 10, by - 30, bx + 30, by + 22);
            cairo_close_path(c);
            cairo_fill(c);
        }
        for (int i = 0; i < 4; ++i) { // spines down the back of the neck
            const double y = headY + 90 + i * 95, x = headX - side * (150 + i * 6);
            cairo_move_to(c, x + side * 40, y - 30);
            cairo_line_to(c, x - side * 46, y + 10);
            cairo_line_to(c, x + side * 40, y + 40);
            cairo_close_path(c);
            cairo_fill(c);
        }
    };
    Silhouette(cr, shape, pal, headY - 260, Ground, 10, 0.55);
    // Scales on the neck, the brow, teeth, a glowing eye and smoke from the nostril
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, headX - side * (20 + i * 8), headY + 170 + i * 110, 28, M_PI * 1.1, M_PI * 1.9);
        SetColor(cr, pal.detail, 0.35);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, headX - side * 10, headY - 58);
    cairo_line_to(cr, headX + side * 90, headY - 40);
    SetColor(cr, pal.rim, 0.7);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The teeth run from headY + 62 to headY + 80, while the snout's lower edge is at headY +
        // 70, so they hang over the lip.
        const double x = headX + side * (110 + i * 32), y = headY + 62;
        cairo_move_to(cr, x - 8, y);
        cairo_line_to(cr, x, y + 18);
        cairo_line_to(cr, x + 8, y);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xfff4ff), 0.9);
        cairo_fill(cr);
    }
    GlowEye(cr, headX + side * 52, headY - 20, 15, Hex(0xffd84a));
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // The smoke starts 20 past the end of the snout. Each puff is further out, 34 higher, 7
        // larger and fainter, with opacity falling from 0.35 to 0.17; with this step, a seventh
        // puff would go below zero.
        cairo_arc(cr, headX + side * (270 + i * 22), headY - 20 - i * 34, 16 + i * 7, 0, 2 * M_PI);
        SetColor(cr, pal.accent, 0.35 - i * 0.06);
        cairo_fill(cr);
    }
}

// The wings are built from two shared lines: the arm, a curve from shoulder to tip, and wingEdge,
// the line from tip to hip. The silhouette cuts its scallops along wingEdge and the bones painted
// afterwards end on the same points, so both stay aligned for any span or tip height.
void DragonFlight(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double side = rnd.Sign(), bodyY = rnd.Range(500, 540), span = rnd.Range(275, 300), tipY = rnd.Range(80, 140);
    const int scallops = 4;
    // Gives the point at t on the straight line from the wing tip (t = 0) to the hip (t = 1), on
    // the side given by s.
    auto wingEdge = [&](double s, double t) {
        const double tipX = Cx + s * span, endX = Cx + s * 60, endY = bodyY + 110;
        return Point{tipX + (endX - tipX) * t, tipY + (endY - tipY) * t};
    };
    auto shape = [&](cairo_t* c) {
        for (double s : {-1.0, 1.0}) {
            // The arm of the wing arches up before reaching out to the tip; the membrane sags below
            cairo_move_to(c, Cx + s * 30, bodyY - 40);
            cairo_curve_to(c, Cx + s * 70, bodyY - 260, Cx + s * span * 0.55, tipY - 20, Cx + s * span, tipY);
            for (int i = 1; i <= scallops; ++i) {
                const Point p0 = wingEdge(s, (i - 1.0) / scallops), p1 = wingEdge(s, static_cast<double>(i) / scallops);
                // Both controls are the same point, 26 outwards and 44 below the middle of the
                // step, which makes each of the four parts of the membrane sag between its ends.
                const double mx = (p0.x + p1.x) / 2 + s * 26, my = (p0.y + p1.y) / 2 + 44;
                cairo_curve_to(c, mx, my, mx, my, p1.x, p1.y);
            }
            cairo_close_path(c);
            cairo_fill(c);
        }
        Ellipse(c, Cx, bodyY + 50, 72, 135);
        cairo_fill(c);
        ThickLine(c, Cx, bodyY - 50, Cx + side * 46, bodyY - 165, 62);
        Ellipse(c, Cx + side * 66, bodyY - 192, 56, 42);
        cairo_fill(c);
        RoundedRect(c, side > 0 ? Cx + side * 66 : Cx + side * 66 - 92, bodyY - 200, 92, 38, 17);
        cairo_fill(c);
        for (double k : {0.0, 1.0}) { // horns
            const double bx = Cx + side * (50 - k * 24), by = bodyY - 224 + k * 6;
            cairo_move_to(c, bx - 12, by + 8);
            cairo_line_to(c, bx - side * (60 + k * 14), by - 56 + k * 16);
            cairo_line_to(c, bx + 14, by + 8);
            cairo_close_path(c);
            cairo_fill(c);
        }
        for (double s : {-1.0, 1.0}) ThickLine(c, Cx + s * 40, bodyY + 150, Cx + s * 70, bodyY + 215, 30); // legs tucked
        cairo_move_to(c, Cx, bodyY + 170); // the tail streaming down
        cairo_curve_to(c, Cx - side * 140, bodyY + 280, Cx + side * 160, Ground - 70, Cx - side * 30, Ground - 30);
        cairo_set_line_width(c, 34);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c);
        StarPath(c, Cx - side * 40, Ground - 32, 30, 11, 3, -side * 0.6);
        cairo_fill(c);
    };
    Silhouette(cr, shape, pal, tipY, Ground, 9, 0.55);
    SetColor(cr, pal.rim, 0.35); // wing bones fanning from the shoulder
    cairo_set_line_width(cr, 5);
    for (double s : {-1.0, 1.0})
        for (int i = 1; i < scallops; ++i) {
            const Point p = wingEdge(s, static_cast<double>(i) / scallops);
            // The bones spread from a point 0.45 along the arm of the wing. The four points repeat
            // the curve used for the arm in the mask, so a change to one must be made in the
            // other, or the bones leave the wing.
            const Point knuckle = Bezier({Cx + s * 30, bodyY - 40}, {Cx + s * 70, bodyY - 260},
                                         {Cx + s * span * 0.55, tipY - 20}, {Cx + s * span, tipY}, 0.45);
            cairo_move_to(cr, knuckle.x, knuckle.y);
            cairo_line_to(cr, p.x, p.y);
        }
    cairo_stroke(cr);
    Ellipse(cr, Cx, bodyY + 70, 34, 90); // the paler belly
    SetColor(cr, pal.detail, 0.2);
    cairo_fill(cr);
    GlowEye(cr, Cx + side * 80, bodyY - 200, 10, Hex(0xffd84a));
}

// --- Bonus items ---

namespace {

// Bonus items are bright objects: a white rim and a halo of their own, sparkles around.
void BonusObject(cairo_t* cr, const PathFn& shape, const Palette& pal, double cy, double R) {
    const bool whiteBody = pal.bodyTop.r > 0.9 && pal.bodyTop.g > 0.9 && pal.bodyTop.b > 0.9;
    Glow(cr, Cx, cy, R * 1.7, pal.halo, whiteBody ? 0.25 : 0.5);
    // A copy, so the white rim applies to this object alone and the caller's palette keeps its
    // own.
    Palette lit = pal;
    lit.rim = Hex(0xffffff);
    Silhouette(cr, shape, lit, cy - R, cy + R, 10, 0.6);
}

void BonusSparkles(cairo_t* cr, PaintRandom& rnd, double cy, double R) {
    // The count is drawn once, before the loop. At 1.1 to 1.4 R the sparkles lie outside the
    // object's circle: 220 to 280 from the centre for R = 200.
    for (int i = 0, n = rnd.Int(4, 6); i < n; ++i) {
        double a = rnd.Range(0, 2 * M_PI), d = R * rnd.Range(1.1, 1.4);
        Sparkle(cr, Cx + d * std::cos(a), cy + d * std::sin(a), rnd.Range(14, 30), Hex(0xffffff), 0.9);
    }
}

} // namespace

void BonusCompass(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double cy = 480, R = rnd.Range(180, 210), heading = rnd.Range(-0.6, 0.6);
    auto shape = [&](cairo_t* c) {
        cairo_arc(c, Cx, cy, R, 0, 2 * M_PI);
        cairo_fill(c);
        cairo_arc(c, Cx, cy - R - 26, 38, 0, 2 * M_PI); // the ring it hangs from
        cairo_fill(c);
        // The hole ends 8 above the dial's edge, while the ring around it reaches 12 into the
        // dial. The ring is therefore firmly attached, and the cut leaves the dial whole.
        CutOut(c, [&] { cairo_arc(c, Cx, cy - R - 26, 18, 0, 2 * M_PI); });
    };
    BonusObject(cr, shape, pal, cy, R);
    // The dial: a darker face, ticks at the four winds, a needle that points somewhere lucky
    cairo_new_path(cr);
    cairo_arc(cr, Cx, cy, R * 0.78, 0, 2 * M_PI);
    SetColor(cr, pal.scenery, 0.55);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        // Even steps are the four main directions and get longer ticks, as they start nearer the
        // centre. With R = 200 they run from 116 to 148 and the ones between from 132 to 148,
        // inside the darker face of radius 156.
        const double a = i * M_PI / 4, r0 = R * (i % 2 ? 0.66 : 0.58), r1 = R * 0.74;
        cairo_move_to(cr, Cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, Cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    }
    SetColor(cr, Hex(0xffffff), 0.8);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, Cx, cy);
    cairo_rotate(cr, heading);
    // The needle is two triangles back to back on one base at the pivot. The end at -1, which
    // points up before the turn, is the golden one; heading then swings it by up to 0.6 radians,
    // about 34 degrees, either way.
    for (double end : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, end * R * 0.6);
        cairo_line_to(cr, 26, 0);
        cairo_line_to(cr, -26, 0);
        cairo_close_path(cr);
        SetColor(cr, end < 0 ? Hex(0xffd84a) : Hex(0xffffff), end < 0 ? 1.0 : 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    GlowEye(cr, Cx, cy, 14, Hex(0xffffff));
    BonusSparkles(cr, rnd, cy, R);
}

// All sizes follow R and top. For R = 200 the body is 260 wide and runs from 366 to 676. Neck and
// cork each overlap the part below them, by 14 and 10, so the mask has no gaps between them.
void BonusStormJar(cairo_t* cr, const Palette& pal, PaintRandom& rnd) {
    const double cy = 490, R = rnd.Range(190, 215), w = R * 1.3, top = cy - R * 0.62;
    auto jar = [&](cairo_t* c) {
        RoundedRect(c, Cx - w / 2, top, w, R * 1.55, 70);
        cairo_fill(c);
        RoundedRect(c, Cx - w * 0.3, top - 56, w * 0.6, 70, 18); // the neck
        cairo_fill(c);
    };
    auto shape = [&](cairo_t* c) {
        jar(c);
        RoundedRect(c, Cx - w * 0.24, top - 110, w * 0.48, 64, 14); // the cork
        cairo_fill(c);
    };
    BonusObject(cr, shape, pal, cy, R);
    // Inside the glass: a dark little sky, a cloud and the bolt it keeps throwing
    cairo_save(cr);
    // Limits the sky, cloud and bolt to an area 22 to 26 inside the jar, so a band of the body
    // stays visible as the glass wall. Thanks to the clip, the sky's fill can be taller than the
    // jar, and a bolt that reaches too far down simply ends at the glass.
    RoundedRect(cr, Cx - w / 2 + 22, top + 26, w - 44, R * 1.55 - 48, 52);
    cairo_clip(cr);
    FillVertical(cr, Cx - w / 2, top, w, R * 1.6, Mix(pal.scenery, Hex(0x000000), 0.35), pal.scenery);
    cairo_new_path(cr); // one path, so the puffs merge into one cloud
    for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        // The middle puff is larger, 64 against 50, and 26 higher, which gives the cloud its
        // crown.
        cairo_arc(cr, Cx - 60 + i * 60, top + 120 - (i == 1 ? 26 : 0), i == 1 ? 64 : 50, 0, 2 * M_PI);
    }
    RoundedRect(cr, Cx - 110, top + 120, 220, 50, 25);
    // The puffs overlap, and the even-odd rule would leave holes where they do. A single fill also
    // keeps the slightly transparent white even, where separate ones would show the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, Hex(0xf4f8ff), 0.92);
    cairo_fill(cr);
    // The bolt begins 10 above the cloud's flat base and is painted after it, so it seems to come
    // out of the cloud with no gap.
    const double bx = Cx + rnd.Range(-20, 20), by = top + 160;
    Glow(cr, bx, by + 90, 140, Hex(0xffd84a), 0.6);
    cairo_move_to(cr, bx + 10, by);
    cairo_line_to(cr, bx - 36, by + 100);
    cairo_line_to(cr, bx + 2, by + 96);
    cairo_line_to(cr, bx - 26, by + 190);
    cairo_line_to(cr, bx + 46, by + 70);
    cairo_line_to(cr, bx + 8, by + 74);
    cairo_line_to(cr, bx + 40, by);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xffe98a));
    cairo_fill(cr);
    // Lifts the clip and brings back the earlier fill rule, so the sparkles around the jar can be
    // painted outside the glass.
    cairo_restore(cr);
    RoundedRect(cr, Cx - w / 2 + 34, top + 50, 22, R * 0.9, 11); // the glass catches the light
    SetColor(cr, Hex(0xffffff), 0.45);
    cairo_fill(cr);
    BonusSparkles(cr, rnd, cy, R);
}

} // namespace Paint
