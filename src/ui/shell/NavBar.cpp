// Navigation items: the tab sound only when the item changes.
#include "ui/shell/NavBar.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"

namespace Tavolin::UI {

// Turns taps into Selected events that carry the item's index. A tap does not move the highlight
// by itself: whoever listens has to answer with SetSelected.
void NavBar::Awake() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].button) continue;
        int index = static_cast<int>(i);
        _buttons += items[i].button->Clicked().Subscribe([this, index] {
            // Compared before Raise, because a listener that calls SetSelected at once would
            // already have made the two equal.
            if (_current != index) Audio::AudioManager::Play(Data::Sfx::Tab);
            _selected.Raise(index);
        });
    }
}

// An index outside the items, such as -1, leaves them all unlit.
void NavBar::SetSelected(int index) {
    _current = index;
    for (size_t i = 0; i < items.size(); ++i) {
        bool on = static_cast<int>(i) == index;
        if (items[i].icon) items[i].icon->SetLocalScale(on ? selectedScale : 1.f);
        if (items[i].label) items[i].label->color = on ? selectedLabel : normalLabel;
    }
}

}  // namespace Tavolin::UI
