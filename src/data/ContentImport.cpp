// Parsing of the authored content tables and their conversion into the assets' JSON.
#include "data/ContentImport.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace Tavolin::Data::ContentImport {

namespace {

// One line for the author: "cards.tsv: row 12, column 6 (strength): unknown stat "x"".
[[noreturn]] void Refuse(std::string_view file, int line, size_t column, std::string_view columnName,
                         std::string_view why) {
    // The column is already counted from 1 here, so callers add 1 to their index. As this never
    // returns, callers can dereference an optional right after refusing an empty one.
    std::string message = std::string(file) + ": row " + std::to_string(line) + ", column " + std::to_string(column);
    if (!columnName.empty()) message += " (" + std::string(columnName) + ")";
    throw ImportError(message + ": " + std::string(why));
}

std::optional<int> ParseNumber(std::string_view text, int max) {
    // Nine characters at most, so the largest text, 999999999, still fits an int and the real
    // limit is left to `max`. Leading zeros are fine: "007" gives 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared as well: "12a"
    // would otherwise pass as 12. "-5" does parse and is refused by the sign test.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max) return std::nullopt;
    return value;
}

// ordered_json keeps keys in the order they are added, so "ru" is written before "en" in each
// text.
nlohmann::ordered_json Localized(const std::string& ru, const std::string& en) {
    return nlohmann::ordered_json{{"ru", ru}, {"en", en}};
}

// The cell at `column` of a row, refusing it unless it is a whole number in 0..max.
int NumberCell(const TsvTable& table, const TsvRow& row, size_t column, std::string_view file) {
    // Indexing the row and the header is sound because ParseTsv lets through only rows with the
    // expected number of cells.
    const auto value = ParseNumber(row.cells[column], 1'000'000);
    if (!value) Refuse(file, row.line, column + 1, table.header[column], "not a number: \"" + row.cells[column] + "\"");
    return *value;
}

// The assets are JSON, which holds only well-formed UTF-8.
bool IsUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // U8_NEXT moves i past the whole sequence, which is why the loop has no step of its own,
        // and sets c below 0 for an ill-formed one.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitTsvLine(std::string_view line) {
    // Lines are split at '\n' only, so a file with Windows line ends leaves a '\r' that would
    // stick to the last cell.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // Empty cells are kept, as columns are found by position: "a", two tabs and "b" give three
        // cells, and a tab at the end gives a last empty one. An empty line gives one empty cell.
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

TsvTable ParseTsv(std::string_view text, std::string_view fileName, size_t columns) {
    // A UTF-8 byte order mark would otherwise become part of the first header cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    TsvTable table;
    bool haveHeader = false;
    int line = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        // Without a final newline this steps one past the end of the text, which the loop
        // condition takes as finished. A final newline adds no extra line.
        start = end + 1;
        // Counted before blank lines are skipped, so the row in a message matches the line in the
        // author's editor.
        ++line;
        if (raw.empty() || raw == "\r") continue;
        std::vector<std::string> cells = SplitTsvLine(raw);
        // With 3 columns expected, 2 cells name column min(2, 3) + 1 = 3, and 5 cells name column
        // 4.
        if (cells.size() != columns)
            // The column named is the first one missing, or the first one too many.
            Refuse(fileName, line, std::min(cells.size(), columns) + 1, "",
                   std::to_string(cells.size()) + " columns, expected " + std::to_string(columns));
        for (size_t column = 0; column < cells.size(); ++column)
            if (!IsUtf8(cells[column])) Refuse(fileName, line, column + 1, "", "not UTF-8 text");
        // The first line that is not blank is the header. Its cell count and encoding are checked
        // but its names are not: they serve the messages, and the columns are read by position.
        if (!haveHeader) {
            table.header = std::move(cells);
            haveHeader = true;
        } else {
            table.rows.push_back({line, std::move(cells)});
        }
    }
    // Reached for an empty text or one of blank lines only. A header alone is accepted and gives a
    // table without rows.
    if (!haveHeader) Refuse(fileName, 1, 1, "", "no header line");
    return table;
}

