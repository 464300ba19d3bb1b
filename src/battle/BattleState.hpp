// A battle as plain values: both piles and hands, the field, the points of the section, the round
// and the battle, whose turn it is, which choice the battle waits for and its one random
// generator. Copying a state copies the whole battle (the definitions and the setup are shared,
// never written), so a copy can be played on to look ahead without touching the original.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleCard.hpp"
#include "battle/BattleRandom.hpp"
#include "battle/CardTraits.hpp"

namespace Tavolin::UI {

inline constexpr int BattleSideCount = 2;
inline constexpr int BattleSectionCount = 4;

// One card lying on the field.
struct BattlePlacement {
    BattleCard card;
    int section = 0;
    int points = 0;  // what the card adds to its owner's score in its section
    int slot = 0;    // where it lies within the section: its column, and whether it lies over another
    bool onTop = false;
};

// What a battle takes from outside and keeps for its whole length: the cards each side may draw
// new cards from (take and another cards), in catalogue order.
struct BattleSetup {
    std::vector<const Data::CardDefinition*> catalogue;         // every card; the bot's collection
    std::vector<const Data::CardDefinition*> playerCollection;  // the cards the player owns
    CardTraitsTable traits;  // of every card above, once Index has run

    void Index() {
        traits.AddCatalogue(catalogue);
        for (const Data::CardDefinition* card : playerCollection) traits.Add(card);
    }
};

// What the battle waits for before it can go on.
enum class BattleChoice {
    None,
    Take,  // the player picks a card of their pile (a take card was played)
    Save,  // the player moves one of their field cards, or skips (a save card, round end)
};

// How the bot plays its turns. Normal is the bot of every battle so far; Easy answers the player's
// cards as if it moved first and keeps its stop rule in the last round; Hard looks ahead on the
// model from what it may see, as the searching player does.
enum class BotLevel : uint8_t { Easy, Normal, Hard };

enum class BattlePhase {
    Idle,        // before the first round
    Turns,       // a round is being played
    RoundEnded,  // the round is resolved; the next one may start
    Over,        // the four rounds are played
};

struct BattleState {
    template <class T>
    using PerSide = std::array<T, BattleSideCount>;

    std::shared_ptr<const BattleSetup> setup;

    PerSide<std::vector<BattleCard>> pile;  // index 0 is the top
    PerSide<std::vector<BattleCard>> hand;  // arrival order
    std::array<std::vector<BattlePlacement>, BattleSectionCount> field;  // both sides, in laying order

    PerSide<int64_t> total{};
    PerSide<int64_t> roundPoints{};
    PerSide<std::array<int64_t, BattleSectionCount>> sectionPoints{};
    PerSide<std::array<int, BattleSectionCount>> sectionMult{{{1, 1, 1, 1}, {1, 1, 1, 1}}};
    PerSide<bool> annulled{};     // the opponent's dodge wiped the side's round
    PerSide<bool> swapPending{};  // end-of-round effects queued this round
    PerSide<bool> savePending{};
    PerSide<int> roundsWon{};
    PerSide<int> lastPlaced{};  // uid of the side's latest card laid this round, 0 when none

    int round = 0;  // 0 before the battle, 1 … 4 during it
    BattlePhase phase = BattlePhase::Idle;
    BattleSide first = BattleSide::Player;  // who opens the current round
    BattleSide turn = BattleSide::Player;   // whose turn is open, while turnOpen
    bool turnOpen = false;
    int placedThisTurn = 0;
    bool seeBotHand = false;  // the player may look at the bot's hand this round

    // The bot's plan for its open turn, fixed when the turn begins.
    bool botResponding = false;
    int botTarget = 0;

    BattleChoice choice = BattleChoice::None;
    int choiceCard = 0;  // the played card whose effects wait on the take choice

    // Every card either side has seen of the other's, each once, in the order it came to light:
    // laid on the field, grabbed, or in the bot's hand while a see card shows it. Both sides may
    // know all of it; a side's view shows nothing else of the other's cards.
    std::vector<BattleCard> shown;
    PerSide<int64_t> deckPower{};  // Power of each side's deck as dealt; a side knows only its own
    int dealt = 0;                 // cards 1 … dealt were dealt into the two decks; later ones were made by effects

    BattleRandom rng;  // the battle's only random source
    int nextUid = 0;

    // The bot of this battle. Hard thinks with a generator of its own, so its look-ahead leaves the
    // battle's draws alone; botBudget is its playouts per decision (0: the searching player's default).
    BotLevel botLevel = BotLevel::Normal;
    int botBudget = 0;
    BattleRandom botRng;

    // --- Reading ---
    std::vector<BattleCard>& Pile(BattleSide side) { return pile[static_cast<size_t>(Index(side))]; }
    const std::vector<BattleCard>& Pile(BattleSide side) const { return pile[static_cast<size_t>(Index(side))]; }
    std::vector<BattleCard>& Hand(BattleSide side) { return hand[static_cast<size_t>(Index(side))]; }
    const std::vector<BattleCard>& Hand(BattleSide side) const { return hand[static_cast<size_t>(Index(side))]; }
    const std::vector<BattlePlacement>& Field(int section) const { return field[static_cast<size_t>(section)]; }
    int64_t SectionPoints(BattleSide side, int section) const {
        return sectionPoints[static_cast<size_t>(Index(side))][static_cast<size_t>(section)];
    }
    int SectionMult(BattleSide side, int section) const {
        return sectionMult[static_cast<size_t>(Index(side))][static_cast<size_t>(section)];
    }
    int64_t RoundPoints(BattleSide side) const { return roundPoints[static_cast<size_t>(Index(side))]; }
    int64_t Total(BattleSide side) const { return total[static_cast<size_t>(Index(side))]; }
    int RoundsWon(BattleSide side) const { return roundsWon[static_cast<size_t>(Index(side))]; }
    bool Annulled(BattleSide side) const { return annulled[static_cast<size_t>(Index(side))]; }
    // The placement of that card on the field, or null.
    const BattlePlacement* FindPlacement(int uid) const;
    BattlePlacement* FindPlacement(int uid);
    // The side's latest card laid this round, or null.
    const BattlePlacement* LastPlaced(BattleSide side) const { return FindPlacement(lastPlaced[static_cast<size_t>(Index(side))]); }
    bool HasCardOnField(BattleSide side) const;
    bool WasShown(int uid) const;

    CardTraits Traits(const Data::CardDefinition& card) const;

    // A new card of the battle, owned by `side`.
    BattleCard MakeCard(const Data::CardDefinition* def, BattleSide side) { return {++nextUid, def, side, side}; }
};

}  // namespace Tavolin::UI
