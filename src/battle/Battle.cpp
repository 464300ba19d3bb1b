// The battle's operations. Every change of the sums goes through AddPoints (the dodge aside, which
// keeps the same relations); every effect runs in its fixed order, each writing its event.
//
// --- Index ---
//   helpers        sums, slots, hands, events
//   effects        dodge, double, grab, shredder, see, swap, save, take, another
//   moves          moving a field card and rescoring it
//   setting up     NewBattle
//   rounds, turns  StartRound, BeginTurn, EndTurn, BotStep
//   playing        Play, AnswerTake
//   round end      ResolveRound, AnswerSave
//   reading        outcomes, points, piles, sources
#include "battle/Battle.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/BattleBot.hpp"
#include "battle/BattleRules.hpp"
#include "battle/SearchPlayer.hpp"

namespace Tavolin::UI::Battle {

namespace Rules = BattleRules;
using Data::CardDefinition;
using Kind = BattleEventKind;

namespace {

// The order in which the sides draw and settle their swaps. It matters at the round's end: the
// player's swap can change who is losing before the bot's swap is considered.
constexpr std::array<BattleSide, 2> PlayerThenBot{BattleSide::Player, BattleSide::Bot};

// Turns a side into an index for the two-element arrays the state keeps per side.
size_t At(BattleSide side) { return static_cast<size_t>(Index(side)); }

// --- Helpers ---

void AddPoints(BattleState& s, BattleSide side, int section, int64_t points) {
    // The three sums move by the same amount, so a side's round points stay the sum of its
    // sections and its total can later be reduced by exactly the round's share. A negative amount
    // takes points back, as a move does.
    s.sectionPoints[At(side)][static_cast<size_t>(section)] += points;
    s.roundPoints[At(side)] += points;
    s.total[At(side)] += points;
}

// Over the first opposing card that is neither on top of another nor covered itself; otherwise
// in a new column after the others.
void AssignSlot(const BattleState& s, BattlePlacement& p, BattleSide side) {
    // The card must not be in the section yet, because its own slot would count as taken. With a
    // bot card in slot 0 already covered and another bare one in slot 1, a player's card lands on
    // top in slot 1.
    const auto& section = s.Field(p.section);
    for (const BattlePlacement& q : section) {
        if (q.card.owner == side || q.onTop) continue;
        const bool covered =
            std::any_of(section.begin(), section.end(), [&](const BattlePlacement& r) { return r.onTop && r.slot == q.slot; });
        if (covered) continue;
        p.onTop = true;
        p.slot = q.slot;
        return;
    }
    // Starting from -1 puts the first card of an empty section in column 0. Gaps left by moved
    // cards are not refilled: with columns 0 and 2 in use, the next one is 3.
    int highest = -1;
    for (const BattlePlacement& q : section) highest = std::max(highest, q.slot);
    p.onTop = false;
    p.slot = highest + 1;
}

void AddToHand(BattleState& s, BattleSide side, const BattleCard& card) {
    auto& hand = s.Hand(side);
    // A card equal to one already held is not added again.
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) hand.push_back(card);
}

// Both sides have now seen this card.
void Show(BattleState& s, const BattleCard& card) {
    // A card that is seen more than once, say grabbed and then played, keeps a single entry in the
    // shown list.
    if (!s.WasShown(card.uid)) s.shown.push_back(card);
}

void Emit(BattleLog* log, const BattleState& s, BattleEvent event) {
    // The log receives the state as it stands at this moment, so where a caller emits relative to
    // its changes decides what an entry can reflect. A null log drops the event and the battle
    // runs on unchanged.
    if (log) log->Add(std::move(event), s);
}

BattleEvent Event(Kind kind, BattleSide side, BattleCard card = {}, std::string_view key = {}) {
    BattleEvent e;
    e.kind = kind;
    e.side = side;
    e.card = card;
    e.key = key;
    return e;
}

// UsedCardIds as the effects ask it, fast: a catalogue card is marked by its place (where places
// stand for ids), any other card by its id.
class UsedIds {
public:
    // This is a snapshot: cards that enter the pile, hand or field after construction are not
    // counted. Without a setup, or where places do not stand for ids, the table stays null and
    // every card is kept by id.
    UsedIds(const BattleState& s, BattleSide side) : _s(s) {
        const CardTraitsTable* table = s.setup ? &s.setup->traits : nullptr;
        if (table && table->IndexesAreIds()) {
            _table = table;
            _byIndex.assign(table->CatalogueSize(), 0);
        }
        for (const BattleCard& card : s.Pile(side)) Insert(card.def);
        for (const BattleCard& card : s.Hand(side)) Insert(card.def);
        for (const auto& section : s.field)
            for (const BattlePlacement& q : section)
                if (q.card.owner == side) Insert(q.card.def);
    }

