// Nickname limits come from the configuration; the texts from the localization table.
#include "ui/profile/ProfileText.hpp"

#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"

namespace Tavolin::UI::ProfileText {

using Services::GameServices;

// Turns nicknames and nickname errors into displayed text, taking the length limits from the
// configuration and falling back to 3 and 16 without one.
int NicknameMaxLength() {
    const Data::GameConfig* config = GameServices::Config();
    return config ? config->nicknameMaxLength : 16;
}

std::string ShownNickname(const std::string& nickname) {
    return nickname.empty() ? std::string("-") : Data::InvariantText::ToUpper(nickname);
}

std::string NicknameError(const std::string& errorKey) {
    const Data::GameConfig* config = GameServices::Config();
    // The minimum fills {0} and the maximum {1}, so without a configuration the text receives 3
    // and 16.
    return Loc::Format(errorKey, config ? config->nicknameMinLength : 3, NicknameMaxLength());
}

}  // namespace Tavolin::UI::ProfileText
