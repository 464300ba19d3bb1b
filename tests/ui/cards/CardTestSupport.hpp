// What the card widget tests share: the shipped content with the services up, a canvas at the
// reference size, a card view from the real template, and cards made to order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/Statics.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/kit/Theme.hpp"

namespace Tavolin::Tests {

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(TAVOLIN_TEST_ASSETS);
        ResetLaunch();
        Services::GameServices::Initialize();
        ASSERT_TRUE(Services::GameServices::IsInitialized());
        Loc::SetLanguage(Data::GameLanguage::Russian);
    }
    void TearDown() override {
        Engine::Resources::WaitForPendingReads();
        Engine::Resources::DeliverCompletions();
        ResetLaunch();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot({});
    }
    static void ResetLaunch() {
        UI::ResetAllStatics();
    }

    Engine::GameObject* Canvas() {
        if (!_canvas) {
            _canvas = Engine::GameObject::Create("Canvas");
            _canvas->AddComponent<Engine::Canvas>();
        }
        return _canvas;
    }
    UI::CardView* MakeView() { return UI::BuildCardView(Canvas()); }

    // A card with these four stat lines ("7", "0", "*2", "=5"), titled after its id.
    static Data::CardDefinition MakeCard(const std::string& id, std::vector<std::string> lines,
                                         std::string artPath = "CardArt/1") {
        Data::CardDefinition card;
        card.id = id;
        card.seriesId = "s1";
        card.numberInSeries = "0" + id + "/70";
        card.title = {"Карта " + id, "Card " + id};
        card.subtitle = {"Подзаголовок", "Subtitle"};
        card.description = {"Описание", "Description"};
        card.categoryLabel = {"Герой", "Hero"};
        card.artPath = std::move(artPath);
        for (size_t i = 0; i < lines.size() && i < card.stats.size(); ++i) {
            const std::string& line = lines[i];
            const bool number = !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
            card.stats[i] = number ? Data::CardStat{std::stoi(line), {}} : Data::CardStat{0, line};
        }
        return card;
    }
    static const Data::CardDatabase& Catalogue() { return *Services::GameServices::Cards(); }

    // Lets the art loader finish, then runs frames so that the cache decodes and delivers.
    void ArriveArt(int frames = 2) {
        Engine::Resources::WaitForPendingReads();
        host.Step(frames);
    }

    Engine::LogCapture quiet;
    Engine::TestHost host;

private:
    Engine::GameObject* _canvas = nullptr;
};

}  // namespace Tavolin::Tests
