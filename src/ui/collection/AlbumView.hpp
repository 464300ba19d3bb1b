// The album: every catalogue card that passes the filter, owned or not, in a scrolling grid
// with the copies owned, a search field, the filter button and the sale of all duplicates.
// A tapped card opens the card viewer on the album's list.
#pragma once

#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "ui/collection/CollectionFilter.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CollectionCardItem;
class RecyclingGrid;

class AlbumView final : public Engine::Behaviour {
public:
    // --- Authored ---
    RecyclingGrid* grid = nullptr;  // cells carry a CollectionCardItem
    Engine::Text* countLabel = nullptr;
    Engine::InputField* searchInput = nullptr;
    Engine::Text* duplicatesLabel = nullptr;
    Engine::Button* sellDuplicatesButton = nullptr;
    Engine::Button* filterButton = nullptr;
    Engine::Text* filterLabel = nullptr;
    Engine::GameObject* emptyHint = nullptr;  // optional

    const CollectionFilter& Filter() const { return _filter; }
    const std::vector<const Data::CardDefinition*>& Visible() const { return _visible; }
    bool IsDirty() const { return _dirty; }
    // Rebuilds since creation (benchmarks check that scrolling makes none).
    long RebuildCount() const { return _rebuilds; }
    // Rebuilds the list over the whole catalogue and redraws the grid and the captions.
    void Rebuild(bool resetScroll);
    void RefreshDuplicates();
    // Asks before selling every copy beyond the first; reports an empty sale as an error.
    void SellDuplicates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollectionChanged();
    void OnSearchChanged(const std::string& text);
    void OpenFilter();
    void BindItem(Engine::RectTransform* cell, int index);
    void OnItemClicked(CollectionCardItem& item);

    CollectionFilter _filter;
    std::vector<const Data::CardDefinition*> _visible;
    bool _dirty = true;
    long _rebuilds = 0;
    Engine::SubscriptionSet _widgets;          // for the view's lifetime
    Engine::Subscription _collectionChanged;   // also while hidden: a hidden album turns dirty
    Engine::Subscription _languageChanged;     // while active
};

}  // namespace Tavolin::UI
