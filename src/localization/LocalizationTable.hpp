// The authored table of interface texts: one Russian and one English text per key.
// Lookups go through an ordinal (exact, case-sensitive) index built on first use.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "localization/GameLanguage.hpp"

namespace Tavolin::Data {

class LocalizationTable {
public:
    struct Entry {
        std::string key;
        std::string ru;
        std::string en;
    };

    std::vector<Entry> entries;
    int32_t defaultsRevision = 0;  // authoring bookkeeping only

    // The entry's text in `lang` (English falls back to Russian when empty); false with `value`
    // emptied when the key is empty or has no entry.
    bool TryGet(std::string_view key, GameLanguage lang, std::string& value) const;
    bool Contains(std::string_view key) const;
    // Indexes `entries` afresh: entries with an empty key are skipped, a later duplicate wins.
    void RebuildIndex() const;
    // Forgets the index so the next lookup rebuilds it from the current entries (done on load).
    void DropIndex() const { _map.reset(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Positions in `entries`, so the index survives the vector moving with its table.
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    const Entry* Find(std::string_view key) const;

    mutable std::optional<Index> _map;
};

// {"defaultsRevision": 3, "entries": [{"key": "common.ok", "ru": "ОК", "en": "OK"}, ...]}
void from_json(const nlohmann::json& j, LocalizationTable::Entry& entry);
void to_json(nlohmann::json& j, const LocalizationTable::Entry& entry);
void from_json(const nlohmann::json& j, LocalizationTable& table);
void to_json(nlohmann::json& j, const LocalizationTable& table);

}  // namespace Tavolin::Data
