// IconPainter: the game's application icon, the one picture a desktop shows before the game
// starts: two fanned cards and a sky-crystal against the Windgrad storm sky.
#pragma once

#include <cairo.h>

namespace Paint {

// Draws the icon into a size x size box at the origin, on a cleared surface; the corners
// outside its rounded square stay transparent.
void PaintAppIcon(cairo_t* cr, double size);

} // namespace Paint
