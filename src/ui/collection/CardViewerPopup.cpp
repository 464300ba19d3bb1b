// The card viewer's list, index and callbacks; the large card it shows is laid out with it.
#include "ui/collection/CardViewerPopup.hpp"

#include <algorithm>

namespace Tavolin::UI {

void CardViewerPopup::Show(Options options) {
    _cards = std::move(options.cards);
    _index = _cards.empty() ? 0 : std::clamp(options.index, 0, static_cast<int>(_cards.size()) - 1);
    _showOwnership = options.showOwnership;
    _onAction = std::move(options.onAction);
    _onClosed = std::move(options.onClosed);
    Open();
}

const Data::CardDefinition* CardViewerPopup::Shown() const {
    if (_cards.empty() || _index < 0 || _index >= static_cast<int>(_cards.size())) return nullptr;
    return _cards[static_cast<size_t>(_index)];
}

void CardViewerPopup::TakeAction() {
    const Data::CardDefinition* card = Shown();
    Action action = std::move(_onAction);
    _onAction = nullptr;
    _onClosed = nullptr;
    Close();
    if (action && card) action(*card);
}

void CardViewerPopup::Close() {
    auto closed = std::move(_onClosed);
    _onClosed = nullptr;
    _onAction = nullptr;
    PopupBase::Close();
    if (closed) closed();
}

}  // namespace Tavolin::UI
