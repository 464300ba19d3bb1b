// Making sprites from whole textures.
// Sub-rects of atlases are set by whoever knows the atlas layout.
#include "engine/render/Sprite.hpp"

#include "engine/render/Texture.hpp"

namespace Tavolin::Engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, SpriteBorder border) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

}  // namespace Tavolin::Engine
