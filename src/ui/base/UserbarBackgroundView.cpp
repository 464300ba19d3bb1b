// The user bar's background picture and its aspect ratio.
#include "ui/base/UserbarBackgroundView.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"
#include "engine/ui/RatioFitter.hpp"

namespace Tavolin::UI {

void UserbarBackgroundView::Set(std::shared_ptr<const Engine::Sprite> sprite) {
    if (!sprite) return;
    if (fitter) fitter->SetAspectRatio(sprite->Size().x / std::max(1.f, sprite->Size().y));
    if (art) art->sprite = std::move(sprite);
}

}  // namespace Tavolin::UI