    // The id set is asked first because it covers cards from outside the catalogue, and all cards
    // when there is no table. The scan further down is reached only for a definition that has no
    // place in the catalogue.
    bool Contains(const CardDefinition* def) const {
        if (_others.contains(def->id)) return true;
        if (!_table) return false;
        if (const int i = _table->CatalogueIndex(def); i >= 0) return _byIndex[static_cast<size_t>(i)] != 0;
        // A card from outside the catalogue may share an id with a catalogue card in use.
        for (size_t i = 0; i < _byIndex.size(); ++i)
            if (_byIndex[i] && _s.setup->catalogue[i]->id == def->id) return true;
        return false;
    }

private:
    void Insert(const CardDefinition* def) {
        // Without a table the place is -1, which sends the card to the id set.
        const int i = _table ? _table->CatalogueIndex(def) : -1;
        if (i >= 0) _byIndex[static_cast<size_t>(i)] = 1;
        else _others.insert(def->id);
    }

    const BattleState& _s;
    const CardTraitsTable* _table = nullptr;
    std::vector<char> _byIndex;
    // Holds views, not copies, so the definitions must outlive this object. That suits its use as
    // a short-lived local within one effect.
    std::unordered_set<std::string_view> _others;
};

// Picks among the side's collection cards that it has in neither pile, hand nor field. The
// candidates keep collection order, so reordering a collection changes which card a given seed
// yields.
const CardDefinition* RandomCollectionCard(BattleState& s, BattleSide side) {
    const UsedIds used(s, side);
    std::vector<const CardDefinition*> free;
    for (const CardDefinition* c : CollectionCards(s, side))
        if (!used.Contains(c)) free.push_back(c);
    // Nothing is drawn from the generator when no card is free, so this case leaves the later
    // random sequence as it was.
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(s.rng.Next(static_cast<int>(free.size())))];
}

// --- Effects ---

// The steps of a played card's effects, in their order. The take step may stop the card for the
// player's pick; the steps after it run once the pick is answered.
enum class Step { Dodge, Double, Grab, Shredder, See, Swap, Save, Take, Another, Done };

