// Card info button: polls its card cheaply, acts only when the card object changes.
#include "ui/cards/CardInfoButton.hpp"

#include "audio/AudioManager.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "localization/Loc.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/cards/CardEffectInfo.hpp"
#include "ui/cards/CardView.hpp"

namespace Tavolin::UI {

// Watches the target's card each frame and compares the pointer with the remembered one, so the
// effect check behind the button's visibility runs on a change, or when enabling forces it. A
// click reads the same remembered card, which ties the popup to the card the button was last set
// up for.
void CardInfoButton::Awake() {
    if (button) _clicked = button->Clicked().Subscribe([this] { ShowInfo(); });
}

void CardInfoButton::OnEnable() { Refresh(true); }

void CardInfoButton::Update() { Refresh(false); }

void CardInfoButton::Refresh(bool force) {
    const Data::CardDefinition* card = target ? target->Card() : nullptr;
    if (!force && _initialized && card == _shown) return;
    _shown = card;
    // No card is a valid remembered state too, so this flag, not a null _shown, marks that a first
    // look has happened.
    _initialized = true;
    if (visual) visual->SetActive(card && CardEffectInfo::HasEffect(*card));
}

void CardInfoButton::ShowInfo() {
    MessagePopup* popup = Popups::Message();
    if (!_shown || !popup) return;
    Audio::AudioManager::Play(Data::Sfx::Click);
    popup->Show(Data::InvariantText::ToUpper(_shown->title.Get(Loc::Language())), CardEffectInfo::Describe(*_shown));
}

}  // namespace Tavolin::UI
