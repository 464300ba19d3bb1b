// Lays its children out top to bottom (bottom to top when reversed).
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace Tavolin::Engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Tavolin::Engine
