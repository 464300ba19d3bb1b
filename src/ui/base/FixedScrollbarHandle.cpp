// Puts the handle size back every frame after the scroll view has had its say.
#include "ui/base/FixedScrollbarHandle.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace Tavolin::UI {

void FixedScrollbarHandle::Awake() { _scrollbar = GetComponent<Engine::Scrollbar>(); }

void FixedScrollbarHandle::LateUpdate() {
    if (_scrollbar && std::fabs(_scrollbar->Size() - size) > 1e-6f) _scrollbar->SetSize(size);
}

}  // namespace Tavolin::UI
