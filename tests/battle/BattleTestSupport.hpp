// The battle screen against the bot over a small catalogue: test popups, and a fixture that writes
// the assets and the player's save, creates the controller, lays out positions for it to show and
// runs it frame by frame.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "battle/BattleState.hpp"
#include "ui/battle/BattleAutoPlayer.hpp"
#include "ui/battle/BattleController.hpp"
#include "services/GameServices.hpp"
#include "data/CardDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Resources.hpp"
#include "services/PlayerSaveData.hpp"
#include "services/TestGameAssets.hpp"
#include "ui/Statics.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/collection/CardViewerPopup.hpp"

namespace Tavolin::Tests {

using UI::BattleCard;
using UI::BattleController;
using UI::BattlePlacement;
using UI::BattleSide;
using UI::BattleState;

// The card viewer as the battle sees it: remembers each call and lets the test answer it.
class TestCardViewer final : public UI::CardViewerPopup {
public:
    struct Call {
        std::vector<const Data::CardDefinition*> cards;
        int index = 0;
        bool showOwnership = true;
        std::string actionText;
        bool hasAction = false;
    };
    std::vector<Call> calls;

    void Show(Options options) override {
        calls.push_back({options.cards, options.index, options.showOwnership, options.actionText,
                         static_cast<bool>(options.onAction)});
        _action = std::move(options.onAction);
        _closed = std::move(options.onClosed);
    }
    // The player presses the action on this card, and the viewer closes.
    void Choose(const Data::CardDefinition& card) {
        auto action = std::move(_action);
        auto closed = std::move(_closed);
        if (action) action(card);
        if (closed) closed();
    }
    void Close() override {
        _action = nullptr;
        auto closed = std::move(_closed);
        if (closed) closed();
    }

private:
    Action _action;
    std::function<void()> _closed;
};

class TestConfirm final : public UI::ConfirmPopup {
public:
    struct Call {
        std::string title, body, confirmText, cancelText;
    };
    std::vector<Call> calls;

    void Show(Options options) override {
        calls.push_back({options.titleText, options.bodyText, options.confirmText, options.cancelText});
        onConfirm = std::move(options.onConfirm);
    }
    std::function<void()> onConfirm;
};

struct CardLine {
    int value = 0;
    std::string tag;
};

struct TestCard {
    std::string id;
    std::array<CardLine, 4> lines;
    int category = 0;     // 5 is a bonus card
    std::string title;    // English title; empty: "Card <id>"
    std::string art;      // art path; empty: none
};

inline TestCard Card(std::string id, std::array<CardLine, 4> lines, int category = 0, std::string title = {},
                     std::string art = {}) {
    TestCard card;
    card.id = std::move(id);
    card.lines = std::move(lines);
    card.category = category;
    card.title = std::move(title);
    card.art = std::move(art);
    return card;
}

// One card for each kind of effect line, plus a shredder to fetch and a bonus card.
inline std::vector<TestCard> OneOfEachEffect() {
    return {
        Card("dodge", {{{0, ""}, {0, ""}, {0, ""}, {0, ""}}}),
        Card("dbl", {{{10, ""}, {0, "*2"}, {5, ""}, {0, ""}}}),
        Card("grab", {{{0, "grab_card"}, {25, ""}, {10, ""}, {5, ""}}}),
        Card("take", {{{15, ""}, {0, "take_card"}, {15, ""}, {0, ""}}}),
        Card("another", {{{0, "another_cards"}, {20, ""}, {0, ""}, {20, ""}}}),
        Card("swapsave", {{{0, "swap_points"}, {0, "save_card"}, {8, ""}, {0, ""}}}),
        Card("see", {{{0, "see_points"}, {10, ""}, {10, ""}, {10, ""}}}),
        Card("shred", {{{0, "use_shredder"}, {12, ""}, {12, ""}, {0, ""}}}),
        Card("shredder", {{{40, ""}, {0, ""}, {0, ""}, {0, ""}}}, 0, "Paper Shredder"),
        Card("bonus", {{{5, ""}, {40, ""}, {40, ""}, {0, ""}}}, 5),  // power 40
    };
}

// Sixteen plain cards "p1" … "p16", no two alike.
inline std::vector<TestCard> PlainCards() {
    std::vector<TestCard> cards;
    for (int i = 1; i <= 16; ++i)
        cards.push_back(Card("p" + std::to_string(i), {{{10 + i, ""}, {5 * (i % 4), ""}, {40 - i, ""}, {3 * i % 17, ""}}}));
    return cards;
}

inline std::vector<std::string> Ids(const std::vector<TestCard>& cards) {
    std::vector<std::string> ids;
    for (const TestCard& c : cards) ids.push_back(c.id);
    return ids;
}

class BattleTest : public GameAssetsTest {
protected:
    void TearDown() override {
        Engine::Resources::WaitForPendingReads();
        Engine::Resources::DeliverCompletions();
        Engine::Time::SetTimeScale(1);
        GameAssetsTest::TearDown();
    }

