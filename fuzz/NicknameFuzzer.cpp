// Nicknames as a player may type or paste them: trimming is idempotent, and a name that passes
// stays valid once trimmed, as it is stored.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.hpp"
#include "services/LocalNicknameValidator.hpp"

using Tavolin::Services::LocalNicknameValidator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(Tavolin::Fuzz::Text(data, size));
    const std::string trimmed = LocalNicknameValidator::Trim(name);
    if (LocalNicknameValidator::Trim(trimmed) != trimmed) Tavolin::Fuzz::Broken("trimming is idempotent");
    for (int max : {3, 16, 64}) {
        if (!LocalNicknameValidator::ValidateFormat(name, 3, max).Success()) continue;
        if (!LocalNicknameValidator::ValidateFormat(trimmed, 3, max).Success())
            Tavolin::Fuzz::Broken("a valid name stays valid once trimmed");
        if (!LocalNicknameValidator::ValidateFormat(" " + trimmed + "\t", 3, max).Success())
            Tavolin::Fuzz::Broken("blanks around a valid name do not matter");
    }
    return 0;
}
