// The offline nickname check: length in UTF-16 code units within [min, max] after trimming, and
// only Unicode letters, digits, blanks, "-", "." and "_", in any script.
#pragma once

#include <string>

#include "services/INicknameValidator.hpp"

namespace Tavolin::Services {

class LocalNicknameValidator final : public INicknameValidator {
public:
    LocalNicknameValidator(int min, int max) : _min(min), _max(max) {}

    Engine::Task<OperationResult> ValidateAsync(const std::string& nickname) override;

    static OperationResult ValidateFormat(const std::string& nickname, int min, int max);
    // The UTF-8 text without Unicode white space at either end (how nicknames are stored).
    static std::string Trim(const std::string& text);

private:
    int _min;
    int _max;
};

}  // namespace Tavolin::Services
