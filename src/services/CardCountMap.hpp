// Copies owned per card id, remembering the order in which ids first arrived, because the save
// file lists the cards in that order and the deck filler walks them in it.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavolin::Services {

class CardCountMap {
public:
    using Entry = std::pair<std::string, int>;

    // 0 for an id that never entered.
    int Get(const std::string& id) const {
        auto it = _index.find(id);
        return it == _index.end() ? 0 : _entries[it->second].second;
    }
    // Overwrites the count of a known id in place; a new id goes to the end.
    void Set(const std::string& id, int count) {
        auto [it, added] = _index.try_emplace(id, _entries.size());
        if (added) _entries.emplace_back(id, count);
        else _entries[it->second].second = count;
    }
    bool Contains(const std::string& id) const { return _index.count(id) != 0; }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    // In first-entry order.
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace Tavolin::Services
