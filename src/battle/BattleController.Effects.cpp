// Card effects in their fixed order (dodge, double, grab, shredder, see, swap, save, take,
// another), moving a field card, the player's take and save choices, the bot's save move and
// the card sources that effects draw from.
#include <algorithm>

#include "battle/BattleController.hpp"
#include "battle/BattleRules.hpp"
#include "services/GameServices.hpp"
#include "audio/AudioManager.hpp"
#include "localization/Loc.hpp"
#include "ui/collection/CardViewerPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"

namespace Tavolin::UI {

using Audio::AudioManager;
using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitForSeconds;
using Services::GameServices;
namespace Rules = BattleRules;

// Resolves the effects of a card just played, one after another, pausing for banners and for the
// player's take choice so that later effects see the state earlier ones left. Effects work
// directly on the piles, hands, field and point sums. Swap and save only set a flag for their side
// here. A save later runs through PlayerSaveCard or BotSaveCard, and both end in MovePlacement.
// The player's choices are waits on a flag, checked every frame, which the input handlers or
// viewer callbacks set.
Routine BattleController::ApplyEffects(BattleSide side, PlacementPtr p) {
    const Data::CardDefinition& def = *p->card->def;
    const BattleSide opp = Other(side);
    const int s = Index(side);
    const int o = Index(opp);

    // Dodge: the opponent's round so far is wiped, and it scores nothing more this round.
    if (Rules::IsDodge(def) && !_annulled[o]) {
        _annulled[o] = true;
        _sectionPoints[o].fill(0);
        // The round's points leave the total before they are cleared: a total of 9000 with 2500
        // from this round becomes 6500. In the other order nothing would be subtracted.
        _total[o] -= _roundPoints[o];
        _roundPoints[o] = 0;
        // The cards' own points are cleared along with the sums. MovePlacement subtracts a card's
        // points from its section, so a leftover value would push an already emptied section below
        // zero.
        for (const auto& section : _field)
            for (const PlacementPtr& q : section)
                if (q->card->owner == opp) q->points = 0;
        RefreshHud();
        co_await ShowBanner(Loc::Get("battle.fx_dodge"), 0.8f);
    }

    if (Rules::HasTag(def, Rules::TagDouble)) {
        // Played into its own "*2" line it doubles that section only; anywhere else every
        // section that carries the line.
        std::vector<int> doubled;
        if (Rules::StatTag(def, p->section) == Rules::TagDouble) doubled.push_back(p->section);
        else
            for (int section = 0; section < SectionCount; ++section)
                if (Rules::StatTag(def, section) == Rules::TagDouble) doubled.push_back(section);
        for (int section : doubled) {
            // The multiplier doubles even for an annulled side, and a second double in the same
            // section makes it four times the starting value. Only the points of cards already
            // lying there are left alone when the side is annulled.
            _sectionMult[s][section] *= 2;
            if (_annulled[s]) continue;
            for (const PlacementPtr& q : _field[static_cast<size_t>(section)]) {
                if (q->card->owner != side || q->points <= 0) continue;
                // The card's old value is exactly what is missing: a card worth 800 adds another
                // 800 and then holds 1600. Doubling it first would add 1600 and the sum would no
                // longer match the card.
                AddPoints(side, section, q->points);
                q->points *= 2;
            }
        }
        RefreshHud();
        SpawnFloat(p->widget, "x2", side);
        co_await WaitForSeconds(0.4);
    }

    if (Rules::HasTag(def, Rules::TagGrab)) {
        // The hand is touched only when the opponent's pile is empty. If both are empty, the grab
        // does nothing.
        const bool fromHand = _pile[o].empty();
        std::vector<BattleCardPtr>& source = fromHand ? _hand[o] : _pile[o];
        if (!source.empty()) {
            const int k = _rng.Next(static_cast<int>(source.size()));
            // The pointer is copied out, since the erase below removes the element it came from.
            BattleCardPtr card = source[static_cast<size_t>(k)];
            if (fromHand) RemoveHandView(opp, card, nullptr);
            source.erase(source.begin() + k);
            // Field scans tell the sides apart by owner, so once played the card scores and can be
            // saved for the side that grabbed it.
            card->owner = side;
            AddToHand(side, card);
            RefreshHud();
            co_await ShowBanner(Loc::Get("battle.fx_grab"), 0.8f);
        }
    }

    if (Rules::HasTag(def, Rules::TagShredder)) {
        std::vector<BattleCardPtr>& pile = _pile[s];
        // The first shredder in pile order is taken, not the strongest one.
        auto it = std::find_if(pile.begin(), pile.end(), [](const BattleCardPtr& c) { return Rules::IsShredder(*c->def); });
        if (it != pile.end()) {
            BattleCardPtr card = *it;
            pile.erase(it);
            AddToHand(side, card);
            RefreshHud();
            co_await ShowBanner(Loc::Get("battle.fx_shredder"), 0.8f);
        } else if (side == BattleSide::Player) {
            Toast::Show(Loc::Get("battle.fx_no_shredder"));
        }
    }

    // The bot's see card does nothing: it plays on what it knows anyway.
    if (Rules::HasTag(def, Rules::TagSee) && side == BattleSide::Player) {
        _seeBotHand = true;
        Toast::Show(Loc::Get("battle.fx_see"));
    }

    if (Rules::HasTag(def, Rules::TagSwap)) _swapPending[s] = true;
    if (Rules::HasTag(def, Rules::TagSave)) _savePending[s] = true;

    if (Rules::HasTag(def, Rules::TagTake)) {
        std::vector<BattleCardPtr>& pile = _pile[s];
        // The bot takes its strongest card at once, the earlier one on a tie, while the player is
        // asked. With an empty pile either side gets a random card from its collection that it is
        // not already using, or nothing if none is left.
        if (!pile.empty() && side == BattleSide::Bot) {
            auto best = pile.begin();
            for (auto it = pile.begin(); it != pile.end(); ++it)
                if (Rules::Power(*(*it)->def) > Rules::Power(*(*best)->def)) best = it;
            BattleCardPtr card = *best;
            pile.erase(best);
            AddToHand(side, card);
            RefreshHud();
        } else if (!pile.empty()) {
            co_await PlayerTakeCard();
        } else if (const Data::CardDefinition* extra = RandomCollectionCard(side)) {
            AddToHand(side, std::make_shared<BattleCard>(extra, side));
            RefreshHud();
            co_await ShowBanner(Loc::Get("battle.fx_take_random"), 0.8f);
        }
    }

    if (Rules::HasTag(def, Rules::TagAnother) && !_pile[s].empty()) {
        const size_t n = _pile[s].size();
        // Taken before anything changes, so the pile being replaced counts as in use.
        const std::unordered_set<std::string> used = UsedCardIds(side);
        std::vector<const Data::CardDefinition*> candidates;
        for (const Data::CardDefinition* c : CollectionCards(side))
            if (!used.contains(c->id)) candidates.push_back(c);
        Rules::Shuffle(candidates, _rng);
        std::vector<BattleCardPtr> fresh;
        // The new pile is never larger than the old one but may be smaller: 6 cards in the pile
        // and 4 unused candidates give a pile of 4. With no candidates the old pile stays.
        for (size_t i = 0; i < candidates.size() && i < n; ++i) fresh.push_back(std::make_shared<BattleCard>(candidates[i], side));
        if (!fresh.empty()) {
            _pile[s] = std::move(fresh);
            RefreshHud();
            co_await ShowBanner(Loc::Get("battle.fx_another"), 0.8f);
        }
    }
}

// Moves a card that lies on the field and scores it anew. The placement is taken by value, so it
// stays alive across the waits and after it is erased from its old section.
Routine BattleController::MovePlacement(PlacementPtr p, int to) {
    const BattleSide owner = p->card->owner;
    // This must run while the placement still names its old section, or the points would be taken
    // from the wrong one.
    AddPoints(owner, p->section, -p->points);
    // The card counts nowhere while it travels, so the sums match the field at every frame.
    p->points = 0;
    auto& from = _field[static_cast<size_t>(p->section)];
    from.erase(std::remove(from.begin(), from.end(), p), from.end());
    p->section = to;
    AssignSlot(*p, owner);
    _field[static_cast<size_t>(to)].push_back(p);
    ReparentFieldWidget(*p);
    float angle = 0;
    const Engine::Vec2 target = SlotPosition(*p, angle);
    co_await AnimateTo(p->widget, target, angle, 0.3f);

    // The value is worked out for the new section rather than carried over: a card that gave 900
    // in the old section may land as 1400, and the sums change by -900 and then +1400.
    const int points = PointsNow(owner, *p->card->def, to);
    p->points = points;
    AddPoints(owner, to, points);
    SpawnFloat(p->widget, FloatPoints(points), owner);
    AudioManager::Play(Data::Sfx::CardFlip);
    RefreshHud();
    co_await WaitForSeconds(0.3);
}

Routine BattleController::PlayerTakeCard() {
    // The player is shown catalogue order, which gives away nothing about the order in which the
    // pile will be drawn.
    const std::vector<BattleCardPtr> sorted = PlayerPileInCatalogueOrder();
    std::vector<const Data::CardDefinition*> options;
    for (const BattleCardPtr& card : sorted) options.push_back(card->def);

    co_await ShowBanner(Loc::Get("battle.fx_take"), 0.7f);

    // The flag is shared with the callbacks, so they can still write to it if they outlive this
    // routine.
    auto ended = std::make_shared<bool>(false);
    if (CardViewerPopup* viewer = Popups::CardViewer()) {
        Engine::WeakRef<BattleController> self(this);
        auto onAction = [self, sorted, ended](const Data::CardDefinition& shown) {
            *ended = true;
            BattleController* controller = self.Get();
            if (!controller) return;
            // The viewer reports a definition, not a card. If several copies share its id, the
            // first in the sorted list is taken.
            auto chosen = std::find_if(sorted.begin(), sorted.end(),
                                       [&](const BattleCardPtr& c) { return c->def->id == shown.id; });
            if (chosen == sorted.end()) return;
            // The card may have left the pile meanwhile (a new battle, a grab): then nothing is taken.
            auto& pile = controller->_pile[Index(BattleSide::Player)];
            // This search compares pointers, so another copy with the same id does not pass for
            // the chosen card.
            auto inPile = std::find(pile.begin(), pile.end(), *chosen);
            if (inPile == pile.end()) return;
            pile.erase(inPile);
            controller->AddToHand(BattleSide::Player, *chosen);
        };
        // A viewer may call back inside Show. The flag is then already set and the wait below ends
        // without passing a frame.
        viewer->Show({.cards = std::move(options),
                      .showOwnership = false,
                      .actionText = Loc::Get("battle.take"),
                      .onAction = std::move(onAction),
                      .onClosed = [ended] { *ended = true; }});
    } else {
        // Nothing to choose with: the choice ends without a card.
        *ended = true;
    }
    while (!*ended) co_await NextFrame();
    RefreshHud();
}

Routine BattleController::PlayerSaveCard() {
    bool hasCard = false;
    for (const auto& section : _field)
        for (const PlacementPtr& q : section) hasCard = hasCard || q->card->owner == BattleSide::Player;
    // Without a card of the player's on the field there is nothing to choose, so no prompt
    // appears.
    if (!hasCard) co_return;

    _saveSelecting = true;
    _saveChosen = nullptr;
    // An earlier choice leaves this flag true. Without the reset the wait would end at once.
    _saveDone = false;
    ShowPrompt(Loc::Get("battle.save_prompt"));
    while (!_saveDone) co_await NextFrame();
    EndSaveChoice();
}

void BattleController::EndSaveChoice() {
    _saveSelecting = false;
    _saveChosen = nullptr;
    HidePrompt();
    SetHighlights(-1);
}

// Runs as a routine of its own because a click handler cannot wait. The done flag is set only
// after the card has landed and scored, which holds PlayerSaveCard until then.
Routine BattleController::SaveMove(PlacementPtr p, int to) {
    co_await MovePlacement(std::move(p), to);
    _saveDone = true;
}

void BattleController::OnSectionClicked(int section) {
    // Clicking the section the card already lies in is ignored and the card stays chosen, so the
    // player can still pick another.
    if (!_saveSelecting || !_saveChosen || section < 0 || section >= SectionCount || section == _saveChosen->section) return;
    PlacementPtr chosen = std::move(_saveChosen);
    _saveChosen = nullptr;
    // Choosing ends before the move starts, so a skip or a second click during the animation has
    // no effect.
    _saveSelecting = false;
    StartRoutine(SaveMove(std::move(chosen), section));
}

void BattleController::OnPromptSkip() {
    // Only while choosing: once the move runs, the round waits for it to land.
    if (!_saveSelecting) return;
    _saveSelecting = false;
    _saveDone = true;
}

void BattleController::OnFieldCardClicked(Engine::GameObject* widget) {
    if (!widget) return;
    for (const auto& section : _field)
        for (const PlacementPtr& q : section)
            if (q->widget.Get() == widget) return OnPlacementClicked(q);
}

void BattleController::OnPlacementClicked(const PlacementPtr& placement) {
    if (!placement) return;
    // During a save choice a click on an own card selects it, and a later click on another
    // replaces it. Clicks on the opponent's cards are ignored. At other times a click just shows
    // the card.
    if (_saveSelecting) {
        if (placement->card->owner != BattleSide::Player) return;
        _saveChosen = placement;
        ShowPrompt(Loc::Get("battle.save_prompt_section"));
        return;
    }
    if (CardViewerPopup* viewer = Popups::CardViewer()) viewer->Show({.cards = {placement->card->def}, .showOwnership = false});
}

Routine BattleController::BotSaveCard() {
    int to = -1;
    if (PlacementPtr best = BestSaveMove(BattleSide::Bot, to)) co_await MovePlacement(best, to);
}

// Compares the points of each card's best section with those where it lies, leaving section
// multipliers out: 700 here and 1200 there is a gain of 500. The first card with the largest gain
// wins. If no card gains, the result is null and the output section is not written.
BattleController::PlacementPtr BattleController::BestSaveMove(BattleSide side, int& to) const {
    PlacementPtr best;
    int bestGain = 0;
    for (const auto& section : _field) {
        for (const PlacementPtr& q : section) {
            if (q->card->owner != side) continue;
            const int target = Rules::BestSection(*q->card->def);
            if (target == q->section) continue;
            const int gain = Rules::Points(*q->card->def, target) - Rules::Points(*q->card->def, q->section);
            if (gain > bestGain) {
                best = q;
                to = target;
                bestGain = gain;
            }
        }
    }
    return best;
}

// Sorts a copy, so the pile itself keeps its draw order. Cards with equal catalogue order stay in
// pile order.
std::vector<BattleCardPtr> BattleController::PlayerPileInCatalogueOrder() const {
    std::vector<BattleCardPtr> sorted = _pile[Index(BattleSide::Player)];
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BattleCardPtr& a, const BattleCardPtr& b) { return a->def->order < b->def->order; });
    return sorted;
}