    // Writes the catalogue, the texts, the configuration and a registered player who owns
    // `owned` (each once) with `deck` as the active deck, then starts the services.
    void WriteBattleGame(const std::vector<TestCard>& cards, const std::vector<std::string>& owned,
                         const std::vector<std::string>& deck, const nlohmann::json& config = nlohmann::json::object()) {
        nlohmann::json list = nlohmann::json::array();
        int order = 0;
        for (const TestCard& c : cards) {
            nlohmann::json stats = nlohmann::json::array();
            for (const CardLine& line : c.lines) stats.push_back({{"value", line.value}, {"tag", line.tag}});
            const std::string title = c.title.empty() ? "Card " + c.id : c.title;
            list.push_back({{"id", c.id},
                            {"seriesId", "s1"},
                            {"order", ++order},
                            {"title", {{"ru", "Карта " + c.id}, {"en", title}}},
                            {"category", c.category},
                            {"stats", stats},
                            {"artPath", c.art}});
        }
        WriteJson("Cards/CardDatabase",
                  {{"series", {{{"id", "s1"}, {"name", {{"ru", "Серия"}, {"en", "Series"}}}}}}, {"cards", list}});

        nlohmann::json entries = nlohmann::json::array();
        for (const auto& [key, text] : Texts()) entries.push_back({{"key", key}, {"ru", text}, {"en", text}});
        WriteJson("Localization/Texts", {{"entries", entries}});

        nlohmann::json root = {{"cards", "Cards/CardDatabase"},
                               {"localization", "Localization/Texts"},
                               {"botWinReward", 150},
                               {"botDrawReward", 50}};
        root.update(config);
        WriteJson("GameConfig", root);

        Services::PlayerSaveData save;
        save.playerId = "tester-id";
        save.registered = true;
        save.nickname = "tester";
        save.crystals = 1000;
        save.welcomeBonusGranted = save.welcomeBonusShown = true;
        for (const std::string& id : owned) save.cards.push_back({id, 1});
        save.decks = {Services::DeckData{"Deck 1", deck}};
        Engine::Files::WriteAllTextAtomic(SavePath(), Services::SerializePlayerSaveData(save));

        Services::GameServices::Initialize();
        ASSERT_TRUE(Services::GameServices::IsInitialized());
    }

