// The card gallery, back to front: the menu's sky, the gallery, the popups (the info button's
// message). Composition only.
#include "scenes/CardGalleryScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/EventSystem.hpp"
#include "ui/cards/CardGalleryLayout.hpp"
#include "ui/shell/MenuLayout.hpp"

namespace Tavolin::Scenes {

using namespace Engine;

namespace {
void Build(Scene&) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UI::BuildMenuBackground(canvas);
    UI::BuildCardGallery(canvas);
    UI::BuildPopups(canvas);
}
}  // namespace

void RegisterCardGalleryScene() { SceneManager::Register(CardGallerySceneName, Build); }

}  // namespace Tavolin::Scenes
