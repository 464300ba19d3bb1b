#include "scenes/MainScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"

namespace Tavolin::Scenes {

using namespace Engine;

namespace {
void Build(Scene&) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* background = GameObject::Create("Sky", canvas);
    background->Transform()->Stretch();
    auto* image = background->AddComponent<Image>();
    // Windgrad's evening sky, the colours the boot screen ends on.
    static auto sky = ProceduralSprites::VerticalGradient(8, 256, Color::FromBytes(0x1b, 0x24, 0x3d),
                                                          Color::FromBytes(0x3a, 0x22, 0x4a));
    image->sprite = sky;
    image->raycastTarget = false;
}
}  // namespace

void RegisterMainScene() { SceneManager::Register(MainSceneName, Build); }

}  // namespace Tavolin::Scenes
