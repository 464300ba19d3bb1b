// Pending choices per kind, the preview that follows them, and applying them in one go.
#include "ui/profile/CosmeticsPopup.hpp"

#include "audio/AudioManager.hpp"
#include "data/RewardDefinition.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "localization/TextFix.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/ProfilePreview.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Audio::AudioManager;
using Data::CosmeticKind;
using Services::GameServices;

namespace {
// Holds one pending id per cosmetic kind and equips the changed ones together. Show seeds the map
// from what is equipped, then the tabs point one shared picker at a kind, and each pick goes into
// the map and on to the preview. Nothing reaches the service until Apply, which copies the map
// into a list that ApplyFrom works through one request at a time. The hint keeps the locked entry
// itself, not just its text, so it can be rebuilt after a language change. The order of this array
// is the order in which kinds are equipped.
constexpr CosmeticKind AllKinds[] = {CosmeticKind::Avatar, CosmeticKind::Frame, CosmeticKind::Title,
                                     CosmeticKind::UserbarBackground};
}

void CosmeticsPopup::Awake() {
    for (const KindTab& tab : tabs)
        if (tab.button) _subscriptions += tab.button->Clicked().Subscribe([this, kind = tab.kind] { SelectKind(kind, true); });
    if (picker) {
        _subscriptions += picker->SelectionChanged().Subscribe([this](const Data::CosmeticEntry& e) { OnSelected(e); });
        _subscriptions += picker->LockedClicked().Subscribe([this](const Data::CosmeticEntry& e) { OnLockedClicked(e); });
    }
    if (applyButton) _subscriptions += applyButton->Clicked().Subscribe([this] { Apply(); });
    if (closeButton) _subscriptions += closeButton->Clicked().Subscribe([this] { Close(); });
}

void CosmeticsPopup::OnEnable() {
    _language = Loc::LanguageChanged().Subscribe([this] { OnLanguageChanged(); });
}

// Language changes are followed only while the popup is enabled; the control subscriptions made in
// Awake stay in their own set and are not touched here.
void CosmeticsPopup::OnDisable() { _language.Reset(); }

void CosmeticsPopup::OnLanguageChanged() {
    RefreshPreview();
    // Setting the current page again makes the picker go through its page once more without moving
    // the player to another one.
    if (picker) picker->SetPage(picker->Page());
    if (hintLabel && _hinted.IsValid()) hintLabel->text = TextFix::NoYo(UnlockHint(_hinted));
}

// Uses find rather than operator[], because this method is const and must not insert. A kind that
// has no entry yet reads as an empty id.
std::string CosmeticsPopup::Pending(CosmeticKind kind) const {
    auto it = _pending.find(kind);
    return it == _pending.end() ? std::string() : it->second;
}

void CosmeticsPopup::Show() {
    _pending.clear();
    auto* cosmetics = GameServices::Cosmetics();
    // Without the cosmetics service each kind starts with an empty id, which ApplyFrom later
    // skips.
    for (CosmeticKind kind : AllKinds) _pending[kind] = cosmetics ? cosmetics->GetEquipped(kind) : std::string();
    Open();
    // Must follow the loop above, since SelectKind hands the pending avatar to the picker. It may
    // also replace that id with the picker's own selection, so the preview is drawn last.
    SelectKind(CosmeticKind::Avatar, false);
    RefreshPreview();
}

// Switches the picker, the tab colours and _kind to one kind. Choices made for the other kinds
// stay in _pending, so the player can move between tabs without losing them. Choosing the current
// tab again plays no sound but still initialises the picker again.
void CosmeticsPopup::SelectKind(CosmeticKind kind, bool sound) {
    // Compared before _kind is overwritten below; afterwards the two would be equal and the sound
    // would not play.
    if (sound && kind != _kind) AudioManager::Play(Data::Sfx::Tab);
    _kind = kind;
    for (const KindTab& tab : tabs) {
        const bool on = tab.kind == kind;
        if (tab.background) {
            tab.background->color = on ? tabOn : tabOff;
            // The button tints the background by state; it must tint the new colour.
            if (tab.button) tab.button->RefreshBaseColor();
        }
        if (tab.label) tab.label->color = on ? Color::White() : Color::Black();
    }
    if (picker) {
        picker->Init(kind, _pending[kind], true);
        // The picker may settle on an id other than the one asked for, and the pending choice then
        // follows it. An empty selection is ignored, so it cannot wipe the choice already held.
        if (!picker->SelectedId().empty()) _pending[kind] = picker->SelectedId();
    }
    ClearHint();
}

void CosmeticsPopup::OnSelected(const Data::CosmeticEntry& entry) {
    _pending[entry.kind] = entry.id;
    ClearHint();
    RefreshPreview();
}

