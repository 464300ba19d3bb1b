// Nickname rules through ICU, so lengths count as phones' text fields count them (UTF-16) and a
// Cyrillic or Greek name passes exactly like a Latin one.
#include "services/LocalNicknameValidator.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "services/ErrorKeys.hpp"

namespace Tavolin::Services {

namespace {

icu::UnicodeString TrimUtf16(const std::string& text) {
    // Invalid UTF-8 becomes U+FFFD, which is no letter, so such a name is refused, never mangled.
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    int32_t begin = 0;
    int32_t end = s.length();
    while (begin < end && u_isUWhiteSpace(s.char32At(begin))) begin = s.moveIndex32(begin, 1);
    while (end > begin) {
        int32_t last = s.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(s.char32At(last))) break;
        end = last;
    }
    return icu::UnicodeString(s, begin, end - begin);
}

bool IsAllowed(UChar32 c) {
    return u_isalpha(c) || u_isdigit(c) || c == U' ' || c == U'-' || c == U'.' || c == U'_';
}

}  // namespace

Engine::Task<OperationResult> LocalNicknameValidator::ValidateAsync(const std::string& nickname) {
    return Engine::Task<OperationResult>::FromResult(ValidateFormat(nickname, _min, _max));
}

OperationResult LocalNicknameValidator::ValidateFormat(const std::string& nickname, int min, int max) {
    icu::UnicodeString s = TrimUtf16(nickname);
    if (s.length() < min) return OperationResult::Fail(ErrorKeys::NicknameTooShort);
    if (s.length() > max) return OperationResult::Fail(ErrorKeys::NicknameTooLong);
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        if (!IsAllowed(s.char32At(i))) return OperationResult::Fail(ErrorKeys::NicknameInvalidChars);
    }
    return OperationResult::Ok();
}

std::string LocalNicknameValidator::Trim(const std::string& text) {
    std::string out;
    TrimUtf16(text).toUTF8String(out);
    return out;
}

}  // namespace Tavolin::Services
