// Lays its children out left to right (right to left when reversed).
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace Tavolin::Engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Tavolin::Engine