// Play enters at the dodge step and AnswerTake re-enters at the step after the take, so one play
// can be split over two calls. Nothing carries over between them except the state and the card's
// uid.
void RunEffects(BattleState& s, BattleSide side, int uid, Step from, BattleLog* log) {
    const BattlePlacement* played = s.FindPlacement(uid);
    if (!played) return;
    // Copied out of the field, so the steps and their events do not depend on the placement
    // pointer staying valid.
    const BattleCard card = played->card;
    const int playedSection = played->section;
    const CardTraits traits = s.Traits(*card.def);
    const BattleSide opp = Other(side);
    const size_t o = At(opp);
    const size_t own = At(side);

    // Steps advance by adding one to the enumerator, so Step must stay contiguous, in running
    // order, with Done last.
    for (Step step = from; step != Step::Done; step = static_cast<Step>(static_cast<int>(step) + 1)) {
        switch (step) {
        case Step::Dodge:
            // The opponent's round so far is wiped, and it scores nothing more this round.
            if (traits.dodge && !s.annulled[o]) {
                // From here PointsNow gives 0 for the opponent, which keeps later plays from
                // scoring. A second dodge in the same round finds the flag set and does nothing,
                // not even an event.
                s.annulled[o] = true;
                s.sectionPoints[o].fill(0);
                // The total must drop before the round points are cleared, as the amount to remove
                // is read from them. With a total of 50 and 12 this round, 38 is left. The cards'
                // own points go to 0 too, or moving one later would subtract points the sums no
                // longer hold.
                s.total[o] -= s.roundPoints[o];
                s.roundPoints[o] = 0;
                for (auto& section : s.field)
                    for (BattlePlacement& q : section)
                        if (q.card.owner == opp) q.points = 0;
                Emit(log, s, Event(Kind::Dodged, side, card, "battle.fx_dodge"));
            }
            break;
        case Step::Double: {
            if (!traits.Has(CardTag::Double)) break;
            // Played into its own "*2" line it doubles that section only; anywhere else every
            // section that carries the line.
            int doubled = 0;
            // The sections are gathered as a bit mask, which the event also carries. Played into
            // its own line in section 1 the mask is 2; played elsewhere with the line in sections
            // 0 and 1 it is 3.
            if (traits.line[static_cast<size_t>(playedSection)] == CardTag::Double) doubled = 1 << playedSection;
            else
                for (int section = 0; section < BattleSectionCount; ++section)
                    if (traits.line[static_cast<size_t>(section)] == CardTag::Double) doubled |= 1 << section;
            for (int section = 0; section < BattleSectionCount; ++section) {
                if (!(doubled & (1 << section))) continue;
                // The multiplier serves cards laid or moved here later, while the loop below
                // raises those already lying here. Doubles stack: two of them give 4. An annulled
                // side still gets the multiplier, but no points.
                s.sectionMult[own][static_cast<size_t>(section)] *= 2;
                if (s.annulled[own]) continue;
                for (BattlePlacement& q : s.field[static_cast<size_t>(section)]) {
                    if (q.card.owner != side || q.points <= 0) continue;
                    // Adding the card's present points before doubling them keeps the sums equal
                    // to the field: a card worth 6 adds 6 and then stands at 12. The doubling card
                    // was scored before its effects ran, so it is raised as well when it lies in a
                    // doubled section.
                    AddPoints(s, side, section, q.points);
                    q.points *= 2;
                }
            }
            BattleEvent e = Event(Kind::Doubled, side, card);
            e.section = playedSection;
            e.value = doubled;
            Emit(log, s, std::move(e));
            break;
        }
        case Step::Grab: {
            if (!traits.Has(CardTag::Grab)) break;
            // The opponent's pile is robbed first, and its hand only when the pile is empty. With
            // both empty the step ends without a random draw.
            const bool fromHand = s.Pile(opp).empty();
            std::vector<BattleCard>& source = fromHand ? s.Hand(opp) : s.Pile(opp);
            if (source.empty()) break;
            // The index goes into the event as well, telling the place the card held before it was
            // removed.
            const int k = s.rng.Next(static_cast<int>(source.size()));
            BattleCard grabbed = source[static_cast<size_t>(k)];
            source.erase(source.begin() + k);
            // Ownership has to change with the card, since scoring, moves and slots all go by the
            // owner. The uid stays the same.
            grabbed.owner = side;
            AddToHand(s, side, grabbed);
            Show(s, grabbed);
            BattleEvent e = Event(Kind::Grabbed, side, grabbed, "battle.fx_grab");
            e.fromHand = fromHand;
            e.index = k;
            Emit(log, s, std::move(e));
            break;
        }
        case Step::Shredder: {
            if (!traits.Has(CardTag::Shredder)) break;
            std::vector<BattleCard>& pile = s.Pile(side);
            // Takes the first match in pile order, the one that would have been drawn soonest. The
            // card is copied before the erase, which invalidates the iterator.
            auto it = std::find_if(pile.begin(), pile.end(), [&s](const BattleCard& c) { return s.Traits(*c.def).shredder; });
            if (it != pile.end()) {
                const BattleCard fetched = *it;
                pile.erase(it);
                AddToHand(s, side, fetched);
                Emit(log, s, Event(Kind::ShredderFetched, side, fetched, "battle.fx_shredder"));
            } else {
                // Only the player is told; the bot's empty search shows nothing.
                Emit(log, s, Event(Kind::NoShredder, side, card, side == BattleSide::Player ? "battle.fx_no_shredder" : ""));
            }
            break;
        }
        case Step::See:
            // The bot's see card does nothing: it plays on what it knows anyway.
            if (traits.Has(CardTag::See) && side == BattleSide::Player) {
                // The flag lasts until the next StartRound. The loop marks just the cards the bot
                // holds now as shown; one it gains later is not added here.
                s.seeBotHand = true;
                for (const BattleCard& seen : s.Hand(BattleSide::Bot)) Show(s, seen);
                Emit(log, s, Event(Kind::BotHandShown, side, card, "battle.fx_see"));
            }
            break;
        case Step::Swap:
            if (traits.Has(CardTag::Swap)) {
                // Only queues the swap: ResolveRound decides whether it happens, and then only if
                // this side is losing. Being a flag, several swap cards in one round still give
                // one swap.
                s.swapPending[own] = true;
                Emit(log, s, Event(Kind::SwapQueued, side, card));
            }
            break;
        case Step::Save:
            if (traits.Has(CardTag::Save)) {
                // Queued like the swap and settled after it. Several save cards in a round give a
                // single save.
                s.savePending[own] = true;
                Emit(log, s, Event(Kind::SaveQueued, side, card));
            }
            break;
        case Step::Take: {
            if (!traits.Has(CardTag::Take)) break;
            // Three ways on: the bot picks at once, the player is asked, and an empty pile brings
            // a random unused card from the side's collection instead. If none is unused, nothing
            // happens.
            std::vector<BattleCard>& pile = s.Pile(side);
            if (!pile.empty() && side == BattleSide::Bot) {
                // The strict comparison keeps the earliest card in the pile when several share the
                // highest power.
                auto best = pile.begin();
                for (auto it = pile.begin(); it != pile.end(); ++it)
                    if (s.Traits(*it->def).power > s.Traits(*best->def).power) best = it;
                const BattleCard taken = *best;
                pile.erase(best);
                AddToHand(s, side, taken);
                Emit(log, s, Event(Kind::CardTaken, side, taken));
            } else if (!pile.empty()) {
                // While this choice is open, Play, EndTurn, BotStep and ResolveRound all refuse to
                // act. The stored uid lets AnswerTake find the card whose effects must go on.
                s.choice = BattleChoice::Take;
                s.choiceCard = uid;
                Emit(log, s, Event(Kind::TakeOffered, side, card, "battle.fx_take"));
                // Returning instead of breaking holds back the next step, which could otherwise
                // replace the pile the player is choosing from.
                return;
            } else if (const CardDefinition* extra = RandomCollectionCard(s, side)) {
                const BattleCard fresh = s.MakeCard(extra, side);
                AddToHand(s, side, fresh);
                Emit(log, s, Event(Kind::RandomCardTaken, side, fresh, "battle.fx_take_random"));
            }
            break;
        }
        case Step::Another: {
            if (!traits.Has(CardTag::Another) || s.Pile(side).empty()) break;
            // The size is noted first because it caps the new pile. With 5 cards in the pile and
            // only 3 unused candidates, the new pile has 3; with 9 candidates it has 5.
            const size_t n = s.Pile(side).size();
            // Taken before anything changes, so the pile being replaced counts as in use.
            const UsedIds used(s, side);
            std::vector<const CardDefinition*> candidates;
            for (const CardDefinition* c : CollectionCards(s, side))
                if (!used.Contains(c)) candidates.push_back(c);
            Rules::Shuffle(candidates, s.rng);
            std::vector<BattleCard> fresh;
            for (size_t i = 0; i < candidates.size() && i < n; ++i) fresh.push_back(s.MakeCard(candidates[i], side));
            // With no unused candidate the old pile stays as it is and no event is written.
            if (fresh.empty()) break;
            s.Pile(side) = std::move(fresh);
            BattleEvent e = Event(Kind::PileReplaced, side, card, "battle.fx_another");
            e.value = static_cast<int>(s.Pile(side).size());
            Emit(log, s, std::move(e));
            break;
        }
        case Step::Done:
            break;
        }
    }
}

