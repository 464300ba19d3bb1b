// Draws a player's look (frame, user-bar background, title) from the cosmetics catalogue onto
// the widgets that show it: the user bar and the profile preview share it.
#pragma once

#include <string>

namespace Tavolin::Data {
class AvatarDatabase;
}
namespace Tavolin::Engine {
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class UserbarBackgroundView;

// Any widget may be null. Without a catalogue nothing is found: the frame and background keep
// what they show, the title empties and hides.
void ShowProfileLook(const Data::AvatarDatabase* db, const std::string& frameId, const std::string& backgroundId,
                     const std::string& titleId, Engine::Image* frame, UserbarBackgroundView* background,
                     Engine::Text* title);

}  // namespace Tavolin::UI
