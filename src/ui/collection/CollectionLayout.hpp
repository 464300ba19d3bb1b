// Layout of the CollectionScreen: builds its objects from the kit and sets its authored fields.
#pragma once

#include "engine/core/GameObject.hpp"

namespace Tavolin::UI {

class CollectionScreen;

CollectionScreen* BuildCollectionScreen(Engine::GameObject* parent);

}  // namespace Tavolin::UI