// Only the hint changes here: a locked entry goes neither into _pending nor into the preview, so
// it cannot be applied from this click.
void CosmeticsPopup::OnLockedClicked(const Data::CosmeticEntry& entry) {
    _hinted = entry;
    if (hintLabel) hintLabel->text = TextFix::NoYo(UnlockHint(entry));
}

void CosmeticsPopup::ClearHint() {
    // The entry is reset along with the text; otherwise the next language change would find it
    // still valid and write the old hint back.
    _hinted = {};
    if (hintLabel) hintLabel->text.clear();
}

// Walks achievements and their rewards in order and returns on the first match. If there is no
// service, or only a hidden achievement gives the item, the general "unknown" text is returned.
std::string CosmeticsPopup::UnlockHint(const Data::CosmeticEntry& entry) {
    if (auto* achievements = GameServices::Achievements()) {
        for (const Data::AchievementDefinition& achievement : achievements->All()) {
            if (achievement.hidden) continue;
            for (const Data::RewardDefinition& reward : achievement.rewards) {
                CosmeticKind kind;
                // The order of these tests matters: kind has no value until IsCosmetic fills it
                // in, so it may be compared only after that call succeeds. The kind is checked as
                // well as the id, so a reward of another kind with the same id does not match.
                if (reward.id == entry.id && Data::RewardDefinition::IsCosmetic(reward.type, kind) && kind == entry.kind)
                    return Loc::Format("cosmetic.hint_achievement", achievement.title.Get(Loc::Language()));
            }
        }
    }
    return Loc::Get("cosmetic.hint_unknown");
}

void CosmeticsPopup::RefreshPreview() {
    if (preview)
        preview->Show(_pending[CosmeticKind::Avatar], _pending[CosmeticKind::Frame], _pending[CosmeticKind::Title],
                      _pending[CosmeticKind::UserbarBackground]);
}

void CosmeticsPopup::Apply() {
    // _busy stays set across the whole chain of requests, so a second press cannot start a
    // parallel one. ApplyFrom clears it on a failure or at the end.
    if (_busy) return;
    _busy = true;
    std::vector<Choice> choices;
    for (CosmeticKind kind : AllKinds) choices.emplace_back(kind, _pending[kind]);
    ApplyFrom(std::move(choices), 0, false);
}

// Each call skips ahead to the next real change, sends it and returns; the callback resumes one
// index further. With a new avatar, an unchanged frame, a new title and an empty background, index
// 0 is sent, the callback resumes at 1, skips it and sends 2, then resumes at 3, skips that and
// falls out of the loop with changed true. If nothing differs, the popup closes without sound or
// toast.
void CosmeticsPopup::ApplyFrom(std::vector<Choice> choices, size_t next, bool changed) {
    auto* cosmetics = GameServices::Cosmetics();
    for (; cosmetics && next < choices.size(); ++next) {
        const auto& [kind, id] = choices[next];
        // Compared with what is equipped now, so pressing apply again after a failure passes over
        // the kinds that already match.
        if (id.empty() || id == cosmetics->GetEquipped(kind)) continue;
        WeakRef<CosmeticsPopup> self(this);
        // The list is captured by copy because the local one ends with this call, while the result
        // may come later. The weak reference covers a popup destroyed in the meantime.
        cosmetics->EquipAsync(kind, id).Then([self, choices, next](const Services::OperationResult& result) {
            CosmeticsPopup* popup = self.Get();
            if (!popup) return;
            if (!result.Success()) {
                // The kinds equipped so far stay equipped; the popup stays open to try again.
                popup->_busy = false;
                Popups::ShowError(result.ErrorKey());
                return;
            }
            popup->ApplyFrom(choices, next + 1, true);
        });
        return;
    }
    _busy = false;
    if (changed) {
        AudioManager::Play(Data::Sfx::Reward);
        Toast::Show(Loc::Get("profile.avatar_changed"));
    }
    Close();
}

void CosmeticsPopup::CheckAuthored() const {
    RequireAuthored(this, preview, "preview");
    RequireAuthored(this, !tabs.empty(), "tabs");
    // Only the button of a tab is required; background and label are optional, and SelectKind
    // checks them for null.
    for (size_t i = 0; i < tabs.size(); ++i) RequireAuthored(this, tabs[i].button, "tabs[" + std::to_string(i) + "].button");
    RequireAuthored(this, picker, "picker");
    RequireAuthored(this, hintLabel, "hintLabel");
    RequireAuthored(this, applyButton, "applyButton");
    RequireAuthored(this, closeButton, "closeButton");
}

}  // namespace Tavolin::UI
