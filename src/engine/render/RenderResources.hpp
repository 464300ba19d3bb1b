// Teaches the resource loader to build textures and sprites from the PNG and JPEG files we ship.
// Call once at start-up, before the first Load<Texture> or Load<Sprite>.
#pragma once

namespace Tavolin::Engine {

// Texture from ".png", ".jpg", ".jpeg"; Sprite from ".png", ".jpg": the whole picture, sharing the
// Texture loaded from the same path. A sprite's border and pixels per unit come from a side file
// "<path>.sprite.json", e.g. {"border":[l,b,r,t],"pixelsPerUnit":100}; where <path> names the file
// without its extension, "<path>.png.sprite.json" (and so on) is looked for too.
void RegisterRenderResourceTypes();

}  // namespace Tavolin::Engine
