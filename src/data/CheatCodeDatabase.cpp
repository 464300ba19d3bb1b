// Matching typed codes against the authored ones, and reading the codes asset.
// Case folding goes through ICU so that Russian codes match whatever case they are typed in.
#include "data/CheatCodeDatabase.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <nlohmann/json.hpp>

#include "data/AssetRef.hpp"
#include "engine/platform/Application.hpp"

namespace Tavolin::Data {

std::string CheatCodeDatabase::Normalize(std::string_view code) {
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(code.data(), static_cast<int32_t>(code.size())));
    // Trim by the Unicode White_Space property, so no-break and ideographic spaces go as well.
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && u_isUWhiteSpace(text.char32At(start))) start = text.moveIndex32(start, 1);
    while (end > start) {
        const int32_t last = text.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(text.char32At(last))) break;
        end = last;
    }
    // Simple per-letter mapping: the same for every locale (no Turkish dotless i surprises).
    icu::UnicodeString lower;
    for (int32_t i = start; i < end; i = text.moveIndex32(i, 1)) lower.append(u_tolower(text.char32At(i)));
    std::string result;
    lower.toUTF8String(result);
    return result;
}

const CheatCodeDefinition* CheatCodeDatabase::Find(std::string_view code) const {
    const std::string wanted = Normalize(code);
    if (wanted.empty()) return nullptr;
    for (const CheatCodeDefinition& candidate : codes) {
        if (!candidate.active || Normalize(candidate.code) != wanted) continue;
        if (candidate.developmentOnly && !Engine::Application::IsDevelopmentBuild()) return nullptr;
        return &candidate;
    }
    return nullptr;
}

void from_json(const nlohmann::json& j, CheatCodeDefinition& c) {
    ReadField(j, "code", c.code);
    ReadField(j, "note", c.note);
    ReadField(j, "active", c.active);
    ReadField(j, "developmentOnly", c.developmentOnly);
    ReadField(j, "rewards", c.rewards);
}

void from_json(const nlohmann::json& j, CheatCodeDatabase& d) { ReadField(j, "codes", d.codes); }

}  // namespace Tavolin::Data
