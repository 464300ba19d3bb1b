// CardArtPainter: the generated art of a card (620 x 880): a background that says the category
// and series, a halo, and one rim-lit silhouette of the category's motif, all from the card id.
#pragma once

#include "PaintKit.hpp"

#include <optional>
#include <string>

namespace Paint {

enum class Category { Hero, Villain, Robot, Creature, PurpleDragon, Bonus };
enum class Scene { Sky, Rooftops, Dock, Cliff, Lair, Crystal, Mist };
enum class Pattern { None, Lights, SkyFront, Silver };

std::optional<Category> ParseCategory(const std::string& name);
const char* CategoryName(Category c);

// The category's palette (silver cards: the silver-grey one), nudged a little by `rnd`.
Palette CategoryPalette(Category c, bool silver, PaintRandom& rnd);
Scene CategoryScene(Category c);

void PaintScene(cairo_t* cr, Scene scene, double w, double h, const Palette& pal, PaintRandom& rnd);
void PaintPattern(cairo_t* cr, Pattern pattern, double w, double h, const Rgb& ink, double alpha);

// How many silhouettes a category has to choose from (form 0 is the category's own motif).
int FigureForms(Category c);

// The motif of the category, drawn in the card's 620 x 880 frame, standing on y = 840, in one
// of its FigureForms(c) forms. `shredder` adds the saw jaws of the dockyard shredders to a
// robot, and keeps it in form 0: shredders look like shredders.
void PaintFigure(cairo_t* cr, Category c, const Palette& pal, PaintRandom& rnd, bool shredder, int form = 0);

struct CardArtInfo {
    std::string id;
    std::string series;   // s1, s2, silver
    Category category = Category::Hero;
    std::string titleEn;  // only to recognise shredders
};

// What tells neighbouring cards of one category apart, all derived from the card id.
struct CardLook {
    int form = 0;     // silhouette, below FigureForms(category)
    int backdrop = 0; // 0: the halo alone, 1: a moon or sun, 2: light beams
    int tone = 0;     // 0: the category palette, 1 and 2: shifts within it
};
CardLook LookOfCard(const CardArtInfo& card);

constexpr int CardArtWidth = 620;
constexpr int CardArtHeight = 880;

void PaintCardArt(cairo_t* cr, const CardArtInfo& card);

} // namespace Paint
