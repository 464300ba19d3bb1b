// The table's automatic player: each frame one decision of the model's automatic player, made on
// what the screen shows and carried out through the controller's input entry points.
#include "ui/battle/BattleAutoPlayer.hpp"

namespace Tavolin::UI {

void BattleAutoPlayer::Viewer::Show(Options options) {
    BattleAutoPlayer* owner = player.Get();
    const Data::CardDefinition* chosen = owner && options.onAction ? owner->_player.PickTake(options.cards) : nullptr;
    if (chosen) options.onAction(*chosen);
    if (options.onClosed) options.onClosed();
}

void BattleAutoPlayer::Update() {
    BattleController* battle = controller.Get();
    if (!battle || !battle->IsRunning()) return;
    if (!battle->PlayerTurnActive()) _player.NewTurn();
    if (battle->Busy() || battle->View().pauseShown) return;
    const BattleSideView view(battle->Shown(), BattleSide::Player);
    if (battle->SaveSelecting()) {
        const std::optional<Battle::SaveMove> move = _player.PickSave(view);
        if (!move) {
            battle->OnPromptSkip();
            return;
        }
        battle->OnPlacementClicked(move->uid);
        battle->OnSectionClicked(move->to);
        return;
    }
    if (!battle->PlayerTurnActive()) return;
    const auto& hand = battle->Hand(BattleSide::Player);
    if (hand.empty()) return;  // the turn ends by itself
    const AutoPlayer::Action action = _player.Decide(view);
    if (action.endTurn) battle->OnEndTurnPressed();
    else if (battle->DropHandCard(hand[static_cast<size_t>(action.handIndex)], action.section)) ++_plays;
}

}  // namespace Tavolin::UI
