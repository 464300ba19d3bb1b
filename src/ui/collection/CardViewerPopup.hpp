// The large card viewer over a list of cards, with an optional action button. The album opens
// it on a tapped card; the battle opens it to let the player pick a pile card. The card turns
// when dragged, pages round at both ends of the list and shows or hides its description.
// Each Show replaces the list and the callbacks; the viewer is modal while open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/Event.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardRotator;
class CardView;
class RarityGlow;

class CardViewerPopup : public PopupBase {
public:
    using Action = std::function<void(const Data::CardDefinition&)>;

    struct Options {
        std::vector<const Data::CardDefinition*> cards;
        int index = 0;
        bool showOwnership = true;
        std::string actionText;  // empty: the action button keeps its caption
        Action onAction;         // the action button shows exactly when this is set
        std::function<void()> onClosed;  // closed without the action
    };

    // --- Authored ---
    CardView* cardView = nullptr;
    CardRotator* rotator = nullptr;
    RarityGlow* glow = nullptr;
    Engine::Button* prevButton = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Button* toggleOverlayButton = nullptr;
    Engine::Text* toggleOverlayLabel = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Text* counterLabel = nullptr;
    Engine::Text* ownedLabel = nullptr;
    Engine::GameObject* notOwnedOverlay = nullptr;  // optional
    Engine::Button* actionButton = nullptr;         // optional
    Engine::Text* actionLabel = nullptr;            // optional

    // Opens on cards[index] (clamped). An empty list has nothing to show: the viewer stays
    // closed and the closed callback runs at once.
    virtual void Show(Options options);
    // Closes without the action; the closed callback runs once.
    void Close() override;

    const std::vector<const Data::CardDefinition*>& Cards() const { return _cards; }
    int Index() const { return _index; }
    bool ShowsOwnership() const { return _showOwnership; }
    bool HasAction() const { return static_cast<bool>(_onAction); }
    // The card on screen, or null.
    const Data::CardDefinition* Shown() const;
    // The action button: ends the viewer and hands the card on screen to the action.
    void TakeAction();
    // Pages by dir cards, round at both ends.
    void Step(int dir);
    void ToggleOverlay();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<const Data::CardDefinition*> _cards;
    int _index = 0;
    bool _showOwnership = true;
    Action _onAction;
    std::function<void()> _onClosed;

private:
    void Display();
    void RefreshLabels();
    int OwnedCopies(const Data::CardDefinition& card) const;

    Engine::SubscriptionSet _buttons;  // for the popup's lifetime
    Engine::Subscription _languageChanged;
};

}  // namespace Tavolin::UI
