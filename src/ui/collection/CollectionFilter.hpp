// Which catalogue cards a card list shows and in which order: rarities, series, categories,
// ownership, a search text and a sort key with a direction. The album and the deck builder keep one.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"

namespace Tavolin::Services {
class ICollectionService;
}

namespace Tavolin::Data {

enum class OwnershipFilter : int32_t { All = 0, Owned = 1, Missing = 2 };
enum class CardSortMode : int32_t { Number = 0, Strength = 1, Agility = 2, Mastery = 3, Intelligence = 4, Rarity = 5, Title = 6 };

}  // namespace Tavolin::Data

namespace Tavolin::UI {

class CollectionFilter {
public:
    // Empty sets mean no restriction.
    std::set<Data::CardRarity> rarities;
    std::set<std::string> series;
    std::set<Data::CardCategory> categories;
    Data::OwnershipFilter ownership = Data::OwnershipFilter::All;
    Data::CardSortMode sort = Data::CardSortMode::Number;
    bool descending = false;
    std::string search;

    // Groups in use, each once: rarities, series, categories, ownership, and the sort (a key
    // other than Number, or descending).
    int ActiveCount() const;
    // Nothing in use and no search text worth the name.
    bool IsEmpty() const;

    // The cards of `source` that pass, sorted; equal keys keep catalogue order in both directions.
    // Without a collection the ownership choice is ignored. Pointers into `source`.
    std::vector<const Data::CardDefinition*> Apply(std::span<const Data::CardDefinition> source,
                                                   const Services::ICollectionService* collection) const;
    std::vector<const Data::CardDefinition*> Apply(std::span<const Data::CardDefinition* const> source,
                                                   const Services::ICollectionService* collection) const;

    CollectionFilter Clone() const { return *this; }
    // Everything back to its default except the search text, which belongs to the search field.
    void Reset();

    bool operator==(const CollectionFilter&) const = default;
};

}  // namespace Tavolin::UI
