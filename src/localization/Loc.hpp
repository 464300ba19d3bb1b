// The localization facade: texts by key in the current language, composite formatting with
// numbered placeholders ("{0}", "{1,5}", "{0:N0}"), and the language-changed event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Event.hpp"
#include "localization/GameLanguage.hpp"

namespace Tavolin::Data {
class LocalizationTable;
struct LocalizedString;
}  // namespace Tavolin::Data

namespace Tavolin {

// One argument of Loc::Format: a whole number, a real number or a text.
using FormatArg = std::variant<int64_t, double, std::string>;

template <class T>
FormatArg ToFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return FormatArg(std::string(value ? "True" : "False"));
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return FormatArg(static_cast<int64_t>(value));
    else if constexpr (std::is_floating_point_v<T>) return FormatArg(static_cast<double>(value));
    else if constexpr (std::is_same_v<T, Data::LocalizedString>) return FormatArg(value.ToString());
    else return FormatArg(std::string(value));
}

// How numbers are written when formatted: the Russian way ("1 234,5", the group separator a
// no-break space) or the invariant way ("1,234.5").
enum class NumberCulture { Invariant, Russian };

class Loc {
public:
    static Data::GameLanguage Language();
    // Setting a different language raises LanguageChanged; the same one does nothing.
    static void SetLanguage(Data::GameLanguage language);
    static Engine::Event<>& LanguageChanged();

    // Stores the table and the language and always raises LanguageChanged. The table is held
    // weakly: once it is unloaded, the next lookup loads the root configuration's table again.
    static void Initialize(std::shared_ptr<const Data::LocalizationTable> table, Data::GameLanguage language);
    // Where a lookup finds the root configuration's table when none was given or the given one
    // was unloaded. The content types put it in (Data::RegisterDataAssetTypes), as the
    // configuration cannot load before them; Reset keeps it.
    static void SetRootTableSource(std::function<std::shared_ptr<const Data::LocalizationTable>()> source);

    // The text of a key; an empty key gives "", a missing table or key gives the key itself.
    static std::string Get(std::string_view key);
    // Picks one of two literal texts by the current language (English falls back to Russian).
    static std::string Get(std::string_view ru, std::string_view en);

    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return FormatWith(key, std::vector<FormatArg>{ToFormatArg(args)...});
    }
    static std::string FormatWith(std::string_view key, const std::vector<FormatArg>& args);
    // Composite formatting of a literal text; an invalid format gives the text unchanged.
    static std::string FormatText(std::string_view text, const std::vector<FormatArg>& args);

    // Forgets the table and goes back to Russian (a new launch, tests). The culture stays.
    static void Reset();

    // The process's number culture: Russian when the system language is Russian, Ukrainian or
    // Belarusian, else invariant. Decided on first use and kept, as a process's culture is.
    static NumberCulture Culture();
    // Pins the culture (tests); nullopt decides it again from the system language.
    static void SetCultureForTests(std::optional<NumberCulture> culture);
};

}  // namespace Tavolin