// --- Moves ---

void MovePlacement(BattleState& s, int uid, int to, BattleLog* log) {
    BattlePlacement* found = s.FindPlacement(uid);
    if (!found) return;
    // A copy is needed because the erase below invalidates the pointer into the section.
    BattlePlacement p = *found;
    const BattleSide owner = p.card.owner;
    const int from = p.section;
    // The card counts nowhere while it travels, so the sums match the field at every step.
    AddPoints(s, owner, from, -p.points);
    p.points = 0;
    auto& old = s.field[static_cast<size_t>(from)];
    old.erase(std::remove_if(old.begin(), old.end(), [uid](const BattlePlacement& q) { return q.card.uid == uid; }), old.end());
    p.section = to;
    // Called between the erase and the insertion, so the card's own old place cannot influence the
    // new one.
    AssignSlot(s, p, owner);
    s.field[static_cast<size_t>(to)].push_back(p);
    BattleEvent moved = Event(Kind::CardMoved, owner, p.card);
    moved.section = from;
    moved.to = to;
    moved.slot = p.slot;
    moved.onTop = p.onTop;
    Emit(log, s, std::move(moved));

    // Scored anew with the multiplier of the destination. A card worth 3 at home under a
    // multiplier of 2 leaves with 6; worth 5 in a section with multiplier 1 it returns with 5, so
    // the side loses 1.
    const int points = PointsNow(s, owner, *p.card.def, to);
    s.FindPlacement(uid)->points = points;
    AddPoints(s, owner, to, points);
    BattleEvent scored = Event(Kind::CardRescored, owner, p.card);
    scored.section = to;
    scored.points = points;
    Emit(log, s, std::move(scored));
}

// After the player's save (or where there was none): the bot's save, then the round's winner.
void FinishRound(BattleState& s, BattleLog* log) {
    // Losing is judged again here, after any save by the player, so a player's move that turns the
    // round can be what gives the bot its save. When no move gains, the phase is announced but no
    // card moves.
    if (s.savePending[At(BattleSide::Bot)] && IsLosing(s, BattleSide::Bot)) {
        Emit(log, s, Event(Kind::SavePhase, BattleSide::Bot, {}, "battle.fx_save"));
        if (const std::optional<SaveMove> move = BestSaveMove(s, BattleSide::Bot)) MovePlacement(s, move->uid, move->to, log);
    }

    int playerCats = 0, botCats = 0;
    // Computed once after all moves: the sign sets the winner, and the section counts go into the
    // event. A level round gives neither side a win.
    const int c = RoundOutcome(s, playerCats, botCats);
    if (c > 0) s.roundsWon[At(BattleSide::Player)] += 1;
    else if (c < 0) s.roundsWon[At(BattleSide::Bot)] += 1;
    s.phase = s.round >= Rules::Rounds ? BattlePhase::Over : BattlePhase::RoundEnded;
    // A level round is reported under the player's side, so the value of 0 is what tells a draw
    // from a win.
    BattleEvent ended = Event(Kind::RoundEnded, c < 0 ? BattleSide::Bot : BattleSide::Player, {},
                              c > 0 ? "battle.round_win" : c < 0 ? "battle.round_lose" : "battle.round_draw");
    ended.value = c;
    ended.playerCats = playerCats;
    ended.botCats = botCats;
    Emit(log, s, std::move(ended));

    if (s.phase == BattlePhase::Over) {
        // Read after the round's win was credited, so the last round counts.
        const int outcome = BattleOutcome(s);
        BattleEvent over = Event(Kind::BattleEnded, outcome < 0 ? BattleSide::Bot : BattleSide::Player, {},
                                 outcome > 0 ? "battle.victory" : outcome < 0 ? "battle.defeat" : "battle.draw");
        over.value = outcome;
        Emit(log, s, std::move(over));
    }
}

}  // namespace

