// Tab selection: contents, captions and markers follow the current tab.
#include "ui/base/TabGroup.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"

namespace Tavolin::UI {

// Keeps one tab index current and makes the widgets match it; button taps and the first enable
// both go through Select, which raises TabChanged after the widgets have switched.
void TabGroup::Awake() {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].button) _buttons += tabs[i].button->Clicked().Subscribe([this, i] { Select(static_cast<int>(i), true); });
}

void TabGroup::OnEnable() {
    // _current stays -1 until a valid Select, so a tab chosen before this runs, or left current
    // before a disable, is kept.
    if (_current < 0) Select(0, false);
}

void TabGroup::Select(int index, bool sound) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    int previous = _current;
    _current = index;
    for (size_t i = 0; i < tabs.size(); ++i) {
        bool on = static_cast<int>(i) == index;
        const Tab& tab = tabs[i];
        if (tab.content) tab.content->SetActive(on);
        if (tab.label) tab.label->color = on ? activeLabelColor : inactiveLabelColor;
        if (tab.marker) tab.marker->SetActive(on);
    }
    // Selecting the current tab again reapplies its look but stays silent and raises nothing.
    if (index == previous) return;
    if (sound) Audio::AudioManager::Play(Data::Sfx::Tab);
    _tabChanged.Raise(index);
}

}  // namespace Tavolin::UI
