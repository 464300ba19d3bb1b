// An automatic player for the player's side of a battle: the batch simulator, benchmarks and
// tests play whole battles with it. It acts through the same entry points as touches do.
#pragma once

#include <cstdint>

#include "battle/BattleController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "ui/collection/CardViewerPopup.hpp"

namespace Tavolin::UI {

class BattleAutoPlayer final : public Engine::Behaviour {
public:
    enum class Style {
        // The hand card and section that score most now; responding it plays until it leads
        // the round, moving first its share of the hand for the rounds left, and everything in
        // the last round; it takes the strongest pile card and saves the card that gains most.
        Greedy,
        // Any legal play, ending the turn as one of the choices; random picks, no saves.
        Random,
        // The bot's own way of playing, from the player's side: the same appraisal of each play
        // and the same stop rules, so the two sides differ only in their decks.
        Mirror,
    };

    // Answers the card viewer's pick at once, the way the player's style would.
    class Viewer final : public CardViewerPopup {
    public:
        Engine::WeakRef<BattleAutoPlayer> player;
        void Show(Options options) override;
    };

    Engine::WeakRef<BattleController> controller;
    Style style = Style::Greedy;

    void SetSeed(uint32_t seed) { _rng = Engine::Random(seed); }
    int PlaysMade() const { return _plays; }

protected:
    void Update() override;

private:
    void PlayTurn(BattleController& battle);
    void PlayLikeTheBot(BattleController& battle);
    void ChooseSave(BattleController& battle);
    // Cards to lay when moving first: the hand spread evenly over the rounds left.
    static int Quota(const BattleController& battle);
    const Data::CardDefinition* Pick(const std::vector<const Data::CardDefinition*>& cards);

    Engine::Random _rng{1};
    int _plays = 0;
    int _turnQuota = 1;
    // A mirrored turn fixes these when it begins, as the bot does.
    bool _turnBegun = false;
    bool _responding = false;
    int _target = 2;
};

}  // namespace Tavolin::UI
