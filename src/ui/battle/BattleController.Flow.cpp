// Battle flow: loading with the art preload, the intro, four rounds of draws, turns and round
// resolution, playing one card, and the result with its reward. Each step asks the model, then
// plays its events back.
#include <algorithm>
#include <array>
#include <unordered_set>

#include "audio/AudioManager.hpp"
#include "ui/battle/BattleController.hpp"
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
}  // namespace

Routine BattleController::BattleFlow() {
    // The waits and fades of the battle run on game time, so a time scale left over from a pause
    // would slow or stall them.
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
    // Gives up a frame so that the loading panel can appear before the decks are prepared.
    co_await NextFrame();

    PrepareDecks();
    SetLoading(0.15f);
    co_await NextFrame();

    // Every picture of both piles, once each; a delivery counts whether or not the art loaded.
    auto loaded = std::make_shared<int>(0);
    // The set lets each path through once: three copies of a card ask for one picture and add one
    // to the total. Cards without a path are not counted, as no delivery would ever come for them.
    if (preloadArt) {
        std::unordered_set<std::string> seen;
        for (const auto& pile : _state.pile) {
            for (const BattleCard& card : pile) {
                const std::string& path = card.def->artPath;
                if (path.empty() || !seen.insert(path).second) continue;
                _preloadedArt.push_back(path);
                // The callback owns a share of the counter, so a picture that arrives after this
                // routine has given up or ended still has something valid to count on.
                CardArtCache::Acquire(path, [loaded](const std::shared_ptr<const Engine::Texture>&) { ++*loaded; });
            }
        }
    }
    // Kept as a double so that the share of loaded pictures below is not cut to zero by integer
    // division.
    const double paths = static_cast<double>(_preloadedArt.size());
    const double start = Time::RealtimeSinceStartup();
    for (;;) {
        const double elapsed = Time::RealtimeSinceStartup() - start;
        // With 10 pictures of which 7 have come, this waits until 8 seconds have passed; with all
        // 10 there after 0.3 seconds, it still waits until 1.2.
        const bool waiting = (*loaded < static_cast<int>(paths) && elapsed < LoadingGiveUp) || elapsed < LoadingMinimum;
        if (!waiting) break;
        // Both shares begin at the 0.15 already shown after the decks. With 5 of 10 pictures art
        // is 0.575; after 0.3 seconds time is 0.3625, and the bar shows the smaller. It therefore
        // cannot fill before the minimum time is over, nor run ahead of the pictures.
        const double art = paths == 0 ? 1.0 : *loaded / paths * 0.85 + 0.15;
        const double time = elapsed * 0.85 / LoadingMinimum + 0.15;
        SetLoading(static_cast<float>(std::min(art, time)));
        co_await NextFrame();
    }
    SetLoading(1);
    // Holds the full bar for a moment, in real time like the rest of the loading.
    co_await WaitForSecondsRealtime(0.2);

    _view.loadingShown = false;
    co_await VsRoutine();

    _view.gameShown = true;
    if (battleMusic) AudioManager::PlayMusic(battleMusic, 0.4f, true);
    SetupPlates();
    RefreshHud();
    co_await WaitForSeconds(0.3);

    // The phase is tested only after a round is resolved. _state.first is read separately for each
    // turn, so it must not change between the two turns of a round, or one side would play twice.
    do {
        co_await StartRound();
        co_await Turn(_state.first);
        co_await Turn(Other(_state.first));
        co_await ResolveRound();
    } while (_state.phase != BattlePhase::Over);

    ShowResult();
}

