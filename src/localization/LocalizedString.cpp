/*
 * Resolves an inline text pair in the language Loc currently holds, and converts the pair to and
 * from JSON.
 */
#include "localization/LocalizedString.hpp"

#include <nlohmann/json.hpp>

#include "localization/Loc.hpp"

namespace Tavolin::Data {

std::string LocalizedString::ToString() const { return Get(Loc::Language()); }

void from_json(const nlohmann::json& j, LocalizedString& s) {
    // A missing or non-string value becomes empty, so an unusable "en" falls back to Russian.
    auto text = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    s.ru = text("ru");
    s.en = text("en");
}

void to_json(nlohmann::json& j, const LocalizedString& s) { j = nlohmann::json{{"ru", s.ru}, {"en", s.en}}; }

}  // namespace Tavolin::Data
