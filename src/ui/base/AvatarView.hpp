// One avatar picture, square or cut round, wherever a player's face is shown: the user bar,
// the profile preview, the cosmetics list and the battle's name plates.
#pragma once

#include <memory>
#include <string>

#include "data/AvatarDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace Tavolin::Engine {
class Image;
}

namespace Tavolin::UI {

class AvatarView final : public Engine::Behaviour {
public:
    // --- Authored ---
    Engine::Image* image = nullptr;      // the picture; drawn cut to a circle when round
    Engine::Image* maskImage = nullptr;  // the ring behind a round picture; optional

    Engine::Image* Image() const { return image; }
    void SetAvatar(const std::string& avatarId);
    void Set(const Data::CosmeticEntry& entry) { Set(entry.sprite, entry.roundMask); }
    void Set(std::shared_ptr<const Engine::Sprite> sprite, bool round);
    bool IsRound() const { return _round; }

private:
    bool _round = false;
};

}  // namespace Tavolin::UI
