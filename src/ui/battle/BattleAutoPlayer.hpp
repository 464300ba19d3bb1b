// The automatic player on the real table: it plays the player's side of a running battle through
// the same entry points as touches do (drops, the end-turn button, the viewer, taps on cards and
// sections), one decision a frame, deciding as the model's AutoPlayer does.
#pragma once

#include <cstdint>

#include "battle/AutoPlayer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "ui/battle/BattleController.hpp"
#include "ui/collection/CardViewerPopup.hpp"

namespace Tavolin::UI {

class BattleAutoPlayer final : public Engine::Behaviour {
public:
    // Answers the card viewer's pick at once, the way the player's style would.
    class Viewer final : public CardViewerPopup {
    public:
        Engine::WeakRef<BattleAutoPlayer> player;
        void Show(Options options) override;
    };

    Engine::WeakRef<BattleController> controller;

    void SetStyle(AutoPlayer::Style style, uint32_t seed) { _player = AutoPlayer(style, seed); }
    int PlaysMade() const { return _plays; }

protected:
    void Update() override;

private:
    AutoPlayer _player;
    int _plays = 0;
};

}  // namespace Tavolin::UI