    // Every text the battle shows, in one language for both columns.
    static std::vector<std::pair<std::string, std::string>> Texts() {
        return {
            {"common.cancel", "Cancel"},
            {"battle.loading", "Loading {0}%"},
            {"battle.need_deck_title", "Your deck isn't ready"},
            {"battle.need_deck_body", "Your deck has {0} of {1} cards."},
            {"battle.open_deck", "Go to deck"},
            {"battle.round", "Round {0} of {1} · Score {2}:{3}"},
            {"battle.round_banner", "Round {0}"},
            {"battle.sum", "Total: {0}"},
            {"battle.your_turn", "Your turn"},
            {"battle.bot_turn", "Opponent's turn"},
            {"battle.end_turn", "End turn"},
            {"battle.take", "Take"},
            {"battle.save_prompt", "Pick one of your cards to move"},
            {"battle.save_prompt_section", "Now pick a section for it"},
            {"battle.points_line", "Points: {0} – {1}"},
            {"battle.categories", "Sections: {0} – {1}"},
            {"battle.round_win", "You win the round!"},
            {"battle.round_lose", "Your opponent takes the round"},
            {"battle.round_draw", "The round is a draw"},
            {"battle.victory", "Victory!"},
            {"battle.defeat", "Defeat"},
            {"battle.draw", "Draw"},
            {"battle.result_body", "Rounds: {0} – {1}\nPoints: {2} – {3}"},
            {"battle.reward", "Reward: +{0} crystals"},
            {"battle.fx_another", "Fresh pile!"},
            {"battle.fx_dodge", "Dodged!"},
            {"battle.fx_grab", "Grabbed!"},
            {"battle.fx_no_shredder", "No shredders in your pile"},
            {"battle.fx_save", "Rescue!"},
            {"battle.fx_see", "Opponent's hand revealed"},
            {"battle.fx_shredder", "Shredder on the way!"},
            {"battle.fx_swap", "Swap!"},
            {"battle.fx_take", "Pick a card from your pile"},
            {"battle.fx_take_random", "Pile's empty: here's a random card!"},
            {"battle.show_all", "Show all"},
            {"battle.deck_title", "Your pile: {0}"},
            {"battle.deck_empty", "Your pile is empty"},
        };
    }

    std::filesystem::path SavePath() const { return host.DataDir() / "player_profile.json"; }
    Services::PlayerSaveData SavedData() const {
        return Services::ParsePlayerSaveData(Engine::Files::ReadAllText(SavePath()));
    }

    static const Data::CardDefinition& Def(const std::string& id) {
        const Data::CardDefinition* def = Services::GameServices::Cards()->GetCard(id);
        if (!def) throw std::runtime_error("no card " + id + " in the test catalogue");
        return *def;
    }

    // The registry with the given popups (either may be null); the fields are set before it wakes.
    void InstallPopups(UI::CardViewerPopup* viewer, UI::ConfirmPopup* confirm) {
        Engine::GameObject* registry = Engine::GameObject::Create("Popups");
        registry->SetActive(false);
        auto* popups = registry->AddComponent<UI::Popups>();
        popups->cardViewer = viewer;
        popups->confirm = confirm;
        registry->SetActive(true);
    }
    TestCardViewer* AddTestViewer() {
        return Engine::GameObject::Create("Viewer")->AddComponent<TestCardViewer>();
    }

    // The battle object, inactive until a battle starts, as the game keeps it; every banner and
    // float text it shows is recorded.
    BattleController* CreateBattle(uint32_t seed = 1) {
        Engine::GameObject* object = Engine::GameObject::Create("Battle");
        object->SetActive(false);
        battle = object->AddComponent<BattleController>();
        battle->SetSeed(seed);
        _subs.push_back(battle->BannerShown().Subscribe([this](const std::string& text) { banners.push_back(text); }));
        _subs.push_back(battle->FloatSpawned().Subscribe(
            [this](BattleSide side, const std::string& text) { floats.emplace_back(side, text); }));
        _subs.push_back(battle->ResultShown().Subscribe([this](int outcome) { results.push_back(outcome); }));
        return battle;
    }
    // The same, active, for running single routines on a position laid out by hand.
    BattleController* CreateActiveBattle(uint32_t seed = 1) {
        CreateBattle(seed)->GetGameObject()->SetActive(true);
        return battle;
    }

    // A position over the test catalogue, in round 1 with the player's turn open, to be filled
    // by hand and shown with ShowPosition.
    BattleState NewPosition() const {
        auto setup = std::make_shared<UI::BattleSetup>();
        for (const Data::CardDefinition& card : Services::GameServices::Cards()->cards) setup->catalogue.push_back(&card);
        setup->playerCollection = setup->catalogue;
        setup->Index();
        BattleState state;
        state.setup = std::move(setup);
        state.round = 1;
        state.phase = UI::BattlePhase::Turns;
        state.turn = BattleSide::Player;
        state.turnOpen = true;
        return state;
    }
    static BattleCard InHand(BattleState& state, BattleSide side, const std::string& id) {
        const BattleCard card = state.MakeCard(&Def(id), side);
        state.Hand(side).push_back(card);
        return card;
    }
    static BattleCard OnPile(BattleState& state, BattleSide side, const std::string& id) {
        const BattleCard card = state.MakeCard(&Def(id), side);
        state.Pile(side).push_back(card);
        return card;
    }
    // A card already lying on the field with these points, counted in the side's sums.
    static BattleCard Placed(BattleState& state, BattleSide side, const std::string& id, int section, int points, int slot = 0,
                             bool onTop = false) {
        const BattleCard card = state.MakeCard(&Def(id), side);
        state.field[static_cast<size_t>(section)].push_back({card, section, points, slot, onTop});
        const auto s = static_cast<size_t>(UI::Index(side));
        state.sectionPoints[s][static_cast<size_t>(section)] += points;
        state.roundPoints[s] += points;
        state.total[s] += points;
        return card;
    }