// --- Setting up ---

BattleState NewBattle(std::shared_ptr<const BattleSetup> setup, std::span<const CardDefinition* const> playerDeck,
                      BattleRandom rng) {
    BattleState s;
    // A null setup becomes an empty one, so the code after this can read the catalogue and traits
    // without checking.
    s.setup = setup ? std::move(setup) : std::make_shared<const BattleSetup>();
    s.rng = rng;
    std::vector<const CardDefinition*> playerDefs;
    for (const CardDefinition* def : playerDeck)
        if (def) playerDefs.push_back(def);
    const int64_t playerPower = Rules::Power(playerDefs);
    // The bot's deck is built before either pile is shuffled and uses the same generator. Changing
    // this order would give a different battle for the same seed.
    const std::vector<const CardDefinition*> botDefs = Rules::BuildBotDeck(
        s.setup->catalogue, playerPower, s.rng, [&s](const CardDefinition& card) { return s.Traits(card).power; });
    // The player's cards are made before the bot's, in deck order and ahead of the shuffles.
    for (const CardDefinition* def : playerDefs) s.Pile(BattleSide::Player).push_back(s.MakeCard(def, BattleSide::Player));
    for (const CardDefinition* def : botDefs) s.Pile(BattleSide::Bot).push_back(s.MakeCard(def, BattleSide::Bot));
    // Marks where the two decks end in the uid sequence, before effects make further cards.
    s.dealt = s.nextUid;
    s.deckPower[At(BattleSide::Player)] = playerPower;
    for (const CardDefinition* def : botDefs) s.deckPower[At(BattleSide::Bot)] += s.Traits(*def).power;
    // Only the order of the piles changes here. The front of a pile is what is drawn next.
    Rules::Shuffle(s.Pile(BattleSide::Player), s.rng);
    Rules::Shuffle(s.Pile(BattleSide::Bot), s.rng);
    return s;
}

// --- Rounds and turns ---

void StartRound(BattleState& s, BattleLog* log) {
    // Hands, piles, totals, rounds won and shown cards carry over between rounds; only the field
    // and the round's own values are reset.
    for (auto& section : s.field) section.clear();
    for (size_t side = 0; side < BattleSideCount; ++side) {
        s.roundPoints[side] = 0;
        s.annulled[side] = s.swapPending[side] = s.savePending[side] = false;
        // Forgotten so that a swap cannot aim at a card from the previous round.
        s.lastPlaced[side] = 0;
        s.sectionPoints[side].fill(0);
        s.sectionMult[side].fill(1);
    }
    s.seeBotHand = false;
    s.round += 1;
    // The opening side alternates: the player opens rounds 1 and 3, the bot rounds 2 and 4.
    s.first = s.round % 2 == 1 ? BattleSide::Player : BattleSide::Bot;
    s.phase = BattlePhase::Turns;
    s.turnOpen = false;
    s.choice = BattleChoice::None;
    BattleEvent started = Event(Kind::RoundStarted, s.first, {}, "battle.round_banner");
    started.value = s.round;
    Emit(log, s, std::move(started));

    // The sides draw one card each in turn. A side with an empty pile is passed over while the
    // other goes on drawing, and every step ends with its event, even if nobody drew.
    for (int i = 0; i < Rules::CardsPerRound; ++i) {
        for (BattleSide side : PlayerThenBot) {
            auto& pile = s.Pile(side);
            if (pile.empty()) continue;
            const BattleCard card = pile.front();
            pile.erase(pile.begin());
            AddToHand(s, side, card);
            Emit(log, s, Event(Kind::CardDrawn, side, card));
        }
        BattleEvent step = Event(Kind::DrawStepEnded, BattleSide::Player);
        step.value = i;
        Emit(log, s, std::move(step));
    }
}

