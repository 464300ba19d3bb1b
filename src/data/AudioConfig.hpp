// The authored set of music tracks and effect clips; any of them may be missing.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "data/Sfx.hpp"

namespace Tavolin::Engine {
class AudioClip;
}

namespace Tavolin::Data {

class AudioConfig {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    Clip loadingMusic, menuMusic;
    Clip click, tab, purchase, packOpen, cardFlip, rareReveal, sell, error, reward;

    // The clip of an effect: a missing tab sounds as a click, a missing reward as a purchase.
    Clip Get(Sfx sfx) const;
};

// Authored as {"loadingMusic": "Audio/Loading", "click": "Audio/Click", ...}: resource paths.
void from_json(const nlohmann::json& j, AudioConfig& config);

}  // namespace Tavolin::Data
