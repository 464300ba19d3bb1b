// The one active deck: card ids in order, edited by the deck builder and set from deck codes.
// Implemented by the local backend; reached through GameServices::Decks().
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class IDeckService {
public:
    virtual ~IDeckService() = default;

    // Deck size from the configuration.
    virtual int MaxSize() const = 0;
    virtual const std::vector<std::string>& ActiveDeck() const = 0;
    virtual bool Contains(const std::string& cardId) const = 0;

    virtual Engine::Event<>& DeckChanged() = 0;

    // Appends one card.
    virtual OperationResult TryAdd(const std::string& cardId) = 0;
    virtual void Remove(const std::string& cardId) = 0;
    virtual void Clear() = 0;
    // Fills the deck's empty places with random owned cards, keeping the owned cards it holds in
    // their order; a full deck is drawn anew. Returns the new deck size.
    virtual int FillRandom() = 0;
    // Replaces the whole deck.
    virtual OperationResult SetDeck(const std::vector<std::string>& cardIds) = 0;
};

}  // namespace Tavolin::Services
