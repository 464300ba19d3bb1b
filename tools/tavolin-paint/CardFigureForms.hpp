// CardFigureForms: the other silhouettes a category can take (a smuggler, a brute, a glider
// pilot...), so cards of one category side by side in a hand are told apart by shape.
#pragma once

#include "PaintKit.hpp"

namespace Paint {

// The figure stands in the card's 620 x 880 frame, centred on x = FigureCx, feet on FigureGround.
constexpr double FigureCx = 310;
constexpr double FigureGround = 840;

void VillainSmoke(cairo_t* cr, const Palette& pal, PaintRandom& rnd, bool inFront);
void VillainSmuggler(cairo_t* cr, const Palette& pal, PaintRandom& rnd); // brimmed hat, long coat, sack of crystals
void VillainHooded(cairo_t* cr, const Palette& pal, PaintRandom& rnd);   // pointed hood, billowing cloak, hook raised
void VillainBrute(cairo_t* cr, const Palette& pal, PaintRandom& rnd);    // huge shoulders, bowler hat, umbrella
void VillainSeer(cairo_t* cr, const Palette& pal, PaintRandom& rnd);     // turban and veil over a crystal ball

void HeroGlider(cairo_t* cr, const Palette& pal, PaintRandom& rnd);      // hanging from a wing sail overhead
void HeroTinker(cairo_t* cr, const Palette& pal, PaintRandom& rnd);      // goggles, a big wrench on the shoulder

void RobotDrone(cairo_t* cr, const Palette& pal, PaintRandom& rnd);      // a hovering lamp-eyed drone on rotors

void CreatureEel(cairo_t* cr, const Palette& pal, PaintRandom& rnd);     // a lantern eel rising in an S
void CreatureGull(cairo_t* cr, const Palette& pal, PaintRandom& rnd);    // a crab-gull, wings up, claws out
void CreatureBear(cairo_t* cr, const Palette& pal, PaintRandom& rnd);    // a moss bear standing up, waving

void DragonPortrait(cairo_t* cr, const Palette& pal, PaintRandom& rnd);  // a horned head and neck, close up
void DragonFlight(cairo_t* cr, const Palette& pal, PaintRandom& rnd);    // wings raised high in flight

void BonusCompass(cairo_t* cr, const Palette& pal, PaintRandom& rnd);    // a sky compass on its ring
void BonusStormJar(cairo_t* cr, const Palette& pal, PaintRandom& rnd);   // a storm kept in a stoppered jar

} // namespace Paint
