// Battle flow: loading with the art preload, the intro, four rounds of draws, turns and round
// resolution, playing one card, and the result with its reward.
#include <algorithm>
#include <array>
#include <unordered_set>

#include "audio/AudioManager.hpp"
#include "battle/BattleController.hpp"
#include "battle/BattleRules.hpp"
#include "services/GameServices.hpp"
#include "data/AudioConfig.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/Time.hpp"
#include "localization/Loc.hpp"
#include "ui/cards/CardArtCache.hpp"

namespace Tavolin::UI {

using Audio::AudioManager;
using Engine::NextFrame;
using Engine::Routine;
using Engine::Time;
using Engine::WaitForSeconds;
using Engine::WaitForSecondsRealtime;
using Services::GameServices;

namespace {
// Loading never takes less than this, so the screen does not flicker, and gives up on missing
// pictures after the longer time; both on real time, as the battle's clock may be paused.
constexpr double LoadingMinimum = 1.2;
constexpr double LoadingGiveUp = 8.0;
// The order in which both sides' end-of-round effects resolve.
constexpr std::array<BattleSide, 2> PlayerThenBot{BattleSide::Player, BattleSide::Bot};
}  // namespace

// Runs one battle from the loading screen to the result, as a routine that waits for each phase
// before starting the next. Time scale goes back to 1 first, since the waits from the intro
// onwards run on game time and would hang at scale 0.
Routine BattleController::BattleFlow() {
    Time::SetTimeScale(1);
    ClearAll();
    _view.pauseShown = false;
    _view.resultShown = false;
    _view.bannerAlpha = 0;
    _view.loadingShown = true;
    _view.vsShown = false;
    _view.gameShown = false;
    if (const Data::GameConfig* config = GameServices::Config(); config && config->audio)
        AudioManager::PlayMusic(config->audio->loadingMusic, 0.3f, true);
    SetLoading(0);
    // Gives the loading screen a frame to appear before the deck work is done in one go.
    co_await NextFrame();

    PrepareDecks();
    SetLoading(0.15f);
    co_await NextFrame();

    // Every picture of both piles, once each; a delivery counts whether or not the art loaded.
    auto loaded = std::make_shared<int>(0);
    if (preloadArt) {
        std::unordered_set<std::string> seen;
        for (const auto& pile : _pile) {
            for (const BattleCardPtr& card : pile) {
                const std::string& path = card->def->artPath;
                if (path.empty() || !seen.insert(path).second) continue;
                // Recorded so that ReleaseArt can make one Release call for each Acquire made
                // here.
                _preloadedArt.push_back(path);
                // The counter is held by shared pointer because a delivery may come after this
                // loop has given up or the routine has been stopped.
                CardArtCache::Acquire(path, [loaded](const std::shared_ptr<const Engine::Texture>&) { ++*loaded; });
            }
        }
    }
    const double paths = static_cast<double>(_preloadedArt.size());
    const double start = Time::RealtimeSinceStartup();
    for (;;) {
        const double elapsed = Time::RealtimeSinceStartup() - start;
        // Under 1.2 seconds the loop waits no matter what; after that it goes on while deliveries
        // are short of the path count, up to 8 seconds.
        const bool waiting = (*loaded < static_cast<int>(paths) && elapsed < LoadingGiveUp) || elapsed < LoadingMinimum;
        if (!waiting) break;
        // Both estimates start at the 0.15 already shown, and the smaller one fills the bar. With
        // 5 of 10 pictures in, art gives 0.5 * 0.85 + 0.15 = 0.575, the value time reaches after
        // 0.6 seconds. No paths at all counts as finished, which also avoids dividing by zero.
        const double art = paths == 0 ? 1.0 : *loaded / paths * 0.85 + 0.15;
        const double time = elapsed * 0.85 / LoadingMinimum + 0.15;
        SetLoading(static_cast<float>(std::min(art, time)));
        co_await NextFrame();
    }
    // After giving up, the bar can still be well short of the end, for instance at 0.405 with 3 of
    // 10 pictures, so it is filled here.
    SetLoading(1);
    co_await WaitForSecondsRealtime(0.2);

    _view.loadingShown = false;
    co_await VsRoutine();

    _view.gameShown = true;
    if (battleMusic) AudioManager::PlayMusic(battleMusic, 0.4f, true);
    SetupPlates();
    RefreshHud();
    co_await WaitForSeconds(0.3);

    // Set before StartRound, which derives the starting side from it. The final increment leaves
    // it one past Rounds, and RefreshHud clamps it for display.
    _round = 1;
    do {
        co_await StartRound();
        // _first is decided inside StartRound, so that routine must have finished before this is
        // read.
        co_await Turn(_first);
        co_await Turn(Other(_first));
        co_await ResolveRound();
        _round += 1;
    } while (_round <= BattleRules::Rounds);

    ShowResult();
}

// Builds both piles from the active deck and the card database. The player's power is computed
// first, because BuildBotDeck takes it as input. Without a database both piles stay empty, so each
// turn is skipped and the rounds end as draws.
void BattleController::PrepareDecks() {
    std::vector<const Data::CardDefinition*> playerDefs;
    const Data::CardDatabase* cards = GameServices::Cards();
    if (Services::IDeckService* decks = GameServices::Decks(); decks && cards) {
        // Ids that the database does not know are dropped, so the pile can be smaller than the
        // saved deck.
        for (const std::string& id : decks->ActiveDeck())
            if (const Data::CardDefinition* def = cards->GetCard(id)) playerDefs.push_back(def);
    }
    const int64_t playerPower = BattleRules::Power(playerDefs);
    std::vector<const Data::CardDefinition*> botDefs;
    if (cards) botDefs = BattleRules::BuildBotDeck(std::span<const Data::CardDefinition>(cards->cards), playerPower, _rng);

    for (int s = 0; s < SideCount; ++s) {
        _pile[s].clear();
        _hand[s].clear();
        _total[s] = 0;
        _roundsWon[s] = 0;
    }
    for (const Data::CardDefinition* def : playerDefs)
        _pile[Index(BattleSide::Player)].push_back(std::make_shared<BattleCard>(def, BattleSide::Player));
    for (const Data::CardDefinition* def : botDefs)
        _pile[Index(BattleSide::Bot)].push_back(std::make_shared<BattleCard>(def, BattleSide::Bot));
    BattleRules::Shuffle(_pile[Index(BattleSide::Player)], _rng);
    BattleRules::Shuffle(_pile[Index(BattleSide::Bot)], _rng);
}

// Resets what belongs to a single round: the field, section and round points, multipliers, pending
// effects and last placements. Hands, piles, battle totals and rounds won are left alone, so cards
// not played carry over to the next round.
Routine BattleController::StartRound() {
    ClearField();
    for (int s = 0; s < SideCount; ++s) {
        _roundPoints[s] = 0;
        _annulled[s] = _swapPending[s] = _savePending[s] = false;
        _lastPlaced[s] = nullptr;
        _sectionPoints[s].fill(0);
        // The neutral multiplier is 1, since PointsNow multiplies by it; a 0 here would wipe out
        // the points of the round.
        _sectionMult[s].fill(1);
    }
    _seeBotHand = false;
    // The starting side alternates: the player opens rounds 1 and 3, the bot rounds 2 and 4.
    _first = _round % 2 == 1 ? BattleSide::Player : BattleSide::Bot;

    RefreshHud();
    co_await ShowBanner(Loc::Format("battle.round_banner", _round), 1.1f);

    for (int i = 0; i < BattleRules::CardsPerRound; ++i) {
        DrawCard(BattleSide::Player);
        DrawCard(BattleSide::Bot);
        AudioManager::Play(Data::Sfx::CardFlip);
        RefreshHud();
        co_await WaitForSeconds(0.12);
    }
}

void BattleController::DrawCard(BattleSide side) {
    auto& pile = _pile[Index(side)];
    if (pile.empty()) return;
    // The pointer is copied before the erase, which destroys the element that front refers to. An
    // empty pile has already returned above, so a side that has run out just gets fewer cards.
    BattleCardPtr card = pile.front();
    pile.erase(pile.begin());
    AddToHand(side, card);
}

// Runs one side's turn to its end. A side with an empty hand is passed over without a banner, but
// the placement count is reset first in either case, because CanEndTurn reads it.
Routine BattleController::Turn(BattleSide side) {
    _placedThisTurn = 0;
    RefreshHud();
    if (_hand[Index(side)].empty()) co_return;

    if (side == BattleSide::Bot) {
        co_await ShowBanner(Loc::Get("battle.bot_turn"), 0.9f);
        co_await BotTurn();
        co_return;
    }

    co_await ShowBanner(Loc::Get("battle.your_turn"), 0.9f);
    _playerTurnActive = true;
    // Cleared before the loop, as a request left from an earlier turn would end this one at once.
    _endTurnRequested = false;
    RefreshHud();
    // Plays started by the player's drops run beside this routine; it only watches them.
    while (!_endTurnRequested && (!_hand[Index(BattleSide::Player)].empty() || _busy)) {
        // The loop also watches _busy because PlayCard takes the last card out of the hand before
        // its points and effects are done.
        RefreshEndTurn();
        co_await NextFrame();
    }
    while (_busy) co_await NextFrame();
    // Reached when no play is running any more. A drop made just after the end request can still
    // start one, and this flag is what makes DropHandCard refuse later drops.
    _playerTurnActive = false;
    RefreshHud();
}

// Moves a card from hand to field, scores it, then applies its effects. The card is taken by value
// so that the routine owns it across its waits. _busy holds off further drops and the end of the
// turn until the last line.
Routine BattleController::PlayCard(BattleSide side, BattleCardPtr card, int section, Engine::GameObject* fromWidget) {
    _busy = true;
    RemoveFromList(_hand[Index(side)], card);
    RemoveHandView(side, card, fromWidget);
    auto p = std::make_shared<Placement>();
    p->card = card;
    p->section = section;
    // The slot is chosen before the placement joins the section, since AssignSlot searches the
    // cards already lying there.
    AssignSlot(*p, side);
    _field[static_cast<size_t>(section)].push_back(p);
    CreateFieldWidget(*p);
    float angle = 0;
    const Engine::Vec2 target = SlotPosition(*p, angle);
    PlaceFieldWidget(*p, fromWidget, target);
    RelayoutHands();
    co_await AnimateTo(p->widget, target, angle, 0.22f);

    AudioManager::Play(Data::Sfx::CardFlip);
    // Points are fixed before ApplyEffects runs, with the multiplier and annulment as they stand
    // at this moment.
    const int points = PointsNow(side, *card->def, section);
    p->points = points;
    AddPoints(side, section, points);
    SpawnFloat(p->widget, FloatPoints(points), side);
    _lastPlaced[Index(side)] = p;
    _placedThisTurn += 1;
    RefreshHud();
    co_await ApplyEffects(side, p);

    RefreshHud();
    _busy = false;
}

// Settles a round in a fixed order: swaps, then saves, then the count. Each step can change the
// scores, so IsLosing is asked afresh before each effect; the player's swap may decide whether the
// bot still counts as losing.
Routine BattleController::ResolveRound() {
    co_await WaitForSeconds(0.4);

    for (BattleSide side : PlayerThenBot) {
        // The swap acts on the opponent's last placed card. The pointer is copied, which keeps the
        // placement alive while the banner and the move are awaited.
        const PlacementPtr target = _lastPlaced[Index(Other(side))];
        if (!_swapPending[Index(side)] || !IsLosing(side) || !target) continue;
        const int to = BattleRules::WorstSection(*target->card->def, target->section);
        // A negative section means there is nowhere to move the card, and the effect lapses
        // without a banner.
        if (to < 0) continue;
        co_await ShowBanner(Loc::Get("battle.fx_swap"), 0.8f);
        co_await MovePlacement(target, to);
    }

    for (BattleSide side : PlayerThenBot) {
        if (!_savePending[Index(side)] || !IsLosing(side)) continue;
        co_await ShowBanner(Loc::Get("battle.fx_save"), 0.8f);
        if (side == BattleSide::Player) co_await PlayerSaveCard();
        else co_await BotSaveCard();
    }

    int playerCats = 0, botCats = 0;
    const int c = RoundOutcome(playerCats, botCats);
    if (c > 0) _roundsWon[Index(BattleSide::Player)] += 1;
    else if (c < 0) _roundsWon[Index(BattleSide::Bot)] += 1;
    RefreshHud();
    AudioManager::Play(c > 0 ? Data::Sfx::Reward : Data::Sfx::Click);

    std::string text = Loc::Get(c > 0 ? "battle.round_win" : c < 0 ? "battle.round_lose" : "battle.round_draw");
    text += '\n';
    text += Loc::Format("battle.categories", playerCats, botCats);
    // With the categories level the round points settle the outcome, so they are shown in this
    // case alone.
    if (playerCats == botCats) {
        text += '\n';
        text += Loc::Format("battle.points_line", _roundPoints[Index(BattleSide::Player)], _roundPoints[Index(BattleSide::Bot)]);
    }
    co_await ShowBanner(std::move(text), 2.0f);
}

void BattleController::ShowResult() {
    // The battle goes by rounds won, not by total points: 2 to 1 with one drawn round is a victory
    // even if the bot has the higher total. The difference is reduced to 1, 0 or -1 for the
    // achievement service and the result event.
    const int diff = _roundsWon[Index(BattleSide::Player)] - _roundsWon[Index(BattleSide::Bot)];
    const int outcome = diff > 0 ? 1 : diff < 0 ? -1 : 0;
    _view.resultTitle = Loc::Get(outcome > 0 ? "battle.victory" : outcome < 0 ? "battle.defeat" : "battle.draw");
    _view.resultBody = Loc::Format("battle.result_body", _roundsWon[Index(BattleSide::Player)],
                                   _roundsWon[Index(BattleSide::Bot)], _total[Index(BattleSide::Player)],
                                   _total[Index(BattleSide::Bot)]);
    _view.resultShown = true;
    AudioManager::Play(outcome > 0 ? Data::Sfx::Reward : Data::Sfx::Error);
    if (Services::IAchievementService* achievements = GameServices::Achievements()) {
        const int reward = achievements->RecordBotBattle(outcome);
        if (reward > 0) {
            _view.resultBody += '\n';
            _view.resultBody += Loc::Format("battle.reward", reward);
        }
    }
    _resultShown.Raise(outcome);
}

}  // namespace Tavolin::UI
