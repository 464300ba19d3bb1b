// Filtering and sorting the catalogue for the album and the deck builder. Titles sort by the
// interface language's collation (ICU, case ignored); search folds case and "ё" on both sides.
#include "ui/collection/CollectionFilter.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "data/InvariantText.hpp"
#include "localization/Loc.hpp"
#include "services/ICollectionService.hpp"

namespace Tavolin::UI {

using Data::CardDefinition;
using Data::CardSortMode;
using Data::OwnershipFilter;

namespace {

// Lower case, and "ё" written as "е", which Russian readers treat as the same letter. Written
// into `out` so that searching a large catalogue reuses one buffer.
void FoldForSearch(std::string_view text, std::string& out) {
    out.clear();
    Data::InvariantText::AppendLower(text, out);
    static constexpr std::string_view Yo = "\u0451";
    static constexpr std::string_view Ye = "\u0435";
    // Both letters take two bytes, so the swap happens in place.
    static_assert(Yo.size() == Ye.size());
    for (size_t at = out.find(Yo); at != std::string::npos; at = out.find(Yo, at + Ye.size()))
        std::copy(Ye.begin(), Ye.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string FoldForSearch(std::string_view text) {
    std::string folded;
    FoldForSearch(text, folded);
    return folded;
}

bool Matches(const CardDefinition& card, const std::string& query, std::string& buffer) {
    for (const std::string* text : {&card.title.ru, &card.title.en, &card.subtitle.ru, &card.subtitle.en}) {
        FoldForSearch(*text, buffer);
        if (buffer.find(query) != std::string::npos) return true;
    }
    return false;
}

// Secondary strength: letters and accents count, case does not. One collator per language for
// the whole run; null only if ICU has no data at all, and then titles compare as folded bytes.
const icu::Collator* TitleCollator(Data::GameLanguage language) {
    static std::unique_ptr<icu::Collator> collators[2];
    static bool created[2] = {false, false};
    const size_t index = language == Data::GameLanguage::English ? 1 : 0;
    if (!created[index]) {
        created[index] = true;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(
            icu::Collator::createInstance(icu::Locale(index == 1 ? "en" : "ru"), status));
        if (U_SUCCESS(status) && collator) {
            collator->setStrength(icu::Collator::SECONDARY);
            collators[index] = std::move(collator);
        }
    }
    return collators[index].get();
}

// A byte string whose plain comparison is the collation's comparison, so a sort of thousands of
// titles converts each title once instead of twice per comparison.
std::string TitleSortKey(const icu::Collator* collator, const std::string& title) {
    if (!collator) return FoldForSearch(title);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(title);
    std::string key(64, '\0');
    int32_t length = collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(length));
        length = collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(static_cast<size_t>(std::max(length, 0)));
    return key;
}

struct Entry {
    const CardDefinition* card;
    int number;  // stat or rarity key
    std::string title;
};

}  // namespace

int CollectionFilter::ActiveCount() const {
    int count = 0;
    if (!rarities.empty()) ++count;
    if (!series.empty()) ++count;
    if (!categories.empty()) ++count;
    if (ownership != OwnershipFilter::All) ++count;
    if (sort != CardSortMode::Number || descending) ++count;
    return count;
}

bool CollectionFilter::IsEmpty() const { return ActiveCount() == 0 && Data::InvariantText::IsBlank(search); }

void CollectionFilter::Reset() {
    rarities.clear();
    series.clear();
    categories.clear();
    descending = false;
    ownership = OwnershipFilter::All;
    sort = CardSortMode::Number;
}

std::vector<const CardDefinition*> CollectionFilter::Apply(std::span<const CardDefinition> source,
                                                           const Services::ICollectionService* collection) const {
    std::vector<const CardDefinition*> pointers;
    pointers.reserve(source.size());
    for (const CardDefinition& card : source) pointers.push_back(&card);
    return Apply(pointers, collection);
}

std::vector<const CardDefinition*> CollectionFilter::Apply(std::span<const CardDefinition* const> source,
                                                           const Services::ICollectionService* collection) const {
    std::optional<std::string> query;
    if (!Data::InvariantText::IsBlank(search)) query = FoldForSearch(Data::InvariantText::Trim(search));
    const bool byOwnership = collection && ownership != OwnershipFilter::All;

    const icu::Collator* collator = sort == CardSortMode::Title ? TitleCollator(Loc::Language()) : nullptr;
    std::vector<Entry> kept;
    std::string folded;
    for (const CardDefinition* card : source) {
        if (!card) continue;
        if (!rarities.empty() && !rarities.count(card->rarity)) continue;
        if (!series.empty() && !series.count(card->seriesId)) continue;
        if (!categories.empty() && !categories.count(card->category)) continue;
        if (byOwnership && collection->IsOwned(card->id) != (ownership == OwnershipFilter::Owned)) continue;
        if (query && !Matches(*card, *query, folded)) continue;

        Entry entry{card, 0, {}};
        switch (sort) {
            case CardSortMode::Strength:
            case CardSortMode::Agility:
            case CardSortMode::Mastery:
            case CardSortMode::Intelligence:
                entry.number =
                    card->GetStat(static_cast<Data::StatType>(static_cast<int>(sort) - static_cast<int>(CardSortMode::Strength)))
                        .SortValue();
                break;
            case CardSortMode::Rarity: entry.number = static_cast<int>(card->rarity); break;
            case CardSortMode::Title: entry.title = TitleSortKey(collator, card->title.Get(Loc::Language())); break;
            case CardSortMode::Number: break;
        }
        kept.push_back(std::move(entry));
    }

    const bool byTitle = sort == CardSortMode::Title;
    // Stable, so cards that even share an order value keep their places in the source.
    std::stable_sort(kept.begin(), kept.end(), [&](const Entry& a, const Entry& b) {
        const int order = byTitle ? a.title.compare(b.title) : (a.number > b.number) - (a.number < b.number);
        int key = (order > 0) - (order < 0);
        if (descending) key = -key;
        if (key != 0) return key < 0;
        return a.card->order < b.card->order;
    });

    std::vector<const CardDefinition*> result;
    result.reserve(kept.size());
    for (const Entry& entry : kept) result.push_back(entry.card);
    return result;
}

}  // namespace Tavolin::UI
