// The collection side of the backend: copies owned per card, and selling copies beyond the
// first back for crystals at the rarity's price.
#include "services/LocalGameBackend.hpp"

#include <algorithm>
#include <limits>

#include "services/ErrorKeys.hpp"

namespace Tavolin::Services {

namespace {

// Without a config or a rarity table, a copy sells for 1 crystal.
int SellPrice(const Data::GameConfig* config, Data::CardRarity rarity) {
    return config && config->rarity ? config->rarity->GetSellPrice(rarity) : 1;
}

// Totals are summed in 64 bits and pinned to 0 up to the largest int only at the end, so a huge
// sum cannot wrap round.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int LocalGameBackend::GetCount(const std::string& cardId) const {
    return cardId.empty() ? 0 : _cardCounts.Get(cardId);
}

bool LocalGameBackend::IsOwned(const std::string& cardId) const { return GetCount(cardId) > 0; }

// Counts entries, not copies, so it relies on the index holding no entry with a count of zero.
int LocalGameBackend::UniqueOwnedCount() const { return static_cast<int>(_cardCounts.Size()); }

// An entry adds its copies beyond the first: counts of 3, 1 and 2 give 2 + 0 + 1 = 3.
int LocalGameBackend::DuplicateCount() const {
    std::int64_t sum = 0;
    for (const auto& [id, count] : _cardCounts) sum += std::max(0, count - 1);
    return ClampToInt(sum);
}

// Skips cards the database does not know, just as SellCopiesAsync does, so the value shown agrees
// with what selling all duplicates reports. Three copies at a price of 5 add 10.
int LocalGameBackend::DuplicatesSellValue() const {
    const Data::CardDatabase* cards = Cards();
    if (!cards) return 0;
    std::int64_t sum = 0;
    for (const auto& [id, count] : _cardCounts) {
        if (count < 2) continue;
        const Data::CardDefinition* card = cards->GetCard(id);
        if (card) sum += std::int64_t{SellPrice(_config.get(), card->rarity)} * (count - 1);
    }
    return ClampToInt(sum);
}

Engine::Task<OperationResultOf<int>> LocalGameBackend::SellCopiesAsync(const std::map<std::string, int>& copies) {
    const Data::CardDatabase* cards = Cards();
    std::int64_t earned = 0;
    std::int64_t sold = 0;
    for (const auto& [cardId, requested] : copies) {
        int count = GetCount(cardId);
        // One copy is kept whatever was asked: a request for 10 out of 4 sells 3. An unowned card
        // gives -1 here, and it is skipped like a zero or negative request.
        int sell = std::min(requested, count - 1);
        if (sell <= 0) continue;
        const Data::CardDefinition* card = cards ? cards->GetCard(cardId) : nullptr;
        if (!card) continue;
        _cardCounts.Set(cardId, count - sell);
        earned += std::int64_t{sell} * SellPrice(_config.get(), card->rarity);
        sold += sell;
    }
    // Nothing sold means no count was changed above, so there is nothing to save or announce.
    if (sold == 0) return Engine::Task<OperationResultOf<int>>::FromResult(OperationResultOf<int>::Fail(ErrorKeys::NothingToSell));

    AddCrystals(earned, false);
    Save();
    _collectionChanged.Raise();
    return Engine::Task<OperationResultOf<int>>::FromResult(OperationResultOf<int>::Ok(ClampToInt(earned)));
}

Engine::Task<OperationResultOf<int>> LocalGameBackend::SellAllDuplicatesAsync() {
    std::map<std::string, int> copies;
    // Gathered into a separate map first, because SellCopiesAsync writes to _cardCounts while it
    // works through the requests.
    for (const auto& [id, count] : _cardCounts) {
        if (count >= 2) copies.emplace(id, count - 1);
    }
    return SellCopiesAsync(copies);
}

}  // namespace Tavolin::Services