// --- Card sources ---

std::unordered_set<std::string> BattleController::UsedCardIds(BattleSide side) const {
    std::unordered_set<std::string> ids;
    for (const BattleCardPtr& card : _pile[Index(side)]) ids.insert(card->def->id);
    for (const BattleCardPtr& card : _hand[Index(side)]) ids.insert(card->def->id);
    for (const auto& section : _field)
        for (const PlacementPtr& q : section)
            if (q->card->owner == side) ids.insert(q->card->def->id);
    return ids;
}

// The bot may draw on the whole catalogue, the player only on owned cards, which means none
// without a collection service. The pointers lead into the database's own list.
std::vector<const Data::CardDefinition*> BattleController::CollectionCards(BattleSide side) const {
    std::vector<const Data::CardDefinition*> result;
    const Data::CardDatabase* cards = GameServices::Cards();
    if (!cards) return result;
    Services::ICollectionService* collection = GameServices::Collection();
    for (const Data::CardDefinition& card : cards->cards) {
        if (side == BattleSide::Player && !(collection && collection->IsOwned(card.id))) continue;
        result.push_back(&card);
    }
    return result;
}

const Data::CardDefinition* BattleController::RandomCollectionCard(BattleSide side) {
    const std::unordered_set<std::string> used = UsedCardIds(side);
    std::vector<const Data::CardDefinition*> free;
    for (const Data::CardDefinition* c : CollectionCards(side))
        if (!used.contains(c->id)) free.push_back(c);
    // Returning here also keeps the generator from being asked for an index into an empty list.
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(_rng.Next(static_cast<int>(free.size())))];
}

// Removes by pointer, so other copies of the same card stay. A card that is not in the list
// changes nothing.
void BattleController::RemoveFromList(std::vector<BattleCardPtr>& list, const BattleCardPtr& card) {
    list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

}  // namespace Tavolin::UI
