// A long list of equal cells in a vertical scroll view with a fixed number of columns. Only the
// cells in view, one row above and two below are made, and they are bound again to other
// indices as the list scrolls; the owner gives the count and a callback that fills a cell.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace Tavolin::Engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class RecyclingGrid final : public Engine::Behaviour {
public:
    // Builds one cell under the parent and returns its object.
    using Prefab = std::function<Engine::GameObject*(Engine::GameObject* parent)>;
    using BindCallback = std::function<void(Engine::RectTransform* cell, int index)>;

    // --- Authored ---
    Engine::ScrollRect* scrollRect = nullptr;  // its viewport and content are the grid's
    Prefab itemPrefab;
    int columns = 3;
    float cellAspect = 1.42f;  // height ÷ width
    Engine::Vec2 spacing{24, 24};
    Engine::RectOffset padding{24, 24, 24, 24};

    void Setup(BindCallback bind) { _bind = std::move(bind); }
    // A new list of `count` indices (negative counts as none): every visible cell is bound again.
    void SetCount(int count, bool resetScroll);
    // The data behind the indices changed: every visible cell is bound again where it is.
    void RefreshVisible();

    int Count() const { return _count; }
    Engine::Vec2 CellSize() const { return _cellSize; }
    Engine::RectTransform* Content() const;
    float PadLeft() const { return padding.left; }
    float PadTop() const { return padding.top; }
    float PadRight() const { return padding.right; }
    float PadBottom() const { return padding.bottom; }

    // --- Inspection (tests, benchmarks) ---
    // The cells made so far, in the order they were made ("Cell0", "Cell1", …).
    const std::vector<Engine::RectTransform*>& Items() const { return _items; }
    // The index a cell shows, or -1.
    int BoundIndex(const Engine::RectTransform* cell) const;
    // The cell showing an index, or null.
    Engine::RectTransform* CellFor(int index) const;
    // Bind callbacks made since the grid was created.
    long BindCalls() const { return _bindCalls; }

    // Cell size and content height from the viewport's width and the count.
    void Layout();
    // Binds the cells to the indices in and near view. Without `force` only cells that show
    // another index than before are bound, and cells whose index stays in range keep it.
    void UpdateVisible(bool force);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::RectTransform* Viewport() const;
    Engine::RectTransform* MakeCell();
    void Place(size_t cell, int index, bool bind);

    BindCallback _bind;
    int _count = 0;
    Engine::Vec2 _cellSize{10, 14.2f};
    float _lastWidth = -1;
    std::vector<Engine::RectTransform*> _items;
    std::vector<int> _boundIndex;  // per cell, -1 for none
    long _bindCalls = 0;
    Engine::Subscription _scrolled;
};

}  // namespace Tavolin::UI