const std::vector<std::string>& EffectTags() {
    static const std::vector<std::string> tags{"grab_card", "use_shredder", "*2",        "see_points",
                                               "swap_points", "save_card", "take_card", "another_cards"};
    return tags;
}

std::optional<CardStat> ParseStat(std::string_view cell) {
    // An empty cell is a valid stat with value 0 and no tag; nullopt is kept for text that cannot
    // be understood, which BuildCardDatabase refuses.
    if (cell.empty()) return CardStat{};
    if (cell.front() == '=') {
        // The number is parsed only to check its range; the whole cell, sign included, becomes the
        // tag. "=12" gives value 0 and tag "=12", while "=" alone is refused because ParseNumber
        // rejects empty text.
        if (!ParseNumber(cell.substr(1), 9999)) return std::nullopt;
        return CardStat{0, std::string(cell)};
    }
    // A 0 is accepted here but CardStat::IsVisible hides it, just like an empty cell.
    if (const auto number = ParseNumber(cell, 9999)) return CardStat{*number, {}};
    const auto& tags = EffectTags();
    if (std::find(tags.begin(), tags.end(), cell) != tags.end()) return CardStat{0, std::string(cell)};
    return std::nullopt;
}

std::optional<CardRarity> ParseRarity(std::string_view name) {
    // Taking the names from ToString keeps the spellings in one place, but a new rarity must also
    // be added to this list or its cards are refused. The match is case-sensitive.
    for (CardRarity rarity : {CardRarity::Common, CardRarity::Rare, CardRarity::SuperRare, CardRarity::UltraRare,
                              CardRarity::Silver})
        if (name == ToString(rarity)) return rarity;
    return std::nullopt;
}

std::optional<CardCategory> ParseCategory(std::string_view name) {
    static constexpr std::pair<std::string_view, CardCategory> names[] = {
        {"Hero", CardCategory::Hero},         {"Villain", CardCategory::Villain},
        {"Robot", CardCategory::Robot},       {"Creature", CardCategory::Creature},
        {"PurpleDragon", CardCategory::PurpleDragon}, {"Bonus", CardCategory::Bonus},
    };
    // Exact, case-sensitive match; a new category needs a row in the table above before cards can
    // use it.
    for (const auto& [text, category] : names)
        if (name == text) return category;
    return std::nullopt;
}

std::string UnescapeLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A table row cannot hold a real line break, so authors type a backslash and an n. Other
        // backslashes are copied as they are, including one at the very end, which the length test
        // keeps from reading past the text.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

nlohmann::ordered_json StatToJson(const CardStat& stat) {
    nlohmann::ordered_json j{{"value", stat.value}};
    // The key is left out for plain numbers, so a tag appears in the asset only where there is
    // one.
    if (!stat.tag.empty()) j["tag"] = stat.tag;
    return j;
}

