// Batch battles on the model: a deck drawn for each battle, then rounds, turns and round ends
// in the battle's own order until it is over.
#include "battle/BattleSimulation.hpp"

#include <algorithm>
#include <vector>

#include "battle/Battle.hpp"
#include "battle/BattleRules.hpp"

namespace Tavolin::UI {

BattleSimulation::BattleSimulation(std::span<const Data::CardDefinition> catalogue, Options options)
    : _options(options),
      _deckRng(options.seed ^ 0x5eedu),
      _battleRng(options.seed),
      _botRng(options.seed ^ 0xb07u),
      _player(options.style, options.seed + 1, options.budget) {
    auto setup = std::make_shared<BattleSetup>();
    for (const Data::CardDefinition& card : catalogue) setup->catalogue.push_back(&card);
    setup->playerCollection = setup->catalogue;
    setup->Index();
    _setup = std::move(setup);
}

BattleSimulation::Result BattleSimulation::Play(BattleLog* log) {
    std::vector<const Data::CardDefinition*> deck = _setup->catalogue;
    BattleRules::Shuffle(deck, _deckRng);
    deck.resize(std::min(deck.size(), static_cast<size_t>(std::max(0, _options.deckSize))));

    BattleState state = Battle::NewBattle(_setup, deck, _battleRng);
    state.botLevel = _options.bot;
    state.botBudget = _options.botBudget;
    state.botRng = _botRng;
    PlayToEnd(state, _player, log);
    // The battle's generator goes on from where this battle left it, as one controller's would.
    _battleRng = state.rng;
    _botRng = state.botRng;
    return {Battle::BattleOutcome(state), state.Total(BattleSide::Player), state.Total(BattleSide::Bot),
            state.RoundsWon(BattleSide::Player), state.RoundsWon(BattleSide::Bot)};
}

void BattleSimulation::PlayToEnd(BattleState& state, AutoPlayer& player, BattleLog* log) {
    while (state.phase != BattlePhase::Over) {
        Battle::StartRound(state, log);
        for (BattleSide side : {state.first, Other(state.first)}) {
            if (!Battle::BeginTurn(state, side, log)) continue;
            if (side == BattleSide::Bot) {
                while (Battle::BotStep(state, log)) {
                }
            } else {
                player.Act(state, log);
            }
        }
        Battle::ResolveRound(state, log);
        while (state.choice == BattleChoice::Save) player.Act(state, log);
    }
}

}  // namespace Tavolin::UI
