/*
 * Finds a key's text through an index from key to position, and reads and writes the table as
 * JSON. TryGet and Contains both go through Find, which builds the index when there is none.
 * Loading fills the entries and then drops the index, so the next lookup builds it from what was
 * loaded.
 */
#include "localization/LocalizationTable.hpp"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace Tavolin::Data {

bool LocalizationTable::TryGet(std::string_view key, GameLanguage lang, std::string& value) const {
    const Entry* entry = Find(key);
    if (!entry) {
        value.clear();
        return false;
    }
    value = lang == GameLanguage::English && !entry->en.empty() ? entry->en : entry->ru;
    return true;
}

bool LocalizationTable::Contains(std::string_view key) const { return Find(key) != nullptr; }

void LocalizationTable::RebuildIndex() const {
    _map.emplace();
    _map->reserve(entries.size());
    // With the same key at positions 0 and 3, the second assignment overwrites the first and the
    // index holds 3.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key.empty()) continue;
        (*_map)[entries[i].key] = i;
    }
}

const LocalizationTable::Entry* LocalizationTable::Find(std::string_view key) const {
    if (key.empty()) return nullptr;
    if (!_map) RebuildIndex();
    auto it = _map->find(key);
    // Entries edited after indexing: a stale position must not read past the end or another key.
    if (it == _map->end() || it->second >= entries.size() || entries[it->second].key != key) return nullptr;
    return &entries[it->second];
}

void from_json(const nlohmann::json& j, LocalizationTable::Entry& entry) {
    // A missing key or a non-string value, such as null, gives an empty text instead of throwing.
    auto text = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    entry.key = text("key");
    entry.ru = text("ru");
    entry.en = text("en");
}

void to_json(nlohmann::json& j, const LocalizationTable::Entry& entry) {
    j = nlohmann::json{{"key", entry.key}, {"ru", entry.ru}, {"en", entry.en}};
}

void from_json(const nlohmann::json& j, LocalizationTable& table) {
    if (auto it = j.find("defaultsRevision"); it != j.end() && it->is_number_integer()) {
        // A large unsigned value is compared as unsigned, since 18446744073709551615 read as
        // int64_t would become -1 and pass the range check. A number that does not fit leaves the
        // revision as it was.
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= uint64_t{INT32_MAX}
                              : it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX;
        if (fits) table.defaultsRevision = static_cast<int32_t>(it->get<int64_t>());
    }
    // When "entries" is missing or not an array, the entries already in the table stay.
    if (auto it = j.find("entries"); it != j.end() && it->is_array()) {
        table.entries.clear();
        table.entries.reserve(it->size());
        // A null or non-object item is an absent entry: it has no key and is never indexed.
        for (const auto& item : *it)
            if (item.is_object()) table.entries.push_back(item.get<LocalizationTable::Entry>());
    }
    table.DropIndex();
}

void to_json(nlohmann::json& j, const LocalizationTable& table) {
    j = nlohmann::json{{"defaultsRevision", table.defaultsRevision}, {"entries", table.entries}};
}

}  // namespace Tavolin::Data
