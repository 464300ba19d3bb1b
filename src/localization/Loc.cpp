/*
 * Turns text keys into interface texts in the current language and fills in numbered arguments.
 * The calls share one process-wide state: the table, the language, the number culture and the
 * table source. A lookup goes from Get to CurrentTable, which falls back on the source, and then
 * to the table's TryGet; FormatWith passes that result on to the composite formatter. The source
 * must be set before the first lookup that has no table, or keys come back as they are.
 */
#include "localization/Loc.hpp"

#include "engine/platform/Application.hpp"
#include "localization/CompositeFormat.hpp"
#include "localization/LocalizationTable.hpp"
#include "localization/LocalizedString.hpp"

namespace Tavolin {

namespace {

// Process-wide state. Weak: a table that has been unloaded is gone, and the next lookup falls
// back to the root configuration's table.
struct LocState {
    std::weak_ptr<const Data::LocalizationTable> table;
    Data::GameLanguage language = Data::GameLanguage::Russian;
    Engine::Event<> languageChanged;
    std::optional<NumberCulture> culture;
    std::function<std::shared_ptr<const Data::LocalizationTable>()> rootTable;
};

// Built on the first call, so code running during static initialization can use it too.
LocState& State() {
    static LocState state;
    return state;
}

std::shared_ptr<const Data::LocalizationTable> CurrentTable() {
    LocState& s = State();
    if (auto table = s.table.lock()) return table;
    // Nothing given, or it was unloaded: use the root configuration's table. The language stays.
    std::shared_ptr<const Data::LocalizationTable> table;
    if (s.rootTable) table = s.rootTable();
    // Only a weak reference is kept, so the table needs another owner; without one it expires
    // after this lookup and the next one calls the source again.
    s.table = table;
    return table;
}

}  // namespace

Data::GameLanguage Loc::Language() { return State().language; }

void Loc::SetLanguage(Data::GameLanguage language) {
    if (State().language == language) return;
    // Stored before the event is raised, so subscribers that call Get already receive the new
    // language's text.
    State().language = language;
    State().languageChanged.Raise();
}

Engine::Event<>& Loc::LanguageChanged() { return State().languageChanged; }

void Loc::SetRootTableSource(std::function<std::shared_ptr<const Data::LocalizationTable>()> source) {
    State().rootTable = std::move(source);
}

void Loc::Initialize(std::shared_ptr<const Data::LocalizationTable> table, Data::GameLanguage language) {
    State().table = table;
    State().language = language;
    State().languageChanged.Raise();
}

std::string Loc::Get(std::string_view key) {
    if (key.empty()) return {};
    auto table = CurrentTable();
    if (!table) return std::string(key);
    std::string text;
    // An entry that exists with both texts empty gives "", not the key.
    if (table->TryGet(key, State().language, text)) return text;
    return std::string(key);
}

std::string Loc::Get(std::string_view ru, std::string_view en) {
    return std::string(State().language == Data::GameLanguage::English && !en.empty() ? en : ru);
}

std::string Loc::FormatWith(std::string_view key, const std::vector<FormatArg>& args) {
    return FormatText(Get(key), args);
}

std::string Loc::FormatText(std::string_view text, const std::vector<FormatArg>& args) {
    std::optional<std::string> composed = CompositeFormat::Compose(text, args, Culture());
    return composed ? std::move(*composed) : std::string(text);
}

// Raises no LanguageChanged, unlike Initialize.
void Loc::Reset() {
    State().table.reset();
    State().language = Data::GameLanguage::Russian;
}

NumberCulture Loc::Culture() {
    auto& culture = State().culture;
    if (!culture) {
        std::string language = Engine::Application::SystemLanguage();
        culture = language == "ru" || language == "uk" || language == "be" ? NumberCulture::Russian
                                                                           : NumberCulture::Invariant;
    }
    return *culture;
}

void Loc::SetCultureForTests(std::optional<NumberCulture> culture) { State().culture = culture; }

}  // namespace Tavolin
