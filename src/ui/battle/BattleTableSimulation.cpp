// Batch battles: a registered profile owning the whole catalogue, one battle object with its
// automatic player and card viewer, and a loop that steps the engine until each result shows.
#include "ui/battle/BattleTableSimulation.hpp"

#include <algorithm>
#include <numeric>

#include "ui/battle/BattleLayout.hpp"
#include "battle/BattleRules.hpp"
#include "services/GameServices.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "localization/Loc.hpp"
#include "services/PlayerSaveData.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/base/Popups.hpp"

namespace Tavolin::UI {

using Services::GameServices;

namespace {
// Far beyond any battle (about a hundred seconds of game time): a battle still running then is stuck.
constexpr double GiveUpSeconds = 3600;
}  // namespace

BattleTableSimulation::BattleTableSimulation(Engine::TestHost& host, Options options)
    : _host(host), _options(options), _deckRng(options.seed ^ 0x5eedu) {}

bool BattleTableSimulation::Prepare(std::string& error) {
    // A fresh launch's state: no registry, no cached art, no text table.
    ResetAllStatics();
    GameServices::Initialize();
    const Data::CardDatabase* cards = GameServices::Cards();
    if (!GameServices::IsInitialized() || !cards || cards->Count() < BattleRules::DeckSize) {
        error = "the game's data did not load (a configuration with at least " + std::to_string(BattleRules::DeckSize) +
                " cards is needed)";
        return false;
    }

    // A collector's profile: registered, every card once, so that take and another cards have
    // a collection to draw from.
    Services::PlayerSaveData save;
    save.registered = true;
    save.nickname = "Sim";
    for (const Data::CardDefinition& card : cards->cards) save.cards.push_back({card.id, 1});
    save.decks.push_back({});
    Engine::Files::WriteAllTextAtomic(Engine::Application::PersistentDataPath() / "player_profile.json",
                                      Services::SerializePlayerSaveData(save));
    GameServices::ResetStatics();
    GameServices::Initialize();
    if (!GameServices::Decks() || GameServices::Decks()->MaxSize() > GameServices::Cards()->Count()) {
        error = "the player services did not start";
        return false;
    }

    Engine::GameObject* canvas = nullptr;
    if (_options.table) {
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    Engine::GameObject* root = canvas ? Kit::Fill("Battle", canvas) : Engine::GameObject::Create("Battle");
    root->SetActive(false);
    _controller = root->AddComponent<BattleController>();
    _controller->preloadArt = _options.preloadArt;
    _controller->SetSeed(_options.seed);
    if (canvas) BuildBattleLayer(root, _controller);

    Engine::GameObject* playerObject = Engine::GameObject::Create("AutoPlayer");
    _player = playerObject->AddComponent<BattleAutoPlayer>();
    _player->controller = _controller;
    _player->SetStyle(_options.style, _options.seed + 1);

    Engine::GameObject* popupsObject = Engine::GameObject::Create("Popups");
    popupsObject->SetActive(false);
    auto* viewer = Engine::GameObject::Create("Viewer", popupsObject)->AddComponent<BattleAutoPlayer::Viewer>();
    viewer->player = _player;
    popupsObject->AddComponent<Popups>()->cardViewer = viewer;
    popupsObject->SetActive(true);
    return true;
}

void BattleTableSimulation::DrawDeck() {
    const Data::CardDatabase* cards = GameServices::Cards();
    std::vector<std::string> ids;
    for (const Data::CardDefinition& card : cards->cards) ids.push_back(card.id);
    BattleRules::Shuffle(ids, _deckRng);
    ids.resize(static_cast<size_t>(GameServices::Decks()->MaxSize()));
    GameServices::Decks()->SetDeck(ids);
}

bool BattleTableSimulation::Play(Result& battle, std::string& error,
                            const std::function<void(const BattleController&)>& eachFrame) {
    // Headless, every sound is recorded rather than played, and the record is never emptied by
    // itself: a few thousand battles held megabytes of it. Only the battle being played is kept.
    if (Engine::NullAudioBackend* null = Engine::Audio::Null()) null->ClearPlays();
    DrawDeck();
    const int64_t start = Engine::Time::FrameCount();
    _controller->StartBotBattle();
    if (!_controller->IsRunning()) {
        error = "the battle did not start";
        return false;
    }
    const auto limit = static_cast<int64_t>(GiveUpSeconds / _host.GetFrameSeconds());
    while (!_controller->View().resultShown && Engine::Time::FrameCount() - start < limit) {
        _host.Step();
        if (eachFrame) eachFrame(*_controller);
    }
    if (!_controller->View().resultShown) {
        error = "a battle did not end";
        return false;
    }
    const int won = _controller->RoundsWon(BattleSide::Player) - _controller->RoundsWon(BattleSide::Bot);
    battle.outcome = won > 0 ? 1 : won < 0 ? -1 : 0;
    battle.playerTotal = _controller->Total(BattleSide::Player);
    battle.botTotal = _controller->Total(BattleSide::Bot);
    battle.frames = Engine::Time::FrameCount() - start;
    _controller->ExitToMenu();
    _host.Step();  // destroyed objects go at the end of a frame
    if (_options.table && !TableIsEmpty()) {
        error = "card widgets were left on the table after the battle";
        return false;
    }
    return true;
}

bool BattleTableSimulation::TableIsEmpty() const {
    const BattleController& c = *_controller;
    size_t left = c.playerHand->ChildCount() + c.botHand->ChildCount() + c.dragLayer->ChildCount();
    for (const BattleController::SectionView& section : c.sections) left += section.cards->ChildCount();
    // The float-text layer keeps only its template.
    return left == 0 && c.fxLayer->ChildCount() == 1;
}

}  // namespace Tavolin::UI
