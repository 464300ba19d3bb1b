// The frame, background and title of a look, each looked up by id.
#include "ui/base/ProfileLook.hpp"

#include "data/AvatarDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "ui/base/UserbarBackgroundView.hpp"

namespace Tavolin::UI {

// Looks up each id in the catalogue and copies what it finds to the matching widget, leaving an
// unmatched frame or background alone but rewriting the title, so a previous look's title doesn't
// linger.
void ShowProfileLook(const Data::AvatarDatabase* db, const std::string& frameId, const std::string& backgroundId,
                     const std::string& titleId, Engine::Image* frame, UserbarBackgroundView* background,
                     Engine::Text* title) {
    // A frame that is found but has no sprite also keeps the picture already shown.
    if (const Data::CosmeticDefinition* def = db ? db->GetFrame(frameId) : nullptr; frame && def && def->sprite)
        frame->sprite = def->sprite;
    if (const Data::CosmeticDefinition* def = db ? db->GetUserbarBackground(backgroundId) : nullptr; background && def)
        background->Set(def->sprite);
    if (title) {
        const Data::CosmeticDefinition* def = db ? db->GetTitle(titleId) : nullptr;
        title->text = def ? def->displayName.Get(Loc::Language()) : std::string();
        if (def) title->color = def->color;
        // A title that is found but has no text in the current language hides the object as well.
        title->GetGameObject()->SetActive(!title->text.empty());
    }
}

}  // namespace Tavolin::UI
