// What happened in a battle, one event at a time, as the operations of the battle report it: the
// screen plays the events back with its timings, the simulator may trace them, tests read them.
// A message an event shows is a localization key; the screen looks the text up.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/BattleState.hpp"

namespace Tavolin::UI {

enum class BattleEventKind {
    RoundStarted,     // round; key: the round banner
    CardDrawn,        // side drew card from its pile
    DrawStepEnded,    // one of the round's four draws of both sides is over
    TurnStarted,      // side's turn opens; key: its banner
    TurnSkipped,      // side holds no card, so its turn passes
    TurnEnded,        // side's turn is over
    CardPlayed,       // side laid card (from hand index `index`) into section, at slot / onTop
    CardScored,       // the card just laid scores `points` in its section
    Dodged,           // side's dodge card wiped the other side's round
    Doubled,          // side's card doubled the sections of `value`'s bits (bit s = section s)
    Grabbed,          // side took `card` from the other side's pile, or its hand (`fromHand`, at `index`)
    ShredderFetched,  // side took `card`, a shredder, from its own pile
    NoShredder,       // side's pile holds no shredder
    BotHandShown,     // the player may look at the bot's hand this round
    SwapQueued,       // side's card will move the other side's last card at round end
    SaveQueued,       // side may move one of its cards at round end
    TakeOffered,      // the player picks a card of their pile (the battle waits: AnswerTake)
    CardTaken,        // side took `card` from its own pile into its hand
    TakeDeclined,     // the player's pick took nothing
    RandomCardTaken,  // side's pile was empty, so a new `card` of its collection came to its hand
    PileReplaced,     // side's pile became `value` other cards of its collection
    SwapResolved,     // side moves the other side's last card (`card`) to its worst section `to`
    SavePhase,        // side may move one of its field cards now
    SaveOffered,      // the player picks a field card and a section (the battle waits: AnswerSave)
    SaveEnded,        // the player's save choice is over (moved or skipped)
    CardMoved,        // card left `section` for section `to`, at slot / onTop
    CardRescored,     // the moved card now scores `points` in its new section
    RoundEnded,       // value: +1 the player won the round, -1 the bot, 0 nobody; cats per side
    BattleEnded,      // value: +1 the player won the battle, -1 the bot, 0 a draw
};

struct BattleEvent {
    BattleEventKind kind = BattleEventKind::RoundStarted;
    BattleSide side = BattleSide::Player;  // who acted
    BattleCard card;                       // the card concerned, if any
    int section = -1;                      // where the card lies or was laid
    int to = -1;                           // where a moved card goes
    int index = -1;                        // hand index (played, grabbed from a hand)
    int slot = 0;
    bool onTop = false;
    bool fromHand = false;
    int64_t points = 0;
    int value = 0;
    int playerCats = 0, botCats = 0;  // sections led at round end
    std::string_view key;             // the localization key of what the event shows, "" when nothing
    // The whole battle right after the event, when the log keeps states.
    std::shared_ptr<const BattleState> after;
};

// Where an operation writes its events. Operations take a null log too: then nothing is kept.
class BattleLog {
public:
    explicit BattleLog(bool keepStates = false) : _keepStates(keepStates) {}

    void Add(BattleEvent event, const BattleState& state) {
        if (_keepStates) event.after = std::make_shared<const BattleState>(state);
        events.push_back(std::move(event));
    }
    void Clear() { events.clear(); }
    bool KeepsStates() const { return _keepStates; }

    std::vector<BattleEvent> events;

private:
    bool _keepStates;
};

}  // namespace Tavolin::UI
