// InterfacePainter: the fixed set of interface pictures the screens load by name (stat plates,
// the crystal, navigation glyphs, nine-slice skins), drawn whether or not content refers to them.
#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Paint {

struct InterfacePiece {
    std::string path;            // "Sprites/Skins/Panel", written as <out>/<path>.png
    int width = 0;
    int height = 0;
    std::array<int, 4> border{}; // nine-slice insets {left, bottom, right, top}; all 0: not a skin
    std::function<void(cairo_t*)> paint; // draws onto a cleared surface of width x height

    bool IsSkin() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

// Every fixed picture, in the order the contact sheet shows them.
const std::vector<InterfacePiece>& InterfacePieces();

// {"Sprites/Skins/Panel": [l, b, r, t], ...} for every skin, keys sorted, so the game knows where
// to slice; the text is the same on every run.
std::string SkinBordersJson();

// The currency's faceted sky-crystal, drawn into a size x size box at the origin.
void PaintCrystal(cairo_t* cr, double size);

// The family the lettering resolved to ("Roboto Condensed", or the fallback when it is missing).
std::string LetteringFamily();

// The area of a stat plate (200 x 58) where the game prints the stat's value.
constexpr double StatValueLeft = 138, StatValueTop = 7, StatValueWidth = 56, StatValueHeight = 44;

} // namespace Paint
