// Battles on the model alone, built in memory: a catalogue of plain cards of many strengths and
// one card of every kind of effect line (enough for the bot to build decks of matching power), its
// setup, and a battle played on to a chosen turn.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/AutoPlayer.hpp"
#include "battle/Battle.hpp"
#include "battle/BattleRules.hpp"
#include "battle/BattleState.hpp"
#include "data/CardDatabase.hpp"

namespace Tavolin::Tests {

inline Data::CardDefinition ModelCard(std::string id, std::vector<Data::CardStat> stats,
                                      Data::CardCategory category = Data::CardCategory::Hero, std::string title = {}) {
    Data::CardDefinition card;
    card.id = std::move(id);
    card.stats = std::move(stats);
    card.category = category;
    card.title = {"Карта " + card.id, title.empty() ? "Card " + card.id : title};
    return card;
}

// Forty plain cards "c1" … "c40" and twelve with effects; `order` follows the list.
inline std::vector<Data::CardDefinition> ModelCatalogue() {
    std::vector<Data::CardDefinition> cards;
    for (int i = 1; i <= 40; ++i)
        cards.push_back(ModelCard("c" + std::to_string(i),
                                  {{(i * 37) % 90 + 5, ""}, {(i * 53) % 70, ""}, {(i * 29) % 110, ""}, {(i * 17) % 60 + 10, ""}}));
    cards.push_back(ModelCard("dodge", {{0, ""}, {0, ""}, {0, ""}, {0, ""}}));
    cards.push_back(ModelCard("dbl", {{40, ""}, {0, "*2"}, {30, ""}, {0, ""}}));
    cards.push_back(ModelCard("dbl2", {{0, "*2"}, {20, ""}, {0, "*2"}, {45, ""}}));
    cards.push_back(ModelCard("grab", {{0, "grab_card"}, {55, ""}, {30, ""}, {25, ""}}));
    cards.push_back(ModelCard("take", {{45, ""}, {0, "take_card"}, {45, ""}, {0, ""}}));
    cards.push_back(ModelCard("another", {{0, "another_cards"}, {60, ""}, {0, ""}, {60, ""}}));
    cards.push_back(ModelCard("swapsave", {{0, "swap_points"}, {0, "save_card"}, {70, ""}, {0, ""}}));
    cards.push_back(ModelCard("see", {{0, "see_points"}, {40, ""}, {40, ""}, {40, ""}}));
    cards.push_back(ModelCard("shred", {{0, "use_shredder"}, {50, ""}, {50, ""}, {0, ""}}));
    cards.push_back(ModelCard("shredder", {{120, ""}, {0, ""}, {0, ""}, {10, ""}}, Data::CardCategory::Hero, "Paper Shredder"));
    cards.push_back(ModelCard("bonus", {{15, ""}, {90, ""}, {90, ""}, {0, ""}}, Data::CardCategory::Bonus));
    cards.push_back(ModelCard("fixed", {{0, "=75"}, {20, ""}, {0, " = 40 "}, {30, ""}}));
    for (size_t i = 0; i < cards.size(); ++i) cards[i].order = static_cast<int>(i) + 1;
    return cards;
}

// The setup of a battle over `cards` (which must outlive it), the player owning every card.
inline std::shared_ptr<const UI::BattleSetup> ModelSetup(const std::vector<Data::CardDefinition>& cards) {
    auto setup = std::make_shared<UI::BattleSetup>();
    for (const Data::CardDefinition& card : cards) setup->catalogue.push_back(&card);
    setup->playerCollection = setup->catalogue;
    setup->Index();
    return setup;
}

// A battle over `setup` with a deck of 16 cards drawn by `seed` and the bot at `level`.
inline UI::BattleState ModelBattle(const std::shared_ptr<const UI::BattleSetup>& setup, uint32_t seed,
                                   UI::BotLevel level = UI::BotLevel::Normal) {
    std::vector<const Data::CardDefinition*> deck = setup->catalogue;
    UI::BattleRandom deckRng(seed * 7 + 1);
    UI::BattleRules::Shuffle(deck, deckRng);
    deck.resize(16);
    UI::BattleState state = UI::Battle::NewBattle(setup, deck, UI::BattleRandom(seed));
    state.botLevel = level;
    state.botRng = UI::BattleRandom(seed + 100);
    return state;
}

// Plays `state` (fresh from ModelBattle) with the greedy player until `stop` holds when a turn
// has just opened; false when the battle ended first.
inline bool PlayUntilTurn(UI::BattleState& state, const std::function<bool(const UI::BattleState&)>& stop) {
    UI::AutoPlayer player(UI::AutoPlayer::Style::Greedy);
    while (state.phase != UI::BattlePhase::Over) {
        UI::Battle::StartRound(state, nullptr);
        for (UI::BattleSide side : {state.first, UI::Other(state.first)}) {
            if (!UI::Battle::BeginTurn(state, side, nullptr)) continue;
            if (stop(state)) return true;
            if (side == UI::BattleSide::Bot)
                while (UI::Battle::BotStep(state, nullptr)) {
                }
            else
                player.Act(state, nullptr);
        }
        UI::Battle::ResolveRound(state, nullptr);
        while (state.choice == UI::BattleChoice::Save) player.Act(state, nullptr);
    }
    return false;
}

}  // namespace Tavolin::Tests
