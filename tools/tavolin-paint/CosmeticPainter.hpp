// CosmeticPainter: every sprite the content refers to ("Sprites/<Kind>/<id>"): avatars, avatar
// frames, user-bar backgrounds, category icons, pack pictures, the card back and shop icons.
#pragma once

#include <cairo.h>

#include <string>

namespace Paint {

struct SpriteSize {
    int width = 128;
    int height = 128;
};

// The size a sprite of this resource path is drawn at (by its kind, the folder after Sprites/).
SpriteSize SizeOfSprite(const std::string& spritePath);

// Draws the sprite onto a cleared surface of SizeOfSprite(spritePath); an unknown kind or id
// still gets a plain badge derived from the path, so every reference resolves to a picture.
void PaintSprite(cairo_t* cr, const std::string& spritePath);

} // namespace Paint
