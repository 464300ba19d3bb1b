// Preferences store: lazily loaded JSON object, saved atomically through Files.
#include "engine/platform/PlayerPrefs.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/platform/Application.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

namespace {

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

Store& State() {
    static Store store;
    return store;
}

// The store belongs to the folder it was read from: a Save after the data folder moved still
// writes back there, until Reload picks up the new folder.
Store& Loaded() {
    Store& s = State();
    if (s.loaded) return s;
    s.loaded = true;
    s.dirty = false;
    s.values = nlohmann::ordered_json::object();
    s.file = Application::PersistentDataPath() / "prefs.json";
    if (!Files::Exists(s.file)) return s;
    try {
        auto parsed = nlohmann::ordered_json::parse(Files::ReadAllText(s.file));
        if (!parsed.is_object()) throw std::runtime_error("the file does not hold a JSON object");
        s.values = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Warning("[PlayerPrefs] Could not read " + s.file.string() + ", starting with empty preferences: " +
                     e.what());
    }
    return s;
}

const nlohmann::ordered_json* Find(const std::string& key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

void Put(const std::string& key, nlohmann::ordered_json value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end() && *it == value && it->type() == value.type()) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: storing one would read back as something else.
    if (!std::isfinite(value)) {
        Log::Warning("[PlayerPrefs] Ignored a non-finite value for " + key);
        return;
    }
    Put(key, static_cast<double>(value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_number_unsigned()) {
        auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    if (value->is_number_integer()) {
        auto v = value->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v)
                                                                                             : defaultValue;
    }
    return defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values = nlohmann::ordered_json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    Store& s = State();
    if (!s.loaded || !s.dirty) return;
    try {
        Files::WriteAllTextAtomic(s.file, s.values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
        s.dirty = false;
    } catch (const std::exception& e) {
        Log::Error(std::string("[PlayerPrefs] Could not save: ") + e.what());
    }
}

void PlayerPrefs::Reload() {
    Store& s = State();
    s.loaded = false;
    s.dirty = false;
    s.values = nlohmann::ordered_json::object();
    s.file.clear();
}

std::filesystem::path PlayerPrefs::FilePath() { return Loaded().file; }

}  // namespace Tavolin::Engine
