// Texts the profile popups share: how a nickname is shown and how a refused one is explained.
#pragma once

#include <string>

namespace Tavolin::UI::ProfileText {

// The longest nickname the configuration allows (16 without a configuration), in UTF-16 units.
int NicknameMaxLength();
// A nickname as the profile shows it: in capitals, or "-" when there is none.
std::string ShownNickname(const std::string& nickname);
// The text of a nickname error key, with the length limits as {0} and {1}.
std::string NicknameError(const std::string& errorKey);

}  // namespace Tavolin::UI::ProfileText
