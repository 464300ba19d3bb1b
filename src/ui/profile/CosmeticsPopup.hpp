// The player's look: avatar, frame, title and user-bar background, chosen kind by kind in a
// live preview and equipped together on "apply". A locked item says how it is earned.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/AvatarDatabase.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CosmeticPicker;
class ProfilePreview;

class CosmeticsPopup final : public PopupBase {
public:
    struct KindTab {
        Data::CosmeticKind kind = Data::CosmeticKind::Avatar;
        Engine::Button* button = nullptr;
        Engine::Image* background = nullptr;  // optional
        Engine::Text* label = nullptr;        // optional
    };

    // --- Authored ---
    ProfilePreview* preview = nullptr;
    std::vector<KindTab> tabs;
    CosmeticPicker* picker = nullptr;
    Engine::Text* hintLabel = nullptr;
    Engine::Button* applyButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Color tabOn{0.12f, 0.12f, 0.12f, 1};  // background of the kind shown
    Engine::Color tabOff = Engine::Color::White();

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    void Show();
    // How a locked cosmetic is earned: the first visible achievement that rewards it.
    static std::string UnlockHint(const Data::CosmeticEntry& entry);

    Data::CosmeticKind Kind() const { return _kind; }
    // The chosen id of a kind, equipped or not yet.
    std::string Pending(Data::CosmeticKind kind) const;
    bool IsBusy() const { return _busy; }

    void SelectKind(Data::CosmeticKind kind, bool sound);
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Choice = std::pair<Data::CosmeticKind, std::string>;

    void OnSelected(const Data::CosmeticEntry& entry);
    void OnLockedClicked(const Data::CosmeticEntry& entry);
    void ClearHint();
    void RefreshPreview();
    // Names, titles and the hint in the new language, the choices kept.
    void OnLanguageChanged();
    // Equips the changed choices from `next` on, one after another, then reports and closes.
    void ApplyFrom(std::vector<Choice> choices, size_t next, bool changed);

    std::map<Data::CosmeticKind, std::string> _pending;
    Data::CosmeticKind _kind = Data::CosmeticKind::Avatar;
    bool _busy = false;
    Data::CosmeticEntry _hinted;  // the locked entry whose hint is shown, if any
    Engine::SubscriptionSet _subscriptions;
    Engine::Subscription _language;
};

}  // namespace Tavolin::UI