bool BeginTurn(BattleState& s, BattleSide side, BattleLog* log) {
    // Reset even when the turn is then skipped, so CanEndTurn does not count cards laid in an
    // earlier turn.
    s.placedThisTurn = 0;
    s.turn = side;
    s.turnOpen = false;
    // A skipped turn leaves turnOpen false, so Play, BotStep and EndTurn refuse until another turn
    // begins.
    if (s.Hand(side).empty()) {
        Emit(log, s, Event(Kind::TurnSkipped, side));
        return false;
    }
    s.turnOpen = true;
    if (side == BattleSide::Bot && s.botLevel == BotLevel::Hard) {
        // The searching bot weighs each play as it comes and needs no plan; it draws nothing here.
        s.botResponding = s.first != side;
        s.botTarget = 0;
    } else if (side == BattleSide::Bot) {
        // The plan is made once, from the battle's generator, and kept in the state so that each
        // BotStep of this turn follows the same one.
        const Bot::TurnPlan plan = Bot::PlanTurn(BattleSideView(s, side), s.rng, s.botLevel);
        s.botResponding = plan.responding;
        s.botTarget = plan.target;
    }
    Emit(log, s, Event(Kind::TurnStarted, side, {}, side == BattleSide::Bot ? "battle.bot_turn" : "battle.your_turn"));
    return true;
}

// Looks at the player's hand whoever is on turn, so it has meaning only for the player's turn;
// EndTurn checks the side itself.
bool CanEndTurn(const BattleState& s) { return s.placedThisTurn > 0 || s.Hand(BattleSide::Player).empty(); }

bool EndTurn(BattleState& s, BattleLog* log) {
    // An open take also blocks the end, since the played card still has effects to run.
    if (!s.turnOpen || s.turn != BattleSide::Player || s.choice != BattleChoice::None || !CanEndTurn(s)) return false;
    s.turnOpen = false;
    Emit(log, s, Event(Kind::TurnEnded, s.turn));
    return true;
}

// Meant to be called repeatedly until it returns false. It also returns false, without touching
// the state, when it is not the bot's open turn or a choice is pending.
bool BotStep(BattleState& s, BattleLog* log) {
    if (!s.turnOpen || s.turn != BattleSide::Bot || s.choice != BattleChoice::None) return false;
    std::optional<Bot::ChosenPlay> play;
    if (s.botLevel == BotLevel::Hard) {
        // It sees what its own view shows and thinks with its own generator, never the battle's.
        SearchPlayer searcher(s.botRng, s.botBudget > 0 ? s.botBudget : SearchPlayer::DefaultBudget);
        const TurnAction action = searcher.DecideTurn(BattleSideView(s, BattleSide::Bot));
        // The generator is stored back so the next decision continues its sequence; otherwise each
        // search would start from the same random state.
        s.botRng = searcher.Random();
        if (!action.endTurn) play = Bot::ChosenPlay{action.handIndex, action.section};
    } else {
        // Rebuilt from the values BeginTurn stored. The last field is false at the easy level
        // alone.
        const Bot::TurnPlan plan{s.botResponding, s.botTarget, s.botLevel != BotLevel::Easy};
        play = Bot::ChoosePlay(BattleSideView(s, BattleSide::Bot), plan, s.rng);
    }
    // No play means the bot is done: the turn closes here, so a further call is refused at the
    // top.
    if (!play) {
        s.turnOpen = false;
        Emit(log, s, Event(Kind::TurnEnded, BattleSide::Bot));
        return false;
    }
    // The decision names a place in the hand while Play wants a uid. The lookup has to come before
    // Play, which removes the card and shifts the places after it.
    const int uid = s.Hand(BattleSide::Bot)[static_cast<size_t>(play->handIndex)].uid;
    return Play(s, BattleSide::Bot, uid, play->section, log);
}

// --- Playing ---

bool Play(BattleState& s, BattleSide side, int uid, int section, BattleLog* log) {
    // All checks come before the first change, so a refused play leaves hand, field and sums
    // untouched.
    if (!s.turnOpen || s.turn != side || s.choice != BattleChoice::None) return false;
    if (section < 0 || section >= BattleSectionCount) return false;
    auto& hand = s.Hand(side);
    const auto it = std::find_if(hand.begin(), hand.end(), [uid](const BattleCard& c) { return c.uid == uid; });
    if (it == hand.end()) return false;
    const int handIndex = static_cast<int>(it - hand.begin());
    const BattleCard card = *it;
    hand.erase(it);

    // The card lies on the field with no points at first, so the event of its being laid is
    // written before its score enters the sums. The score follows as an event of its own.
    BattlePlacement p{card, section, 0, 0, false};
    AssignSlot(s, p, side);
    s.field[static_cast<size_t>(section)].push_back(p);
    Show(s, card);
    BattleEvent played = Event(Kind::CardPlayed, side, card);
    played.section = section;
    played.index = handIndex;
    played.slot = p.slot;
    played.onTop = p.onTop;
    Emit(log, s, std::move(played));

    const int points = PointsNow(s, side, *card.def, section);
    // The card and the sums must receive the same number: moving, doubling and dodging all rely on
    // the points stored on the card.
    s.FindPlacement(uid)->points = points;
    AddPoints(s, side, section, points);
    // The opponent's swap, if it comes to one, aims at this card.
    s.lastPlaced[At(side)] = uid;
    s.placedThisTurn += 1;
    BattleEvent scored = Event(Kind::CardScored, side, card);
    scored.section = section;
    scored.points = points;
    Emit(log, s, std::move(scored));

    // Effects come after scoring, which is why a double can raise the very card that carries it.
    // The play returns true even if the take step stopped for an answer.
    RunEffects(s, side, uid, Step::Dodge, log);
    return true;
}