void BattleController::PrepareDecks() {
    std::vector<const Data::CardDefinition*> playerDefs;
    const Data::CardDatabase* cards = GameServices::Cards();
    if (Services::IDeckService* decks = GameServices::Decks(); decks && cards) {
        // Ids that the database does not know are dropped, so the list handed to the battle can be
        // shorter than the active deck.
        for (const std::string& id : decks->ActiveDeck())
            if (const Data::CardDefinition* def = cards->GetCard(id)) playerDefs.push_back(def);
    }
    // Take and another cards draw from the player's collection as it stands when the battle begins.
    auto setup = std::make_shared<BattleSetup>();
    if (cards) {
        Services::ICollectionService* collection = GameServices::Collection();
        for (const Data::CardDefinition& card : cards->cards) {
            // Pointers into the database's own list are kept, so that list must neither be rebuilt
            // nor freed while a battle uses the setup.
            setup->catalogue.push_back(&card);
            if (collection && collection->IsOwned(card.id)) setup->playerCollection.push_back(&card);
        }
    }
    // Runs after both lists are filled, and before the setup is moved into the battle.
    setup->Index();
    // The random generator of the state being replaced is passed on to the new battle.
    _state = Battle::NewBattle(std::move(setup), playerDefs, _state.rng);
    // The display starts level with the model; from here on it advances through the events'
    // snapshots.
    _shown = _state;
}

Routine BattleController::StartRound() {
    BattleLog log(true);
    Battle::StartRound(_state, &log);
    co_await PlayBack(std::move(log.events));
}

Routine BattleController::Turn(BattleSide side) {
    BattleLog log(true);
    const bool open = Battle::BeginTurn(_state, side, &log);
    co_await PlayBack(std::move(log.events));
    // A turn that did not open ends here, after its events have been shown.
    if (!open) co_return;

    // The bot's branch does not reach the EndTurn call below; BotTurn runs until BotStep reports
    // that nothing was played.
    if (side == BattleSide::Bot) {
        co_await BotTurn();
        co_return;
    }

    // Opens the table to the player: drags, drops and End Turn all check this flag.
    _playerTurnActive = true;
    _endTurnRequested = false;
    RefreshHud();
    // Plays started by the player's drops run beside this routine; it only watches them.
    while (!_endTurnRequested && (!_state.Hand(BattleSide::Player).empty() || _busy)) {
        // The loop runs until End Turn is pressed, or the hand is empty with no playback under
        // way. _busy matters after the last card: a take choice answered during its playback may
        // still change the hand.
        RefreshEndTurn();
        co_await NextFrame();
    }
    while (_busy) co_await NextFrame();
    // The events were moved out of the log above, so it is emptied before it is used again.
    log.Clear();
    Battle::EndTurn(_state, &log);
    co_await PlayBack(std::move(log.events));
    _playerTurnActive = false;
    RefreshHud();
}

// The card is taken by value because the routine can outlive the hand widget that the drop came
// from.
Routine BattleController::PlayCard(BattleSide side, BattleCard card, int section, Engine::GameObject* fromWidget) {
    BattleLog log(true);
    // The battle decides whether the play is allowed; a refused one shows nothing.
    if (!Battle::Play(_state, side, card.uid, section, &log)) co_return;
    co_await PlayBackPlay(std::move(log.events), fromWidget);
}

Routine BattleController::ResolveRound() {
    // Leaves the last play on view for a moment before the round is resolved.
    co_await WaitForSeconds(0.4);
    BattleLog log(true);
    Battle::ResolveRound(_state, &log);
    co_await PlayBack(std::move(log.events));
}

void BattleController::ShowResult() {
    const int outcome = Battle::BattleOutcome(_shown);
    // The sign of the outcome decides: positive is a victory, negative a defeat, zero a draw.
    _view.resultTitle = Loc::Get(outcome > 0 ? "battle.victory" : outcome < 0 ? "battle.defeat" : "battle.draw");
    _view.resultBody = Loc::Format("battle.result_body", _shown.RoundsWon(BattleSide::Player), _shown.RoundsWon(BattleSide::Bot),
                                   _shown.Total(BattleSide::Player), _shown.Total(BattleSide::Bot));
    _view.resultShown = true;
    AudioManager::Play(outcome > 0 ? Data::Sfx::Reward : Data::Sfx::Error);
    if (Services::IAchievementService* achievements = GameServices::Achievements()) {
        // Called for every outcome, not just for wins. A reward of zero adds no line to the
        // result.
        const int reward = achievements->RecordBotBattle(outcome);
        if (reward > 0) {
            _view.resultBody += '\n';
            _view.resultBody += Loc::Format("battle.reward", reward);
        }
    }
    // Raised last, so that listeners find the result texts and the reward already in place.
    _resultShown.Raise(outcome);
}

}  // namespace Tavolin::UI
