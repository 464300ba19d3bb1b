// The main scene, back to front: the tinted sky, the four screens between the user bar and the
// navigation bar, the battle layer, the popups and the toast. Composition only.
#include "scenes/MainScene.hpp"

#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "ui/base/Popups.hpp"
#include "ui/collection/CollectionLayout.hpp"
#include "ui/collection/CollectionScreen.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/SettingsLayout.hpp"
#include "ui/profile/SettingsScreen.hpp"
#include "ui/shell/BattleScreen.hpp"
#include "ui/shell/MainMenuController.hpp"
#include "ui/shell/MenuLayout.hpp"
#include "ui/shell/NavBar.hpp"
#include "ui/shell/UserbarView.hpp"
#include "ui/shop/BoosterOpeningScreen.hpp"
#include "ui/shop/ShopLayout.hpp"
#include "ui/shop/ShopScreen.hpp"

namespace Tavolin::Scenes {

using namespace Engine;
namespace Kit = UI::Kit;

namespace {
void Build(Scene&) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();

    Image* background = UI::BuildMenuBackground(canvas);
    auto* screens = Kit::Fill("Screens", canvas, 0, Kit::Space::NavBar, 0, Kit::Space::UserBar);
    UI::UserbarView* userbar = UI::BuildUserbar(canvas);
    UI::NavBar* navBar = UI::BuildNavBar(canvas);

    // The battle plays over everything but the popups, and only while a battle runs.
    auto* battle = Kit::Fill("Battle", canvas);
    battle->SetActive(false);
    auto* arena = battle->AddComponent<UI::BattleController>();
    UI::BuildBattleLayer(battle, arena);
    // Its panels are full-screen and opaque, so the menu need not be drawn beneath a battle.
    arena->covers = {background->GetGameObject(), screens, userbar->GetGameObject(), navBar->GetGameObject()};

    auto* menu = canvas->AddComponent<UI::MainMenuController>();
    menu->screens = {UI::BuildBattleScreen(screens, arena), UI::BuildCollectionScreen(screens),
                     UI::BuildShopScreen(screens), UI::BuildSettingsScreen(screens)};
    menu->navBar = navBar;
    menu->background = background;

    UI::Popups* popups = UI::BuildPopups(canvas);
    // The booster opening covers the menu whole: the menu need not be drawn beneath it.
    if (UI::BoosterOpeningScreen* opening = popups->boosterOpening.Get())
        opening->covers = {background->GetGameObject(), screens, navBar->GetGameObject()};
    UI::BuildToast(canvas);
}
}  // namespace

void RegisterMainScene() { SceneManager::Register(MainSceneName, Build); }

}  // namespace Tavolin::Scenes