    // Runs a routine of the controller until it ends; false when it is still running after `seconds`.
    bool RunToEnd(Engine::Routine routine, double seconds = 30) {
        const Engine::RoutineHandle handle = battle->StartRoutine(std::move(routine));
        return StepUntil([&] { return !battle->IsRoutineRunning(handle); }, seconds);
    }
    // Plays one card of `side` through the controller's own play, to its end.
    bool Play(BattleSide side, const BattleCard& card, int section) {
        return RunToEnd(battle->PlayCard(side, card, section, nullptr));
    }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds / Engine::TestHost::FrameSeconds) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            host.Step();
        }
        return done();
    }

    bool SawBanner(const std::string& text) const { return std::find(banners.begin(), banners.end(), text) != banners.end(); }
    std::vector<std::string> FloatTexts(BattleSide side) const {
        std::vector<std::string> texts;
        for (const auto& [s, text] : floats)
            if (s == side) texts.push_back(text);
        return texts;
    }

    // Where each card is: empty when every card of the battle is in exactly one pile, hand or
    // placement and carries the owner of the place it is in; otherwise what is wrong.
    std::string CardPlacesProblem() const {
        std::set<int> seen;
        std::string problem;
        auto visit = [&](const BattleCard& card, BattleSide holder, const char* where) {
            if (!card || !card.def) problem += std::string("empty card in ") + where + "; ";
            else if (!seen.insert(card.uid).second) problem += "card " + card.def->id + " twice (" + where + "); ";
            else if (card.owner != holder) problem += "card " + card.def->id + " in " + where + " of the other side; ";
        };
        for (BattleSide side : {BattleSide::Player, BattleSide::Bot}) {
            for (const BattleCard& card : battle->Pile(side)) visit(card, side, "a pile");
            for (const BattleCard& card : battle->Hand(side)) visit(card, side, "a hand");
        }
        for (int section = 0; section < 4; ++section)
            for (const BattlePlacement& p : battle->Field(section)) {
                visit(p.card, p.card.owner, "the field");
                if (p.section != section) problem += "placement of " + p.card.def->id + " in the wrong list; ";
            }
        return problem;
    }

    // Empty when each side's section points are the sum of its placements there and its round
    // points the sum of its sections.
    std::string ScoreProblem() const {
        std::string problem;
        for (BattleSide side : {BattleSide::Player, BattleSide::Bot}) {
            int64_t round = 0;
            for (int section = 0; section < 4; ++section) {
                int64_t sum = 0;
                for (const BattlePlacement& p : battle->Field(section))
                    if (p.card.owner == side) sum += p.points;
                if (sum != battle->SectionPoints(side, section))
                    problem += "side " + std::to_string(UI::Index(side)) + " section " + std::to_string(section) +
                               ": placements " + std::to_string(sum) + ", section points " +
                               std::to_string(battle->SectionPoints(side, section)) + "; ";
                round += battle->SectionPoints(side, section);
            }
            if (round != battle->RoundPoints(side))
                problem += "side " + std::to_string(UI::Index(side)) + " round points " +
                           std::to_string(battle->RoundPoints(side)) + " but sections " + std::to_string(round) + "; ";
        }
        return problem;
    }

    BattleController* battle = nullptr;
    std::vector<std::string> banners;
    std::vector<std::pair<BattleSide, std::string>> floats;
    std::vector<int> results;

private:
    std::vector<Engine::Subscription> _subs;
};

}  // namespace Tavolin::Tests