bool AnswerTake(BattleState& s, const CardDefinition* chosen, BattleLog* log) {
    if (s.choice != BattleChoice::Take) return false;
    // Searching a sorted copy settles which card is meant when several in the pile share an id:
    // the first in catalogue order, and among equals the one nearer the front of the pile.
    const std::vector<BattleCard> sorted = PileInCatalogueOrder(s, BattleSide::Player);
    const auto pick = std::find_if(sorted.begin(), sorted.end(),
                                   [&](const BattleCard& c) { return chosen && c.def->id == chosen->id; });
    auto& pile = s.Pile(BattleSide::Player);
    // The match was found in the copy, so the same card has to be looked up in the real pile
    // before it can be erased.
    const auto inPile = pick == sorted.end() ? pile.end() : std::find(pile.begin(), pile.end(), *pick);
    if (inPile != pile.end()) {
        const BattleCard taken = *inPile;
        pile.erase(inPile);
        AddToHand(s, BattleSide::Player, taken);
        Emit(log, s, Event(Kind::CardTaken, BattleSide::Player, taken));
    } else {
        // A card that is not in the pile is treated like null: the take counts as declined and the
        // choice is still used up.
        Emit(log, s, Event(Kind::TakeDeclined, BattleSide::Player));
    }
    // Read before the reset, since the remaining effects need the card. The choice is closed first
    // so that the state is no longer waiting when they run.
    const int uid = s.choiceCard;
    s.choice = BattleChoice::None;
    s.choiceCard = 0;
    RunEffects(s, BattleSide::Player, uid, Step::Another, log);
    return true;
}

// --- Round end ---

void ResolveRound(BattleState& s, BattleLog* log) {
    // An unanswered choice blocks the call, so it cannot run again while a save is pending.
    if (s.phase != BattlePhase::Turns || s.choice != BattleChoice::None) return;
    s.turnOpen = false;
    for (BattleSide side : PlayerThenBot) {
        const BattlePlacement* target = s.LastPlaced(Other(side));
        // Losing is tested per side, after the earlier swap. If the player's swap turns the round
        // around, a bot that was leading may now be losing and get its own swap.
        if (!s.swapPending[At(side)] || !IsLosing(s, side) || !target) continue;
        const int to = Rules::WorstSection(*target->card.def, target->section);
        // A negative section means there is nowhere to send the card, and the swap lapses without
        // an event.
        if (to < 0) continue;
        BattleEvent swap = Event(Kind::SwapResolved, side, target->card, "battle.fx_swap");
        swap.section = target->section;
        swap.to = to;
        // Saved because MovePlacement erases the placement that target points to.
        const int uid = target->card.uid;
        Emit(log, s, std::move(swap));
        MovePlacement(s, uid, to, log);
    }

    // Judged after the swaps, so a player whom a swap has already pulled level or ahead is not
    // offered a save.
    if (s.savePending[At(BattleSide::Player)] && IsLosing(s, BattleSide::Player)) {
        Emit(log, s, Event(Kind::SavePhase, BattleSide::Player, {}, "battle.fx_save"));
        if (s.HasCardOnField(BattleSide::Player)) {
            s.choice = BattleChoice::Save;
            Emit(log, s, Event(Kind::SaveOffered, BattleSide::Player, {}, "battle.save_prompt"));
            // The round stays unresolved here: AnswerSave finishes it. When no player card is on
            // the field there is nothing to ask, and the round finishes at once.
            return;
        }
    }
    FinishRound(s, log);
}

bool AnswerSave(BattleState& s, std::optional<SaveMove> move, BattleLog* log) {
    if (s.choice != BattleChoice::Save) return false;
    // Checked before the choice is closed, so a refused move can be answered again. The card must
    // be the player's own and must really change section.
    if (move) {
        const BattlePlacement* p = s.FindPlacement(move->uid);
        if (!p || p->card.owner != BattleSide::Player || move->to < 0 || move->to >= BattleSectionCount || move->to == p->section)
            return false;
    }
    s.choice = BattleChoice::None;
    if (move) MovePlacement(s, move->uid, move->to, log);
    Emit(log, s, Event(Kind::SaveEnded, BattleSide::Player));
    // The second half of ResolveRound: the bot's save, the winner and the phase. It runs after a
    // skipped save too.
    FinishRound(s, log);
    return true;
}

