// The active deck of the backend: distinct owned card ids, at most the configured size, edited
// card by card, its empty places filled at random, or replaced from a deck code.
#include "services/LocalGameBackend.hpp"

#include <algorithm>
#include <unordered_set>

#include "services/ErrorKeys.hpp"

namespace Tavolin::Services {

// Without a config, the limit is the one a default-constructed GameConfig carries.
int LocalGameBackend::MaxSize() const { return _config ? _config->deckMaxSize : Data::GameConfig{}.deckMaxSize; }

// Returns the live list, not a copy, so later edits show through a reference kept by the caller.
const std::vector<std::string>& LocalGameBackend::ActiveDeck() const { return ActiveDeckData().cardIds; }

bool LocalGameBackend::Contains(const std::string& cardId) const {
    const std::vector<std::string>& ids = ActiveDeck();
    return std::find(ids.begin(), ids.end(), cardId) != ids.end();
}

// The order of the checks decides the error: a card already in a full deck reports DeckDuplicate,
// not DeckFull. A refused card leaves the deck unsaved and unchanged.
OperationResult LocalGameBackend::TryAdd(const std::string& cardId) {
    std::vector<std::string>& ids = ActiveDeckData().cardIds;
    if (Contains(cardId)) return OperationResult::Fail(ErrorKeys::DeckDuplicate);
    if (static_cast<int>(ids.size()) >= MaxSize()) return OperationResult::Fail(ErrorKeys::DeckFull);
    if (GetCount(cardId) <= 0) return OperationResult::Fail(ErrorKeys::CardNotOwned);
    ids.push_back(cardId);
    Save();
    _deckChanged.Raise();
    return OperationResult::Ok();
}

void LocalGameBackend::Remove(const std::string& cardId) {
    std::vector<std::string>& ids = ActiveDeckData().cardIds;
    auto it = std::find(ids.begin(), ids.end(), cardId);
    // Removing a card that is not in the deck does nothing, not even a save.
    if (it == ids.end()) return;
    ids.erase(it);
    Save();
    _deckChanged.Raise();
}

void LocalGameBackend::Clear() {
    ActiveDeckData().cardIds.clear();
    Save();
    _deckChanged.Raise();
}

// Returns the size of the finished deck, not the number of cards added. With 10 places and 4 cards
// of which 3 are usable, those 3 stay and up to 7 are drawn.
int LocalGameBackend::FillRandom() {
    const Data::CardDatabase* cards = Cards();
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const std::size_t size = static_cast<std::size_t>(std::max(0, MaxSize()));
    // Ownership alone is not enough: a card the database no longer knows is neither kept nor
    // drawn.
    const auto usable = [&](const std::string& id) { return GetCount(id) > 0 && cards && cards->GetCard(id); };
    std::vector<std::string>& ids = ActiveDeckData().cardIds;

    // The player's own choices stay, in their order; only a full deck is drawn again from scratch.
    std::vector<std::string> kept;
    // Does two jobs: it drops repeated ids from the old deck and keeps the cards that stay out of
    // the candidates.
    std::unordered_set<std::string> taken;
    if (ids.size() < size)
        for (const std::string& id : ids)
            if (usable(id) && taken.insert(id).second) kept.push_back(id);

    std::vector<std::string> candidates;
    for (const auto& [id, count] : _cardCounts) {
        if (!taken.contains(id) && usable(id)) candidates.push_back(id);
    }
    // A generator of its own: filling a deck must not shift the booster draws.
    Engine::Random shuffle;
    // Shuffles from the back: at i = 5, slot 4 swaps with one of slots 0 to 4 and is then settled.
    // This needs Next(i) to stay below i.
    for (int i = static_cast<int>(candidates.size()); i >= 2; --i) {
        int j = shuffle.Next(i);
        std::swap(candidates[static_cast<std::size_t>(i - 1)], candidates[static_cast<std::size_t>(j)]);
    }
    ids = std::move(kept);
    // Stops when the deck is full or the candidates run out, so a small collection gives a shorter
    // deck.
    for (std::size_t i = 0; i < candidates.size() && ids.size() < size; ++i) ids.push_back(candidates[i]);
    Save();
    _deckChanged.Raise();
    return static_cast<int>(ids.size());
}

// The whole list is checked before the deck is touched, so a refused one leaves the old deck as it
// was. An empty list passes and empties the deck.
OperationResult LocalGameBackend::SetDeck(const std::vector<std::string>& cardIds) {
    if (static_cast<int>(cardIds.size()) > MaxSize()) return OperationResult::Fail(ErrorKeys::DeckCodeInvalid);
    const Data::CardDatabase* cards = Cards();
    std::unordered_set<std::string> seen;
    for (const std::string& id : cardIds) {
        // insert reports false for an id seen before, which rejects a list naming a card twice.
        if (!cards || !cards->GetCard(id) || !seen.insert(id).second) return OperationResult::Fail(ErrorKeys::DeckCodeInvalid);
        if (GetCount(id) <= 0) return OperationResult::Fail(ErrorKeys::CardNotOwned);
    }
    ActiveDeckData().cardIds = cardIds;
    Save();
    _deckChanged.Raise();
    return OperationResult::Ok();
}

}  // namespace Tavolin::Services
