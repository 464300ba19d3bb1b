// Binding one cosmetic to its cell and showing whether it is chosen or locked.
#include "ui/profile/CosmeticItem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "ui/base/AvatarView.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Data::CosmeticKind;

// Shows one cosmetic in a grid cell and reports taps, passing the cell itself to the listener.
// Bind stores the entry and its lock state, chooses between picture and text plate, and leaves the
// chosen look to SetSelected, which can also be called alone to move the choice without binding
// again. Locked cells report taps too, so the listener has to ask Locked().
void CosmeticItem::Awake() {
    if (button) _button = button->Clicked().Subscribe([this] { _clicked.Raise(*this); });
}

// Sets both the on and the off state of each part, because a cell is bound again to other entries
// as pages turn.
void CosmeticItem::Bind(const Data::CosmeticEntry& entry, bool selected, bool locked) {
    _entry = entry;
    _locked = locked;
    const bool title = entry.kind == CosmeticKind::Title;
    if (picture) {
        picture->GetGameObject()->SetActive(!title);
        if (!title) picture->Set(entry);
    }
    if (textPlate) textPlate->SetActive(title);
    if (textLabel) {
        std::string name = entry.displayName.Get(Loc::Language());
        textLabel->text = name.empty() ? Loc::Get("cosmetic.no_title") : std::move(name);
    }
    if (lockedMark) lockedMark->SetActive(locked);
    if (contentGroup) contentGroup->alpha = locked ? LockedAlpha : 1.f;
    // Must come last: SetSelected reads the _entry and _locked stored above.
    SetSelected(selected);
}

void CosmeticItem::SetSelected(bool selected) {
    _selected = selected && !_locked;
    const bool title = _entry.kind == CosmeticKind::Title;
    if (title && textPlate) {
        if (auto* plate = textPlate->GetComponent<Image>()) plate->color = _selected ? PlateSelected : PlateNormal;
        // An alpha of 0.01 or less counts as no colour of its own, and the title is written in
        // white.
        if (textLabel) textLabel->color = _entry.color.a > 0.01f ? _entry.color : Color::White();
    }
    // A chosen title is shown by its plate colour, so the mark is kept for pictures.
    if (selectedMark) selectedMark->SetActive(_selected && !title);
    GetGameObject()->Transform()->SetLocalScale(_selected ? SelectedScale : 1.f);
}

}  // namespace Tavolin::UI
