// The large card viewer over a list of cards, with an optional action button. The album opens
// it on a tapped card; the battle opens it to let the player pick a pile card. Each Show
// replaces the list and the callbacks; the viewer is modal while open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "ui/menu/PopupBase.hpp"

namespace Tavolin::UI {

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

    virtual void Show(Options options);
    void Close() override;

    const std::vector<const Data::CardDefinition*>& Cards() const { return _cards; }
    int Index() const { return _index; }
    bool ShowsOwnership() const { return _showOwnership; }
    bool HasAction() const { return static_cast<bool>(_onAction); }
    // The card on screen, or null.
    const Data::CardDefinition* Shown() const;
    // The action button: ends the viewer and hands the card on screen to the action.
    void TakeAction();

protected:
    std::vector<const Data::CardDefinition*> _cards;
    int _index = 0;
    bool _showOwnership = true;
    Action _onAction;
    std::function<void()> _onClosed;
};

}  // namespace Tavolin::UI
