// References between authored assets. In the JSON of an asset a reference is the referenced
// asset's resource path ("Boosters/Welcome", "Sprites/Avatars/Storm"), or null / "" for none;
// loading resolves it through Resources, so two references to one path share one object.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.hpp"

namespace Tavolin::Data {

// The asset being read, so that a bad field can be reported with its file.
class AssetReadScope {
public:
    explicit AssetReadScope(std::string path) : _outer(std::exchange(Current(), std::move(path))) {}
    ~AssetReadScope() { Current() = std::move(_outer); }
    AssetReadScope(const AssetReadScope&) = delete;
    AssetReadScope& operator=(const AssetReadScope&) = delete;
    static std::string& Current() {
        static thread_local std::string path;
        return path;
    }

private:
    std::string _outer;
};

// A field of the wrong shape keeps its default; the log says which file and which field.
void ReportBadField(const char* key, const std::string& why);

template <class T>
using AssetPtr = std::shared_ptr<const T>;

// Reads j[key] as a path and loads it; a missing key keeps `out` as it is.
template <class T>
void ReadRef(const nlohmann::json& j, const char* key, AssetPtr<T>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string() && !it->template get_ref<const std::string&>().empty())
        out = Engine::Resources::Load<T>(it->template get<std::string>());
    else if (it->is_null() || it->is_string()) out = nullptr;
    else ReportBadField(key, "ожидался путь ресурса");
}

// Reads j[key] as a list of paths; entries that do not load stay in the list as null.
template <class T>
void ReadRefList(const nlohmann::json& j, const char* key, std::vector<AssetPtr<T>>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) {
        ReportBadField(key, "ожидался список путей");
        return;
    }
    out.clear();
    for (const auto& item : *it)
        out.push_back(item.is_string() && !item.template get_ref<const std::string&>().empty()
                          ? Engine::Resources::Load<T>(item.template get<std::string>())
                          : nullptr);
}

// Whether a JSON number fits an arithmetic field: converting one that does not (4.1e31 into an
// int, 1e300 into a float) is undefined, and a hand-edited asset may hold any.
template <class T>
bool NumberFits(const nlohmann::json& v) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!v.is_number()) return true;  // the conversion itself refuses other kinds
        using Limits = std::numeric_limits<T>;
        const long double low = std::is_integral_v<T> ? static_cast<long double>(Limits::min())
                                                      : -static_cast<long double>(Limits::max());
        const long double high = static_cast<long double>(Limits::max());
        long double n;
        if (v.is_number_unsigned()) n = static_cast<long double>(v.get<std::uint64_t>());
        else if (v.is_number_integer()) n = static_cast<long double>(v.get<std::int64_t>());
        else n = static_cast<long double>(v.get<double>());
        return n >= low && n <= high;
    } else {
        return true;
    }
}

// Reads j[key] into `out` when present, keeping the default otherwise.
template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!NumberFits<T>(*it)) {
        ReportBadField(key, "число вне допустимого диапазона");
        return;
    }
    try {
        T value = it->template get<T>();
        out = std::move(value);
    } catch (const nlohmann::json::exception& e) {
        ReportBadField(key, e.what());
    }
}

}  // namespace Tavolin::Data
