// The paged grid of one kind of cosmetic: what the player may choose from, the current choice
// marked. The cosmetics popup lists locked items too (they explain themselves when tapped);
// registration offers only the avatars that are free to take.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/AvatarDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CosmeticItem;

class CosmeticPicker final : public Engine::Behaviour {
public:
    // Builds one item under the given parent.
    using ItemTemplate = std::function<CosmeticItem*(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::GameObject* grid = nullptr;  // holds the items, laid out by its grid layout
    ItemTemplate itemTemplate;
    Engine::Button* prevPage = nullptr;
    Engine::Button* nextPage = nullptr;
    Engine::Text* pageLabel = nullptr;  // "2 / 3"; optional
    Engine::Text* emptyLabel = nullptr;  // shown when there is nothing to pick; optional
    int pageSize = 8;
    // Cells of the grid: square for pictures, wide for titles and the wide user-bar art.
    Engine::Vec2 cellSize{192, 192};
    Engine::Vec2 wideCellSize{420, 96};

    Data::CosmeticKind Kind() const { return _kind; }
    const std::string& SelectedId() const { return _selectedId; }
    int Page() const { return _page; }
    int PageCount() const;
    const std::vector<Data::CosmeticEntry>& Entries() const { return _entries; }
    const std::vector<CosmeticItem*>& Items() const { return _items; }

    Engine::Event<const Data::CosmeticEntry&>& SelectionChanged() { return _selectionChanged; }
    Engine::Event<const Data::CosmeticEntry&>& LockedClicked() { return _lockedClicked; }

    // Lists the kind's entries (locked ones too when showLocked, except secret ones) and
    // shows the page of the selected one; an empty or unknown selectedId picks the first
    // unlocked entry.
    void Init(Data::CosmeticKind kind, const std::string& selectedId, bool showLocked);
    void SetPage(int page);

protected:
    void Awake() override { EnsureInit(); }

private:
    void EnsureInit();
    void OnItemClicked(CosmeticItem& item);
    bool IsUnlocked(const Data::CosmeticEntry& entry) const;

    std::vector<CosmeticItem*> _items;
    std::vector<Data::CosmeticEntry> _entries;
    int _page = 0;
    bool _initialized = false;
    Data::CosmeticKind _kind = Data::CosmeticKind::Avatar;
    std::string _selectedId;
    Engine::Event<const Data::CosmeticEntry&> _selectionChanged, _lockedClicked;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavolin::UI
