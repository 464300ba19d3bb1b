// Turns the authored tables of content/ (TSV: cards, series, interface texts) into the JSON the
// game's loaders read. Pure text in, JSON out, so the content tool and the tests share one parser.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/CardDatabase.hpp"

namespace Tavolin::Data::ContentImport {

// A refused table: the message is one line naming the file, the row (line of the file, the
// header being line 1) and the column.
class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TsvRow {
    int line = 0;  // line of the file, for messages
    std::vector<std::string> cells;
};

struct TsvTable {
    std::vector<std::string> header;
    std::vector<TsvRow> rows;
};

// The cells of one line split at tabs; a trailing carriage return is dropped.
std::vector<std::string> SplitTsvLine(std::string_view line);

// Header line, then rows; blank lines are skipped, a UTF-8 byte-order mark is ignored. Every row
// must have exactly `columns` cells, as the header must, or ImportError names the row.
TsvTable ParseTsv(std::string_view text, std::string_view fileName, size_t columns);

// "12" → 12; "=5" → tag "=5"; an effect tag → that tag; "" → 0. None for anything else
// (a number beyond 9999, "=", "=x", an unknown word).
std::optional<CardStat> ParseStat(std::string_view cell);
std::optional<CardRarity> ParseRarity(std::string_view name);
std::optional<CardCategory> ParseCategory(std::string_view name);
// The effect tags a stat line may carry.
const std::vector<std::string>& EffectTags();

// Every "\n" (a backslash, then n) becomes a line break; nothing else changes.
std::string UnescapeLineBreaks(std::string_view text);

// {"value": 12} or {"value": 0, "tag": "=5"}: the tag key only when there is a tag.
nlohmann::ordered_json StatToJson(const CardStat& stat);

// The catalogue asset from series.tsv and cards.tsv: `order` is the card's row position from 1,
// `artPath` is "CardArt/<id>". Throws ImportError for a wrong column count, an unknown rarity or
// category, a bad stat or number, or a duplicate id.
nlohmann::ordered_json BuildCardDatabase(std::string_view seriesTsv, std::string_view cardsTsv,
                                         std::string_view seriesFile = "series.tsv",
                                         std::string_view cardsFile = "cards.tsv");

// The localization table asset from localization.tsv (key, ru, en). Throws ImportError for a
// wrong column count, an empty key or a duplicate key.
nlohmann::ordered_json BuildLocalization(std::string_view tsv, std::string_view fileName = "localization.tsv");

}  // namespace Tavolin::Data::ContentImport
