// Cost of the pure rules on the sizes the game meets: one deck code each way, the album's filter
// over a large catalogue with a search and a title sort, and the bot's deck from that catalogue.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/BattleRules.hpp"
#include "data/DeckCode.hpp"
#include "localization/Loc.hpp"
#include "ui/Statics.hpp"
#include "ui/collection/CollectionFilter.hpp"

using namespace Tavolin;

namespace {

// Russian and English titles built from syllables, so that titles differ, share prefixes and
// some contain "ё": what collation and search meet in a real catalogue.
std::vector<Data::CardDefinition> LargeCatalogue(int count) {
    // Both tables need exactly ten entries, because a decimal digit of the card's index picks the
    // syllable in each.
    static const char* ru[] = {"ёж", "ла", "ми", "дра", "кон", "ель", "ва", "шо", "гри", "бу"};
    static const char* en[] = {"fox", "la", "mi", "dra", "gon", "fir", "va", "sho", "gri", "bu"};
    std::vector<Data::CardDefinition> cards(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Data::CardDefinition& card = cards[static_cast<size_t>(i)];
        card.id = std::to_string(i + 1);
        card.order = i;
        // The cycles 7, 5 and 6 share no factor, so all 210 combinations of series, rarity and
        // category occur before one repeats.
        card.seriesId = "s" + std::to_string(i % 7);
        card.rarity = static_cast<Data::CardRarity>(i % 5);
        card.category = static_cast<Data::CardCategory>(i % 6);
        std::string titleRu;
        std::string titleEn;
        // Takes the last three digits of i, lowest first: 123 gives 3, 2, 1 and so "dra" + "mi" +
        // "la". Titles therefore repeat every 1,000 cards, and a catalogue of 10,000 holds each
        // one ten times, which gives the title sort many ties.
        for (int n = i, syllables = 0; syllables < 3; n /= 10, ++syllables) {
            titleRu += ru[n % 10];
            titleEn += en[n % 10];
        }
        card.title = {"Воин " + titleRu, "Warrior " + titleEn};
        card.subtitle = {"Серия " + std::to_string(i % 7), "Series " + std::to_string(i % 7)};
        card.stats = {{i % 90 + 1, ""}, {(i * 7) % 80, ""}, {0, i % 11 == 0 ? "grab_card" : ""}, {(i * 3) % 60, ""}};
    }
    return cards;
}

const std::vector<std::string>& SampleDeck() {
    // Sixteen ids, plain numbers mixed with "S" ones. The list is built on the first call, so
    // later encodes pay nothing for it.
    static const std::vector<std::string> deck = {"3", "17", "101", "250", "333", "480", "512", "640",
                                                  "777", "808", "901", "950", "999", "S1", "S12", "S24"};
    return deck;
}

void DeckCodeEncode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Data::DeckCode::Encode(SampleDeck()));
}
BENCHMARK(DeckCodeEncode)->Unit(benchmark::kMicrosecond);

void DeckCodeDecode(benchmark::State& state) {
    // Encoded before the loop so that only decoding is timed.
    const std::string code = Data::DeckCode::Encode(SampleDeck());
    std::vector<std::string> ids;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Data::DeckCode::TryDecode(code, ids));
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(DeckCodeDecode)->Unit(benchmark::kMicrosecond);

void FilterSearchAndTitleSort(benchmark::State& state) {
    const std::vector<Data::CardDefinition> cards = LargeCatalogue(static_cast<int>(state.range(0)));
    Loc::SetLanguage(static_cast<Data::GameLanguage>(state.range(1)));
    UI::CollectionFilter filter;
    filter.sort = Data::CardSortMode::Title;
    // Syllable 0 is the word searched for, so a title has it when any of the last three digits of
    // i is 0: 1 - 0.9^3 = 27.1%, or 2,710 titles in 10,000.
    filter.search = state.range(1) == 0 ? "ёж" : "fox";  // matches about a quarter of the cards
    size_t kept = 0;
    for (auto _ : state) {
        const auto result = filter.Apply(cards, nullptr);
        kept = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The language set above outlives this function, and FilterTitleSortOnly sets none itself, so
    // state left here would carry into it.
    UI::ResetAllStatics();
}
BENCHMARK(FilterSearchAndTitleSort)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

void FilterTitleSortOnly(benchmark::State& state) {
    const std::vector<Data::CardDefinition> cards = LargeCatalogue(static_cast<int>(state.range(0)));
    UI::CollectionFilter filter;
    filter.sort = Data::CardSortMode::Title;
    // The temporary result lives to the end of the statement, so the pointer is valid when used,
    // and freeing the result is timed too.
    for (auto _ : state) benchmark::DoNotOptimize(filter.Apply(cards, nullptr).data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FilterTitleSortOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BotDeckFromLargeCatalogue(benchmark::State& state) {
    const std::vector<Data::CardDefinition> cards = LargeCatalogue(static_cast<int>(state.range(0)));
    // The fixed seed gives each run the same start; the generator is not reseeded between
    // iterations.
    UI::BattleRandom rng(2024);
    for (auto _ : state) benchmark::DoNotOptimize(UI::BattleRules::BuildBotDeck(cards, 1500, rng).data());
}
BENCHMARK(BotDeckFromLargeCatalogue)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