// --- Reading ---

int RoundOutcome(const BattleState& s, int& playerCats, int& botCats) {
    playerCats = botCats = 0;
    for (int section = 0; section < BattleSectionCount; ++section) {
        const int64_t player = s.SectionPoints(BattleSide::Player, section);
        const int64_t bot = s.SectionPoints(BattleSide::Bot, section);
        // A section with equal points counts for neither side.
        if (player > bot) ++playerCats;
        else if (bot > player) ++botCats;
    }
    // Sections outweigh points: a player who leads one section by 20 while the bot leads two by 1
    // each loses the round. The points decide only when the counts are equal.
    if (playerCats != botCats) return playerCats > botCats ? 1 : -1;
    const int64_t diff = s.RoundPoints(BattleSide::Player) - s.RoundPoints(BattleSide::Bot);
    return diff > 0 ? 1 : diff < 0 ? -1 : 0;
}

int RoundOutcome(const BattleState& s) {
    int playerCats = 0, botCats = 0;
    return RoundOutcome(s, playerCats, botCats);
}

bool IsLosing(const BattleState& s, BattleSide side) {
    const int outcome = RoundOutcome(s);
    // A level round counts as losing for neither side, so it triggers no swap and no save.
    return side == BattleSide::Player ? outcome < 0 : outcome > 0;
}

int BattleOutcome(const BattleState& s) {
    // Goes by rounds won alone; total points do not break a tie.
    const int diff = s.RoundsWon(BattleSide::Player) - s.RoundsWon(BattleSide::Bot);
    return diff > 0 ? 1 : diff < 0 ? -1 : 0;
}

int PointsNow(const BattleState& s, BattleSide side, const CardDefinition& card, int section) {
    // The multiplier is the one in force at the time of the call. A card worth 4 scores 8 after
    // one double in that section; laid before it, the card gets 4 and the double adds the rest.
    return s.Annulled(side) ? 0 : s.Traits(card).points[static_cast<size_t>(section)] * s.SectionMult(side, section);
}

std::vector<BattleCard> PileInCatalogueOrder(const BattleState& s, BattleSide side) {
    std::vector<BattleCard> sorted = s.Pile(side);
    // The stable sort leaves cards with the same catalogue order as they lie in the pile, which
    // AnswerTake relies on for duplicates.
    std::stable_sort(sorted.begin(), sorted.end(), [](const BattleCard& a, const BattleCard& b) { return a.def->order < b.def->order; });
    return sorted;
}

std::optional<SaveMove> BestSaveMove(const BattleState& s, BattleSide side) {
    std::optional<SaveMove> best;
    // Starting at 0 with a strict comparison rules out moves that gain nothing, and the first card
    // found wins a tie.
    int bestGain = 0;
    for (const auto& section : s.field) {
        for (const BattlePlacement& q : section) {
            if (q.card.owner != side) continue;
            const CardTraits traits = s.Traits(*q.card.def);
            const int target = traits.best;
            if (target == q.section) continue;
            // Base values alone are compared: a card worth 2 where it lies and 7 in its best
            // section gains 5, even if either section is doubled.
            const int gain = traits.points[static_cast<size_t>(target)] - traits.points[static_cast<size_t>(q.section)];
            if (gain > bestGain) {
                best = SaveMove{q.card.uid, target};
                bestGain = gain;
            }
        }
    }
    return best;
}

// Returns its own copies of the ids, so the result stays valid when the state changes afterwards,
// but it does not follow those changes.
std::unordered_set<std::string> UsedCardIds(const BattleState& s, BattleSide side) {
    std::unordered_set<std::string> ids;
    for (const BattleCard& card : s.Pile(side)) ids.insert(card.def->id);
    for (const BattleCard& card : s.Hand(side)) ids.insert(card.def->id);
    for (const auto& section : s.field)
        for (const BattlePlacement& q : section)
            if (q.card.owner == side) ids.insert(q.card.def->id);
    return ids;
}

const std::vector<const CardDefinition*>& CollectionCards(const BattleState& s, BattleSide side) {
    // Gives the returned reference something lasting to point to when there is no setup.
    static const std::vector<const CardDefinition*> none;
    if (!s.setup) return none;
    // The sides draw on different sources: the player on the cards of their collection, the bot on
    // the whole catalogue.
    return side == BattleSide::Player ? s.setup->playerCollection : s.setup->catalogue;
}

}  // namespace Tavolin::UI::Battle