nlohmann::ordered_json BuildCardDatabase(std::string_view seriesTsv, std::string_view cardsTsv,
                                         std::string_view seriesFile, std::string_view cardsFile) {
    // Column positions of the two tables, as the authors' headers give them.
    enum SeriesColumn : size_t { SId, SOrder, SCount, SNameRu, SNameEn, SeriesColumns };
    // The values are cell indexes, and the last enumerator is the column count ParseTsv demands,
    // here 17. Moving a column in the table means moving its name here. The four stats must stay
    // together and in StatType order.
    enum CardColumn : size_t {
        CId, CSeries, CNumber, CRarity, CCategory, CStrength, CAgility, CMastery, CIntelligence,
        CTitleRu, CTitleEn, CSubtitleRu, CSubtitleEn, CDescriptionRu, CDescriptionEn, CCategoryRu, CCategoryEn,
        CardColumns
    };

    nlohmann::ordered_json series = nlohmann::ordered_json::array();
    const TsvTable seriesTable = ParseTsv(seriesTsv, seriesFile, SeriesColumns);
    std::unordered_set<std::string> seriesIds;
    for (const TsvRow& row : seriesTable.rows) {
        const std::string& id = row.cells[SId];
        if (id.empty()) Refuse(seriesFile, row.line, SId + 1, seriesTable.header[SId], "empty id");
        // Refused here because CardDatabase::RebuildIndex would accept a repeated id and let the
        // later entry hide the earlier one.
        if (!seriesIds.insert(id).second)
            Refuse(seriesFile, row.line, SId + 1, seriesTable.header[SId], "duplicate id \"" + id + "\"");
        series.push_back({{"id", id},
                          {"name", Localized(row.cells[SNameRu], row.cells[SNameEn])},
                          {"order", NumberCell(seriesTable, row, SOrder, seriesFile)},
                          {"cardCount", NumberCell(seriesTable, row, SCount, seriesFile)}});
    }

    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    const TsvTable cardTable = ParseTsv(cardsTsv, cardsFile, CardColumns);
    std::unordered_set<std::string> cardIds;
    int order = 0;
    for (const TsvRow& row : cardTable.rows) {
        const auto& c = row.cells;
        // Always throws through Refuse, so the dereferences of rarity, category and stat below are
        // reached only when they hold a value.
        auto refuse = [&](size_t column, const std::string& why) {
            Refuse(cardsFile, row.line, column + 1, cardTable.header[column], why);
        };
        if (c[CId].empty()) refuse(CId, "empty id");
        if (!cardIds.insert(c[CId]).second) refuse(CId, "duplicate id \"" + c[CId] + "\"");
        const auto rarity = ParseRarity(c[CRarity]);
        if (!rarity) refuse(CRarity, "unknown rarity \"" + c[CRarity] + "\"");
        const auto category = ParseCategory(c[CCategory]);
        if (!category) refuse(CCategory, "unknown category \"" + c[CCategory] + "\"");
        nlohmann::ordered_json stats = nlohmann::ordered_json::array();
        // Pushes the lines in column order, Strength to Intelligence, which is the order
        // CardDefinition::GetStat relies on when it indexes by StatType.
        for (size_t column = CStrength; column <= CIntelligence; ++column) {
            const auto stat = ParseStat(c[column]);
            if (!stat) refuse(column, "not a number, \"=N\" or effect tag: \"" + c[column] + "\"");
            stats.push_back(StatToJson(*stat));
        }
        // The order is the card's place among the data rows, starting at 1, so moving rows
        // renumbers cards while blank lines do not count. Category and rarity are written as
        // integers, and the art path follows from the id, so a renamed card needs its art renamed
        // too.
        cards.push_back({{"id", c[CId]},
                         {"order", ++order},
                         {"seriesId", c[CSeries]},
                         {"numberInSeries", c[CNumber]},
                         {"title", Localized(c[CTitleRu], c[CTitleEn])},
                         {"subtitle", Localized(c[CSubtitleRu], c[CSubtitleEn])},
                         {"description", Localized(c[CDescriptionRu], c[CDescriptionEn])},
                         {"categoryLabel", Localized(c[CCategoryRu], c[CCategoryEn])},
                         {"category", static_cast<int>(*category)},
                         {"rarity", static_cast<int>(*rarity)},
                         {"stats", std::move(stats)},
                         {"artPath", "CardArt/" + c[CId]}});
    }
    return nlohmann::ordered_json{{"series", std::move(series)}, {"cards", std::move(cards)}};
}

nlohmann::ordered_json BuildLocalization(std::string_view tsv, std::string_view fileName) {
    // Three columns by position: the key, the Russian text and the English text.
    const TsvTable table = ParseTsv(tsv, fileName, 3);
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    std::unordered_set<std::string> keys;
    for (const TsvRow& row : table.rows) {
        const std::string& key = row.cells[0];
        if (key.empty()) Refuse(fileName, row.line, 1, table.header[0], "empty key");
        if (!keys.insert(key).second) Refuse(fileName, row.line, 1, table.header[0], "duplicate key \"" + key + "\"");
        // Only the two texts have their line breaks unescaped; the key is stored exactly as typed.
        entries.push_back({{"key", key},
                           {"ru", UnescapeLineBreaks(row.cells[1])},
                           {"en", UnescapeLineBreaks(row.cells[2])}});
    }
    return nlohmann::ordered_json{{"entries", std::move(entries)}};
}

}  // namespace Tavolin::Data::ContentImport
